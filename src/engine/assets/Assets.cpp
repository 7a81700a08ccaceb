/*
 * Loads textures, materials and models by path and shares them through one cache per type. A load
 * looks in its cache first and stores only successes, so a failed path is tried again on the next
 * call. Materials pull in textures, which sets the order of the sweep in ReleaseUnused. The caches
 * hold owning pointers, so an asset stays loaded until a sweep or Clear drops it.
 */
#include "engine/assets/Assets.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/ColorNames.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"

namespace Engine::Assets {
namespace {

// std::less<> lets find take a string_view without building a string.
template <typename T>
using Cache = std::map<std::string, std::shared_ptr<T>, std::less<>>;

Cache<Texture> g_textures;
Cache<Material> g_materials;
Cache<const Model> g_models;

// Only a dot after the last slash counts: "ui/icon.png" has an extension, "v1.2/icon" has none.
bool HasExtension(std::string_view path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}

// Both name lists must follow the order of their enums, since LoadMaterial casts the indices.
const std::vector<std::string_view> kBlendNames{"Opaque", "Transparent", "Additive"};
const std::vector<std::string_view> kShadingNames{"Lit", "Unlit", "Water", "Sky"};

// Takes a colour as a string for ParseColor or in the form Fields reads. A missing key or an
// unknown name leaves out as it was.
void ReadColor(const Fields& f, std::string_view key, Color& out) {
    const nlohmann::json& v = f.Raw(key);
    if (v.is_string()) {
        if (auto c = ParseColor(v.get<std::string>()))
            out = *c;
        else
            f.Error(key, "unknown colour \"" + v.get<std::string>() + "\"");
    } else if (!v.is_null()) {
        Fields(f.json(), f.file(), f.place()).Read(key, out);
    }
}

// The cache's own reference counts as one, so more than one means a user. A mesh held on its own
// also keeps its model, which stops a later load from building that mesh twice.
bool ModelInUse(const std::shared_ptr<const Model>& model) {
    if (model.use_count() > 1) return true;
    for (const auto& part : model->parts)
        if (part.mesh && part.mesh.use_count() > 1) return true;
    return false;
}

}  // namespace

// A path without an extension tries .png before .svg. The cache key is the path as asked for, not
// the file found.
TexturePtr LoadTexture(std::string_view path) {
    if (auto it = g_textures.find(path); it != g_textures.end()) return it->second;
    std::string file;
    if (HasExtension(path)) {
        file = Resources::FilePath(path);
    } else if (Resources::Exists(path, ".png")) {
        file = Resources::FilePath(path, ".png");
    } else if (Resources::Exists(path, ".svg")) {
        file = Resources::FilePath(path, ".svg");
    } else {
        Log::Error("No texture \"{}\" (looked for {} and .svg)", path, Resources::FilePath(path, ".png"));
        return nullptr;
    }
    TexturePtr texture = Texture::LoadFile(file);
    if (!texture) return nullptr;
    texture->name = path;
    g_textures.emplace(std::string(path), texture);
    return texture;
}

MaterialPtr LoadMaterial(std::string_view path) {
    if (auto it = g_materials.find(path); it != g_materials.end()) return it->second;
    auto json = Resources::LoadJson(path);
    if (!json) return nullptr;
    Fields f(*json, Resources::FilePath(path), "");
    auto material = std::make_shared<Material>();
    material->name = path;
    ReadColor(f, "tint", material->tint);
    ReadColor(f, "emission", material->emission);
    // Starting from the material's defaults keeps them when the key is absent.
    int blend = int(material->blend), shading = int(material->shading);
    f.ReadEnum("blend", blend, kBlendNames);
    f.ReadEnum("shading", shading, kShadingNames);
    material->blend = BlendMode(blend);
    material->shading = ShadingMode(shading);
    f.Read("castShadows", material->castShadows);
    f.Read("doubleSided", material->doubleSided);
    std::string texture;
    if (f.Read("texture", texture)) {
        material->texture = LoadTexture(texture);
        // A missing texture is reported, but the material still loads without it.
        if (!material->texture) f.Error("texture", "no texture \"" + texture + "\"");
    }
    // Set before "colors" is read, so a "_Color" entry there overrides the tint for this property.
    material->SetColor(Material::PropertyId("_Color"), material->tint);
    // Named colour properties, such as water's "_FoamColor", as inline materials take them.
    const nlohmann::json& colours = f.Raw("colors");
    if (colours.is_object()) {
        const Fields c = f.Child("colors");
        for (auto it = colours.begin(); it != colours.end(); ++it) {
            Color value;
            ReadColor(c, it.key(), value);
            material->SetColor(Material::PropertyId(it.key()), value);
        }
    } else if (!colours.is_null()) {
        f.Error("colors", "expected an object of colour properties");
    }
    // Must follow every read above, or valid keys would be reported as unknown.
    for (const std::string& key : f.UnreadKeys()) f.Error(key, "unknown key");
    g_materials.emplace(std::string(path), material);
    return material;
}

// One instance shared by all callers, so a change to it shows everywhere. It lives outside the
// caches, and neither ReleaseUnused nor Clear touches it.
MaterialPtr DefaultMaterial() {
    static const MaterialPtr material = [] {
        auto m = std::make_shared<Material>();
        m->name = "Default";
        return m;
    }();
    return material;
}

ModelPtr LoadModel(std::string_view path) {
    if (auto it = g_models.find(path); it != g_models.end()) return it->second;
    if (!Resources::Exists(path)) {
        Log::Error("No model \"{}\" (looked for {})", path, Resources::FilePath(path));
        return nullptr;
    }
    ModelPtr model = ReadModelRecipe(path);
    if (model) g_models.emplace(std::string(path), model);
    return model;
}

void ReleaseUnused() {
    // Users first: a template may name models, a model holds materials, a material holds a texture.
    Templates::ReleaseUnused();
    std::erase_if(g_models, [](const auto& entry) { return !ModelInUse(entry.second); });
    // A count of 1 means only the cache holds it. A texture used by one dropped material has a
    // count of 2 until this sweep destroys the material, then 1, so the next line can free it in
    // the same call.
    std::erase_if(g_materials, [](const auto& entry) { return entry.second.use_count() == 1; });
    std::erase_if(g_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
    Resources::ReleaseUnused();
}

// Drops the caches' references whether in use or not. Assets held elsewhere live on, but loading
// their path again makes a second object.
void Clear() {
    Templates::Clear();
    g_models.clear();
    g_materials.clear();
    g_textures.clear();
    Resources::Clear();
}

// Counts cache entries, including those nobody uses until the next ReleaseUnused; the default
// material is not among them.
CacheCounts CachedCounts() {
    return {Templates::CachedCount(), g_models.size(), g_materials.size(), g_textures.size()};
}

}  // namespace Engine::Assets
