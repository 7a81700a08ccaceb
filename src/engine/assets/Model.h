#pragma once
/// A model made from a recipe ("Model/raptor"): a tree of named rigid parts ("Head", "LegL", "Tail"), each
/// with its flat-shaded mesh and its pivot, so that clips can move limbs. The recipe format is in
/// assets/FORMATS.md.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

class GameObject;

struct ModelPart {
    std::string name;                    ///< empty for the root part, which sits on the object that holds the model
    int parent = -1;                     ///< index of the enclosing part; -1 for the root
    Vector3 localPosition{0, 0, 0};      ///< the pivot, relative to the enclosing part's pivot
    MeshPtr mesh;                        ///< null for a part with no shapes (a pure joint)
    std::vector<MaterialPtr> materials;  ///< one per submesh
};

struct Model {
    std::string path;
    std::vector<ModelPart> parts;  ///< enclosing parts come before the parts inside them; parts[0] is the root
    std::size_t TriangleCount() const;
};

using ModelPtr = std::shared_ptr<const Model>;

/// Gives an object its mesh to draw. Set by whoever assembles the engine (the renderer adds its
/// MeshRenderer); until then building a model makes the part objects and draws nothing.
using AttachMesh = std::function<void(GameObject&, MeshPtr, std::vector<MaterialPtr>)>;
void SetAttachMesh(AttachMesh attach);

/// Builds the model's parts under parent: the root part's mesh goes on parent itself, every named part
/// becomes a child object at its pivot. False (logged) when the model cannot be loaded.
bool BuildModel(std::string_view path, GameObject& parent);
/// Returns the object of each part, in the model's order.
std::vector<GameObject*> BuildModel(const Model& model, GameObject& parent);

/// Reads a recipe into a model; errors name the file and the place. Uncached: use Assets::LoadModel.
/// maxSegments caps the segments of every shape, and the faces that point to the hidden sides ("-y", "+z")
/// are left out as well as those the recipe hides: a coarser twin of the same parts, for far away.
ModelPtr ReadModelRecipe(std::string_view path, int maxSegments = 64, std::vector<std::string> hidden = {});

}  // namespace Engine
