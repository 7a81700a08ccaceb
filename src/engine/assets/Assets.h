#pragma once
/// The caches of everything loaded by resource path: templates, models (their meshes), materials and
/// textures. Each load is shared; ReleaseUnused (the "garbage collection") drops what nothing else holds.
#include <memory>
#include <string_view>

#include "engine/assets/Model.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine::Assets {

/// "Texture/<name>": the .png, or else the .svg, of that path (or the file the path names with its
/// extension). Null when missing or unreadable (logged).
TexturePtr LoadTexture(std::string_view path);

/// "Material/<name>": {"tint", "emission", "blend", "shading", "castShadows", "doubleSided", "texture"}.
/// Shared: a change shows on everything that uses it. Null when missing (logged); errors name the file.
MaterialPtr LoadMaterial(std::string_view path);

/// The plain lit white material of models that name none.
MaterialPtr DefaultMaterial();

/// "Model/<name>": a recipe merged into flat-shaded meshes, cached.
ModelPtr LoadModel(std::string_view path);

/// Drops cached templates, models, materials and textures that nothing outside the caches holds, then the
/// parsed JSON nothing holds.
void ReleaseUnused();
/// Empties every cache (what is in use stays alive with its users).
void Clear();

struct CacheCounts {
    std::size_t templates, models, materials, textures;
};
CacheCounts CachedCounts();

}  // namespace Engine::Assets
