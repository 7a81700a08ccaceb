/*
 * Replaces several mesh renderers below an object with one that draws a merged mesh, so that
 * submeshes sharing a material become one submesh. Each vertex stays in its source's space and
 * carries that source's number, and the source objects become the new renderer's pieces, so they
 * can still move. Merge picks the sources, builds the near mesh and, where possible, a far one,
 * then creates the new renderer and empties the old ones.
 */
#include "engine/render/MeshMerge.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// One submesh of one source renderer.
struct Range {
    // Index into sources, and later into the new renderer's pieces. The mesh is not owned: the
    // source renderers keep it until the builds are over. The range is half-open, first up to but
    // without end.
    std::uint8_t piece;
    const Mesh* mesh;
    std::uint32_t first, end;
};

bool Mergeable(const MeshRenderer& r) {
    if (!r.mesh() || r.water() || !r.pieces().empty() || !r.mesh()->pieces.empty()) return false;
    // The build looks up a material by submesh number, so the counts must agree.
    if (r.sharedMaterials().size() != r.mesh()->SubmeshCount()) return false;
    return std::none_of(r.sharedMaterials().begin(), r.sharedMaterials().end(),
                        [](const MaterialPtr& m) { return !m || m->shading == ShadingMode::Water; });
}

}  // namespace

bool MeshMerge::Merge(bool final) {
    // Once settled, later calls only report whether the merged renderer still exists.
    if (m_done) return m_merged.Get() != nullptr;
    std::vector<MeshRenderer*> found;
    gameObject().GetComponentsInChildren(found, true);
    std::vector<MeshRenderer*> sources;
    for (MeshRenderer* r : found)
        if (r->enabled() && Mergeable(*r) && sources.size() < Mesh::kMaxPieces) sources.push_back(r);
    if (sources.size() < 2) {
        // Unless this was the final attempt, a later call may search again, when more renderers
        // may be there.
        m_done = final;
        return false;
    }
    m_done = true;

    // Submeshes by material, materials in the order first met; vertices stay in their piece's space, the
    // bounds are in this object's, as the pieces stand now, with room for limbs that swing.
    const Matrix4 toHere = transform().worldToLocal();
    std::vector<Matrix4> pieceToHere;
    for (MeshRenderer* r : sources) pieceToHere.push_back(toHere * r->transform().localToWorld());
    std::vector<MaterialPtr> materials;
    // Runs once for the near meshes and once for the far ones. Both runs share the materials list,
    // so a submesh number means the same material in both.
    auto build = [&](auto meshOf) {
        std::vector<std::vector<Range>> byMaterial(materials.size());
        for (std::size_t p = 0; p < sources.size(); ++p) {
            const Mesh& mesh = *meshOf(*sources[p]);
            for (std::size_t i = 0; i < mesh.SubmeshCount(); ++i) {
                const MaterialPtr& m = sources[p]->sharedMaterials()[i];
                // Compares pointers: two materials with equal settings but separate objects stay
                // separate submeshes.
                const auto k = std::size_t(std::find(materials.begin(), materials.end(), m) - materials.begin());
                if (k == materials.size()) {
                    materials.push_back(m);
                    byMaterial.emplace_back();
                }
                const std::uint32_t first = mesh.submeshStarts[i];
                const std::uint32_t end =
                    i + 1 < mesh.SubmeshCount() ? mesh.submeshStarts[i + 1] : std::uint32_t(mesh.indices.size());
                byMaterial[k].push_back({std::uint8_t(p), &mesh, first, end});
            }
        }
        auto merged = std::make_shared<Mesh>();
        merged->name = gameObject().name() + "/Merged";
        merged->releaseAfterUpload = true;  // only the renderer reads it, and it keeps the GPU copy
        merged->submeshStarts.clear();
        std::size_t corners = 0;  // exactly: the merged mesh lives as long as its object
        for (const auto& ranges : byMaterial)
            for (const Range& range : ranges) corners += range.end - range.first;
        merged->vertices.reserve(corners);
        merged->indices.reserve(corners);
        merged->pieces.reserve(corners);
        Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
        for (const auto& ranges : byMaterial) {
            merged->submeshStarts.push_back(std::uint32_t(merged->indices.size()));
            for (const Range& range : ranges)
                for (std::uint32_t i = range.first; i < range.end; ++i) {
                    const MeshVertex& v = range.mesh->vertices[range.mesh->indices[i]];
                    // Every corner gets its own vertex, so indices simply count up and vertices,
                    // indices and pieces all have the same length.
                    merged->indices.push_back(std::uint32_t(merged->vertices.size()));
                    merged->vertices.push_back(v);
                    merged->pieces.push_back(range.piece);
                    const Vector3 at = Vector3(pieceToHere[range.piece] * Vector4(v.position, 1));
                    lo = glm::min(lo, at);
                    hi = glm::max(hi, at);
                }
        }
        // A tenth of the size plus half a unit on each side: a model 20 units wide gains 2.5 at
        // both ends.
        const Vector3 room = (hi - lo) * 0.1f + Vector3(0.5f);
        merged->boundsMin = lo - room;
        merged->boundsMax = hi + room;
        return merged;
    };
    std::shared_ptr<Mesh> merged = build([](const MeshRenderer& r) { return r.mesh().get(); });
    // A far twin when every piece has one with the same submeshes; it switches at the nearest piece's distance.
    std::shared_ptr<Mesh> far;
    float farDistance = 1e30f;
    const bool allFar = std::all_of(sources.begin(), sources.end(), [&](const MeshRenderer* r) {
        // Distances of 80 and 120 give 80. The search stops at the first source without a fitting
        // far mesh, but then the distance is not used.
        farDistance = std::min(farDistance, r->farDistance());
        return r->farMesh() && r->farMesh()->SubmeshCount() == r->mesh()->SubmeshCount();
    });
    if (allFar) {
        const std::size_t count = materials.size();
        far = build([](const MeshRenderer& r) { return r.farMesh().get(); });
        // The far mesh is drawn with the near mesh's material list, so a differing layout drops
        // it.
        if (materials.size() != count || far->submeshStarts.size() != merged->submeshStarts.size()) far = nullptr;
    }

    GameObject& holder = gameObject().world().CreateObject("Merged", &gameObject());
    holder.SetLayer(gameObject().layer());
    auto& renderer = holder.AddComponent<MeshRenderer>();
    renderer.SetMesh(std::move(merged));
    if (far) renderer.SetFarMesh(std::move(far), farDistance);
    renderer.SetSharedMaterials(std::move(materials));
    std::vector<Handle<GameObject>> pieces;
    renderer.castShadows = false;
    // Pieces must follow the order of sources, because the merged vertices already hold those
    // positions as numbers. The sources are emptied only now, after both builds have copied from
    // their meshes. One source that casts shadows is enough for the merged mesh to cast them.
    for (MeshRenderer* r : sources) {
        pieces.emplace_back(&r->gameObject());
        renderer.castShadows = renderer.castShadows || r->castShadows;
        // Switched off and emptied: the merged mesh holds all they drew, and their meshes may go.
        r->SetEnabled(false);
        r->SetMesh(nullptr);
        r->SetFarMesh(nullptr, 0);
    }
    renderer.SetPieces(std::move(pieces));
    m_merged = &renderer;
    return true;
}

}  // namespace Engine
