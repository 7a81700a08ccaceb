/*
 * Turns mesh and material names into shared objects. FindMesh and FindMaterial do the lookup and
 * add no message of their own on failure; the Load functions then log the path, while the Read
 * functions report through Fields. Materials named by path are shared through a weak cache,
 * whereas inline ones are built anew for each use.
 */
#include "engine/render/RenderResources.h"

#include <nlohmann/json.hpp>

#include <map>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Engine::RenderResources {
namespace {
MeshLoader g_meshLoader;
MaterialLoader g_materialLoader;
/// Materials are shared by path, so that one change reaches every renderer that names it.
std::map<std::string, std::weak_ptr<Material>, std::less<>> g_materials;

MaterialPtr LoadMaterialFile(const std::string& path) {
    auto json = Resources::LoadJson(path);
    if (!json) return nullptr;
    auto m = std::make_shared<Material>();
    m->name = path;
    const Fields f(*json, Resources::FilePath(path), "");
    m->LoadFields(f);
    ReportUnread(f);
    return m;
}
}  // namespace

void SetMeshLoader(MeshLoader loader) {
    g_meshLoader = std::move(loader);
}

void SetMaterialLoader(MaterialLoader loader) {
    g_materialLoader = std::move(loader);
    // Forgets what the previous loader made, so later lookups go to the new one. Renderers that
    // hold an old material keep it.
    g_materials.clear();
}

static MeshPtr FindMesh(const std::string& path) {
    return g_meshLoader ? g_meshLoader(path) : nullptr;
}

static MaterialPtr FindMaterial(const std::string& path) {
    // The cache does not keep materials alive. Once the last holder lets go, lock fails and the
    // material is loaded again, replacing the stale entry. Failures are not stored, so the next
    // lookup retries.
    if (auto it = g_materials.find(path); it != g_materials.end())
        if (auto m = it->second.lock()) return m;
    MaterialPtr m = g_materialLoader ? g_materialLoader(path) : LoadMaterialFile(path);
    if (m) g_materials[path] = m;
    return m;
}

MeshPtr LoadMesh(const std::string& path) {
    MeshPtr mesh = FindMesh(path);
    if (!mesh) Log::Error("{}: no such mesh", path);
    return mesh;
}

MaterialPtr LoadMaterial(const std::string& path) {
    MaterialPtr m = FindMaterial(path);
    if (!m) Log::Error("{}: no such material", path);
    return m;
}

MeshPtr ReadMesh(const Fields& f, std::string_view key) {
    std::string path;
    if (!f.Read(key, path)) return nullptr;
    MeshPtr mesh = FindMesh(path);
    if (!mesh) f.Error(key, "no such mesh: " + path);
    return mesh;
}

static MaterialPtr FromJson(const Fields& owner, const nlohmann::json& v, std::string_view key, std::size_t index,
                            bool inList) {
    if (v.is_string()) {
        MaterialPtr m = FindMaterial(v.get<std::string>());
        if (!m) owner.Error(key, "no such material: " + v.get<std::string>());
        return m;
    }
    if (v.is_object()) {
        const std::string place = owner.place().empty() ? std::string(key) : owner.place() + "." + std::string(key);
        // Builds the place that error messages show: key "materials", index 2, inside "body" gives
        // "body.materials[2]".
        const Fields f(v, owner.file(), inList ? fmt::format("{}[{}]", place, index) : place);
        auto m = std::make_shared<Material>();
        m->LoadFields(f);
        ReportUnread(f);
        return m;
    }
    owner.Error(key, "expected a material: a resource path or an object");
    return nullptr;
}

MaterialPtr ReadMaterial(const Fields& f, std::string_view key) {
    const nlohmann::json& v = f.Raw(key);
    if (v.is_null()) return nullptr;
    return FromJson(f, v, key, 0, false);
}

bool ReadMaterials(const Fields& f, std::string_view key, std::vector<MaterialPtr>& out) {
    const nlohmann::json& v = f.Raw(key);
    if (v.is_null()) return false;
    if (!v.is_array()) {
        f.Error(key, "expected a list of materials");
        return false;
    }
    std::vector<MaterialPtr> list;
    // A bad entry stays in the list as null, so the materials after it keep their submesh index.
    // The list is built aside, and out changes only when the value is an array.
    for (std::size_t i = 0; i < v.size(); ++i) list.push_back(FromJson(f, v[i], key, i, true));
    out = std::move(list);
    return true;
}

// Call it after the last read from nested, or keys still to be read are logged as unknown.
void ReportUnread(const Fields& nested) {
    for (const auto& k : nested.UnreadKeys())
        Log::Error("{}: {}{}{}: unknown key", nested.file(), nested.place(), nested.place().empty() ? "" : ".", k);
}

}  // namespace Engine::RenderResources
