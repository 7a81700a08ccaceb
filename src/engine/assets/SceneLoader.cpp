/*
 * Builds a scene from its JSON file, one piece of work per Step. MakeSceneLoader parses the file
 * and moves its entries into a description; the first n steps then read an entry and build its
 * tree, and the next n load the fields of those trees. The passes are joined by m_ends, which
 * records where each root's components stop in the builder's pending list.
 */
#include "engine/assets/SceneLoader.h"

#include "engine/assets/TemplateNode.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// The scene's entries, each read (its templates loaded and merged) in the step that builds it.
struct SceneDescription {
    std::string file;
    std::vector<nlohmann::ordered_json> entries;
    std::vector<TemplateNode> objects;  ///< sized once: instances point into it
};

class SceneLoader final : public SceneBuilder {
public:
    // The builder is made from m_description, so that member must stay declared before m_builder.
    SceneLoader(World& world, Scene& scene, std::shared_ptr<SceneDescription> description)
        : m_scene(scene), m_description(std::move(description)), m_builder(world, m_description) {
        // Resolves "UiRoot/Main/Play" by finding the root "UiRoot" and asking it for "Main/Play";
        // the first root of that name wins. The lambda holds this, so the loader must not move
        // while the builder can call it.
        m_builder.outer = [this](std::string_view path) -> GameObject* {
            const auto slash = path.find('/');
            const std::string_view first = path.substr(0, slash);
            for (GameObject* root : m_roots)
                if (root->name() == first)
                    return slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
            return nullptr;
        };
    }

    float Step() override {
        SceneDescription& d = *m_description;
        const std::size_t n = d.entries.size();
        if (n == 0) return 1.0f;
        if (m_roots.size() < n) {
            const std::size_t i = m_roots.size();
            Templates::ReadObject(d.objects[i], d.entries[i], d.file, "objects[" + std::to_string(i) + "]");
            GameObject& root = m_builder.Build(d.objects[i], nullptr);
            if (root.scene() != &m_scene) {
                Log::Error("Scene \"{}\": its objects went to another scene", m_scene.name());
                // Only noted here: the build carries on, and Failed tells the caller.
                m_failed = true;
            }
            m_roots.push_back(&root);
            m_ends.push_back(m_builder.PendingCount());
        } else if (m_loaded < n) {
            // With m_ends {2, 5} the first root passes 0 and 2, the second 2 and 5.
            m_builder.LoadFields(m_loaded == 0 ? 0 : m_ends[m_loaded - 1], m_ends[m_loaded]);
            ++m_loaded;
        }
        // With three roots the fourth step returns 4/6 and the sixth 1; a further call changes
        // nothing and returns 1 again.
        return float(m_roots.size() + m_loaded) / float(2 * n);
    }
    bool Failed() const override { return m_failed; }

private:
    Scene& m_scene;
    std::shared_ptr<SceneDescription> m_description;
    TreeBuilder m_builder;
    std::vector<GameObject*> m_roots;
    std::vector<std::size_t> m_ends;  ///< pending components after each root's build
    std::size_t m_loaded = 0;         ///< roots whose fields are loaded
    bool m_failed = false;
};

}  // namespace

std::unique_ptr<SceneBuilder> MakeSceneLoader(World& world, Scene& scene, std::string_view name) {
    const std::string path = "Scene/" + std::string(name);
    auto description = std::make_shared<SceneDescription>();
    auto json = Templates::ParseOrdered(path, description->file);
    if (!json) return nullptr;
    const std::string& file = description->file;
    if (!json->is_object()) {
        Log::Error("{}: expected an object with \"objects\"", file);
        return nullptr;
    }
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (it.key() != "objects") {
            // Wrong keys are logged without ending the load, so a file with no usable "objects"
            // gives an empty scene that is complete at its first step.
            Log::Error("{}: {}: unknown key", file, it.key());
        } else if (!it->is_array()) {
            Log::Error("{}: objects: expected a list of objects", file);
        } else {
            for (auto& entry : *it) description->entries.push_back(std::move(entry));
        }
    }
    description->objects.resize(description->entries.size());
    return std::make_unique<SceneLoader>(world, scene, std::move(description));
}

void InstallSceneLoader(World& world) {
    world.SetSceneBuilderFactory(
        [](World& w, Scene& scene, std::string_view name) { return MakeSceneLoader(w, scene, name); });
}

}  // namespace Engine
