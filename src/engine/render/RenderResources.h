#pragma once
/// Where render components find meshes and materials named in scene files. The asset layer installs the
/// loaders at start-up (model recipes become meshes there); until then a named mesh or material is an error.
#include <functional>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

class Fields;

namespace RenderResources {

using MeshLoader = std::function<MeshPtr(const std::string& path)>;
using MaterialLoader = std::function<MaterialPtr(const std::string& path)>;

void SetMeshLoader(MeshLoader loader);
void SetMaterialLoader(MaterialLoader loader);
/// Null, and an error naming the path, when there is no loader or the loader found nothing.
MeshPtr LoadMesh(const std::string& path);
MaterialPtr LoadMaterial(const std::string& path);

/// A mesh named by a field; a missing one is an error naming the file and place.
MeshPtr ReadMesh(const Fields& fields, std::string_view key);
/// A material from a field: a resource path, or an inline object with the keys of Material::LoadFields.
MaterialPtr ReadMaterial(const Fields& fields, std::string_view key);
/// A list of materials from a field (paths or inline objects).
bool ReadMaterials(const Fields& fields, std::string_view key, std::vector<MaterialPtr>& out);
/// Reports the keys of a nested entry that nothing read as unknown.
void ReportUnread(const Fields& nested);

}  // namespace RenderResources
}  // namespace Engine
