#pragma once
/// Draws the meshes under its object in one call per material instead of one per mesh and material: a
/// model's limbs, or the props of an island. Every piece still stands where its own object puts it, so limbs
/// keep moving with their clips, and a piece switched off vanishes with it. "MeshMerge" in the table of
/// component names; no fields.
///
/// It takes the MeshRenderers of its subtree that are built by then (its own object's included),
/// puts their meshes together on a new child "Merged", switches them off and lets go of their meshes. It leaves alone
/// water, a renderer with overlay materials (more materials than submeshes) and whatever passes Mesh::kMaxPieces. The
/// meshes and materials are taken once: a renderer given another mesh later keeps drawing the one it had.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace Engine {

class MeshRenderer;

class MeshMerge : public Component {
public:
    /// At Awake when the meshes are there already (a model on the same object), so that the pieces never draw
    /// alone; else at Start, once the objects under it have built theirs.
    void Awake() override { Merge(false); }
    void Start() override { Merge(); }
    /// Merges now, once; false when there was nothing to merge (fewer than two meshes). Not final: with
    /// nothing to merge yet, a later call tries again.
    bool Merge(bool final = true);
    /// The renderer that draws the merged mesh; null before the merge, or when there was nothing to merge.
    MeshRenderer* merged() const { return m_merged.Get(); }

private:
    bool m_done = false;
    Handle<MeshRenderer> m_merged;
};

}  // namespace Engine
