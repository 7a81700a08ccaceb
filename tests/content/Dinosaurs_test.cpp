// The shipped dinosaurs: every type's model loads cleanly within the triangle budget, stands on the ground
// and has the parts the clips move; every character's run template and every type's hub template builds
// with the child layout the game reads, and their animators play idle, run, death and the hub's hop; every hub
// dinosaur draws in a call or two per material, with a cheaper twin for far away.
#include <gtest/gtest.h>

#include "ShippedAssets.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ModelRef.h"
#include "engine/assets/RenderBinding.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshMerge.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/scene/World.h"
#include "run/RegisterRunQueueComponents.h"
#include "run/character/CharacterColliders.h"

namespace Engine {
namespace {

// Types run from 0 to 50. The roster, the hub loops and the expected number of model files all
// depend on this count.
constexpr int kTypeCount = 51;
constexpr std::size_t kTriangleBudget = 1000;
constexpr int kArrowType = 5;        // carries the arrow as the body's fifth child
constexpr int kFrostTrailType = 28;  // its small trail sits deep in the body's rig
constexpr int kBodyLayer = 2;        // the layer table of Config/Physics: Body meets the hazards
constexpr int kJoinLayer = 3;        // Join meets the head mover and the shots

// An id is the type times ten plus a variant digit: type 5 has 50, 51, 52 and 53, and 351 is a
// variant of type 35. The 51 plain ids and 9 variants make 60, with no repeats because no variant
// ends in 0.
std::vector<int> RosterIds() {
    std::vector<int> ids;
    for (int type = 0; type < kTypeCount; ++type) ids.push_back(type * 10);
    for (int variant : {51, 52, 53, 101, 102, 121, 122, 351, 352}) ids.push_back(variant);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Pads to three digits as the template names need: 7 gives 007 and 51 gives 051. The size test
// keeps the unsigned subtraction from wrapping round for longer numbers.
std::string Three(int id) {
    std::string s = std::to_string(id);
    return std::string(s.size() < 3 ? 3 - s.size() : 0, '0') + s;
}

class Dinosaurs : public Testing::ShippedAssets {
protected:
    // Hands the base fixture the function that registers the run queue's components, which the run
    // templates are checked for.
    Dinosaurs() : ShippedAssets(CustomGame::RegisterRunQueueComponents) {}
};

TEST_F(Dinosaurs, EveryModelIsCleanWithinBudgetStandsOnTheGroundAndHasItsParts) {
    const std::filesystem::path folder = Testing::ShippedAssetsRoot() + "/Model/Dino";
    int models = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        const std::string path = "Model/Dino/" + entry.path().stem().string();
        SCOPED_TRACE(path);
        ModelPtr model = Assets::LoadModel(path);
        ASSERT_TRUE(model);
        EXPECT_EQ(Problems(), "");
        EXPECT_LT(model->TriangleCount(), kTriangleBudget);
        ++models;

        // Bounds in model space at rest: a part's mesh is relative to its pivot, pivots to their parent's.
        std::vector<Vector3> pivot(model->parts.size());
        // Starts inside out, so the first vertex replaces both corners. A model without vertices
        // would keep these values and fail the height checks.
        Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        std::vector<std::string> names;
        for (std::size_t i = 0; i < model->parts.size(); ++i) {
            const ModelPart& part = model->parts[i];
            // Adds up offsets from the root, so a parent must stand before its children in the
            // list. A part 2 above a parent at height 4 has its pivot at 6. Only positions are
            // added; rotation plays no part.
            pivot[i] = (part.parent >= 0 ? pivot[part.parent] : Vector3{0, 0, 0}) + part.localPosition;
            names.push_back(part.name);
            // Parts without a mesh are skipped only here, after their pivot and name are stored,
            // because children may hang from them and the name check counts them.
            if (!part.mesh) continue;
            for (const auto& v : part.mesh->vertices) {
                lo = glm::min(lo, v.position + pivot[i]);
                hi = glm::max(hi, v.position + pivot[i]);
            }
        }
        EXPECT_NEAR(lo.y, 0, 0.35f) << "feet on the ground";
        EXPECT_GT(hi.y, 5.0f);
        EXPECT_LT(hi.y, 14.0f);
        EXPECT_LT(hi.x - lo.x, 16.0f);
        // Compares the two sides: reaching from -3 to 4 is 1 off centre and passes, from -1 to 4
        // is 3 off and fails.
        EXPECT_NEAR(lo.z, -hi.z, 2.5f) << "roughly centred across";
        for (const char* name : {"Head", "Jaw", "EyelidL", "EyelidR", "Tail", "LegL", "LegR", "ArmL", "ArmR"})
            EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    // Catches a missing model as well as an extra file in the folder.
    EXPECT_EQ(models, kTypeCount);
}

TEST_F(Dinosaurs, RunTemplatesHaveTheLayoutTheGameReadsAndTheirAnimatorsPlay) {
    for (int id : RosterIds()) {
        // Drops the variant digit, so 51, 52 and 53 are held to the rules of type 5, its extra
        // child included.
        const int type = id / 10;
        SCOPED_TRACE(id);
        GameObject* root = Instantiate("Prefab/Character/dino_" + Three(id));
        ASSERT_TRUE(root);
        // The order is join trigger, body, shield markers. The checks below, like the game, reach
        // them by index.
        ASSERT_EQ(root->children().size(), 3u);
        GameObject& body = *root->child(1);
        ASSERT_EQ(body.children().size(), type == kArrowType ? 5u : 4u);
        EXPECT_TRUE(body.child(0)->Find("Head/Jaw")) << "the mesh view holds the model's parts";
        EXPECT_TRUE(body.child(2)->GetComponent<BlobShadow>());
        ASSERT_EQ(body.child(3)->children().size(), 2u);
        EXPECT_TRUE(body.child(3)->child(1)->GetComponent<ParticleSystem>());
        if (type == kFrostTrailType) {
            // This type's first particle system is looked for here instead of under the body's
            // child 3, where the other types have it.
            GameObject* trail = body.child(1)->child(0)->child(1)->child(2)->child(0);
            EXPECT_TRUE(trail->GetComponent<ParticleSystem>());
        } else {
            EXPECT_TRUE(body.child(3)->child(0)->GetComponent<ParticleSystem>());
        }
        EXPECT_GE(root->child(2)->children().size(), 3u) << "shield markers";
        // The join trigger and the body report their contacts; the body can be thrown at death.
        GameObject& join = *root->child(0);
        EXPECT_TRUE(join.GetComponent<CustomGame::CharacterControllerBoxCollider>());
        ASSERT_TRUE(join.GetComponent<Collider>());
        EXPECT_TRUE(join.GetComponent<Collider>()->isTrigger());
        EXPECT_TRUE(body.GetComponent<CustomGame::CharacterCollider>());
        EXPECT_TRUE(body.GetComponent<Collider>());
        ASSERT_TRUE(body.GetComponent<Rigidbody>());
        EXPECT_GE(body.GetComponent<Rigidbody>()->mass(), 100.0f);
        EXPECT_EQ(join.layer(), kJoinLayer);
        EXPECT_EQ(body.layer(), kBodyLayer);

        Animator* animator = body.GetComponent<Animator>();
        ASSERT_TRUE(animator);
        // Time is advanced by hand, so the checks do not depend on a running world or a real
        // clock.
        animator->Advance(0.1f);
        EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));
        EXPECT_TRUE(animator->SetFloat("speedScale", 1.3f));
        EXPECT_TRUE(animator->SetInteger("state", 2));
        animator->Advance(0.05f);  // the cross-fade starts
        // The short step before this one lets the transition begin; this longer one carries it
        // through, so that Run is the current state when it is read.
        animator->Advance(0.3f);
        EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Run"));
        EXPECT_TRUE(animator->SetInteger("state", 3));
        animator->Advance(0.05f);
        animator->Advance(0.3f);
        EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Dead"));
        EXPECT_EQ(Problems(), "") << "every clip reaches its parts";
        m_world.Destroy(root);
        // Finishes the destruction now, so the 60 templates do not pile up in the world during the
        // loop.
        m_world.DestroyPending();
    }
}

TEST_F(Dinosaurs, HubTemplatesOfEveryTypeHopWhenSelectedAndHopAgainNextTime) {
    for (int type = 0; type < kTypeCount; ++type) {
        SCOPED_TRACE(type);
        GameObject* root = Instantiate("Prefab/EduCharacter/dino_" + Three(type));
        ASSERT_TRUE(root);
        ASSERT_TRUE(root->Find("select"));
        ASSERT_TRUE(root->Find("select_quan"));
        GameObject* body = root->Find("body");
        ASSERT_TRUE(body);
        EXPECT_EQ(root->child(0), body) << "the party takes the animator of child 0";
        Animator* animator = body->GetComponent<Animator>();
        ASSERT_TRUE(animator);
        // The second round shows that the hop leaves the animator ready for another: it must be
        // back in Idle and accept the trigger again.
        for (int time = 0; time < 2; ++time) {
            animator->Advance(0.1f);
            EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));
            EXPECT_TRUE(animator->SetBool("trigger", true));
            animator->Advance(0.05f);  // the cross-fade starts
            animator->Advance(0.1f);
            EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Selected"));
            // Nothing in the test resets the trigger, so it must have been cleared by the hop
            // itself. Left set, it could start another hop unasked.
            EXPECT_FALSE(animator->GetBool(Animator::StringToHash("trigger")));
            // Lets 1.5 seconds pass for the hop to end; the next round then expects Idle.
            for (int i = 0; i < 15; ++i) animator->Advance(0.1f);
        }
        EXPECT_EQ(Problems(), "");
        m_world.Destroy(root);
        m_world.DestroyPending();
    }
}

TEST_F(Dinosaurs, HubDinosaursMergeIntoACallPerMaterialWithACheaperFarTwin) {
    // Comes before any template is built, because the merge is expected to be done as soon as the
    // view wakes.
    InstallRenderBinding();
    std::size_t near = 0, far = 0;
    for (int type = 0; type < kTypeCount; ++type) {
        SCOPED_TRACE(type);
        GameObject* root = Instantiate("Prefab/EduCharacter/dino_" + Three(type));
        ASSERT_TRUE(root);
        GameObject* view = root->Find("body/View");
        ASSERT_TRUE(view);
        auto* merge = view->GetComponent<MeshMerge>();
        ASSERT_TRUE(merge);
        ASSERT_TRUE(merge->merged()) << "merged as it woke, before any drawing";
        const MeshRenderer& merged = *merge->merged();
        // The source model is loaded separately to give the counts that the merged mesh is
        // compared with.
        const ModelPtr model = Assets::LoadModel(view->GetComponent<ModelRef>()->model());
        ASSERT_TRUE(model);
        const std::size_t triangles = model->TriangleCount();
        const auto withMesh = std::count_if(model->parts.begin(), model->parts.end(),
                                            [](const ModelPart& p) { return p.mesh != nullptr; });
        // One piece for each part that has a mesh; parts that serve only as pivots add none.
        EXPECT_EQ(merged.pieces().size(), std::size_t(withMesh));
        std::vector<MeshRenderer*> parts;
        // The flag takes in inactive objects too. The list also holds the merged renderer itself,
        // which the check below lets through.
        root->GetComponentsInChildren(parts, true);
        EXPECT_TRUE(std::all_of(parts.begin(), parts.end(), [&](const MeshRenderer* r) {
            return r == &merged || (!r->enabled() && !r->mesh());
        })) << "the parts no longer draw, nor hold their meshes";
        EXPECT_LE(merged.mesh()->SubmeshCount(), 3u);
        EXPECT_EQ(merged.mesh()->TriangleCount(), triangles);
        ASSERT_TRUE(merged.farMesh());
        // The far mesh must keep the same number of submeshes, so it saves triangles and not draw
        // calls.
        EXPECT_EQ(merged.farMesh()->SubmeshCount(), merged.mesh()->SubmeshCount());
        EXPECT_LT(merged.farMesh()->TriangleCount(), triangles);
        near += triangles;
        far += merged.farMesh()->TriangleCount();
        EXPECT_EQ(Problems(), "");
        m_world.Destroy(root);
        m_world.DestroyPending();
    }
    std::cout << "hub dinosaurs: " << near << " triangles, far " << far << "\n";
    // Each far twin need only be smaller than its own model, but together they must save over a
    // quarter: 40,000 near triangles allow fewer than 30,000 far. Multiplying before dividing
    // keeps the integer result from dropping to zero.
    EXPECT_LT(far, near * 3 / 4) << "far away a hub full of dinosaurs costs much less";
    // Clears the mesh hook at the end, so it does not stay set for tests that run later in the
    // same process.
    SetAttachMesh(nullptr);
}

}  // namespace
}  // namespace Engine
