/*
 * Draws small scenes into a hidden window through OpenGL ES and judges the renderer by the pixels
 * it captures, its draw statistics and the GL state it leaves. One graphics device serves the
 * whole suite, while each test gets its own world, render world, camera and renderer. Draw renders
 * and captures; At and Around then read the mean colour at a world point or a place in the
 * picture. Colour checks use wide margins because light shifts the values, whereas two ways of
 * drawing the same scene are compared pixel by pixel. Fixed shader times keep moving water
 * comparable between draws.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "AllocationCounter.h"
#include "TestMeshes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshMerge.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Water.h"
#include "engine/scene/World.h"

// A warm frame must allocate nothing: allocations are counted by tests/support.

namespace Engine {
namespace {

constexpr int kWidth = 180, kHeight = 320;

MaterialPtr Lit(Color c, BlendMode blend = BlendMode::Opaque) {
    auto m = std::make_shared<Material>();
    m->tint = c;
    m->blend = blend;
    return m;
}

/// A hidden window, a world and a scene seen from behind and above the origin, looking along +z.
struct RenderFixture : ::testing::Test {
    static inline std::unique_ptr<GraphicsDevice> device;
    // Members go in reverse order: the renderer first, then the render world it was built on, then
    // the world. The device is static, so it is still there when the renderer goes.
    World world;
    RenderWorld renderWorld;
    std::unique_ptr<Renderer> renderer;
    Camera* camera = nullptr;

    static void SetUpTestSuite() {
        auto created = GraphicsDevice::Create(kWidth, kHeight, false, "render test");
        ASSERT_TRUE(created) << created.error;
        device = std::move(created.device);
    }
    // The device is kept, reachable, to the end of the process: tearing the driver down leaks inside it.
    static inline GraphicsDevice* keptDevice = nullptr;
    // release gives up ownership, so the unique_ptr has nothing left to destroy when the process
    // ends.
    static void TearDownTestSuite() { keptDevice = device.release(); }

    void SetUp() override {
        Time::Reset();
        Input::FrameInput in;
        // The same width and height that At divides screen points by; the two must agree or its
        // samples land beside their targets.
        in.screenSize = {kWidth, kHeight};
        Input::BeginFrame(in);
        renderer = std::make_unique<Renderer>(renderWorld);
        // The drawable size in pixels can differ from the window size asked for, so the viewport
        // is taken from the device.
        auto size = device->DrawableSize();
        renderer->SetViewport({0, 0, float(size.width), float(size.height)});
        GameObject& cam = world.CreateObject("Camera");
        cam.transform().SetPosition({0, 60, -140});
        cam.transform().LookAt({0, 30, 0});
        camera = &cam.AddComponent<Camera>();
    }

    // Materials match the submeshes in order. A box made with a final true has two, its sides and
    // its top, and takes two materials.
    MeshRenderer& AddRenderer(const char* name, MeshPtr mesh, std::vector<MaterialPtr> materials, Vector3 at) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(at);
        auto& r = o.AddComponent<MeshRenderer>();
        r.SetMesh(std::move(mesh));
        r.SetSharedMaterials(std::move(materials));
        return r;
    }

    /// A turquoise sea; set its size and shores, then call Awake to build its grid.
    Water& AddSea() {
        GameObject& sea = world.CreateObject("Sea");
        auto waterMat = std::make_shared<Material>();
        waterMat->shading = ShadingMode::Water;
        waterMat->tint = {0.1f, 0.55f, 0.75f, 1};
        sea.AddComponent<MeshRenderer>().SetSharedMaterial(waterMat);
        return sea.AddComponent<Water>();
    }
    /// The mean colour of a block of the capture around a point in fractions from the top left.
    static Color Around(const Texture& t, float fx, float fy) {
        const int cx = int(fx * t.width()), cy = int(fy * t.height());
        Color sum{0, 0, 0, 0};
        int n = 0;
        // A block of 5 by 5 pixels, so one odd pixel on an edge does not decide a check. The
        // centre must lie at least two pixels inside the picture: at fy 0.02 of 320 rows it is row
        // 6, and rows 4 to 8 are read.
        for (int y = cy - 2; y <= cy + 2; ++y)
            for (int x = cx - 2; x <= cx + 2; ++x, ++n) {
                const Color c = t.GetPixel(x, y);
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
            }
        return {sum.r / n, sum.g / n, sum.b / n, 1};
    }
    /// The colour where a world point shows.
    Color At(const Texture& t, Vector3 world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        // Screen points count y from the bottom and the capture counts rows from the top, hence
        // the flip.
        return Around(t, p.x / kWidth, 1 - p.y / kHeight);
    }
    TexturePtr Draw() {
        renderer->Render();
        auto shot = renderer->Capture();
        // With this variable set, the picture is also saved under the test's name. A test that
        // draws several times uses the same file name each time.
        if (const char* dir = std::getenv("VARROLIN_RENDER_SHOTS"))
            shot->SavePng(std::string(dir) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                          ".png");
        return shot;
    }
};

TEST_F(RenderFixture, LitBoxWithTwoMaterialsUnderGradientSkyAndFog) {
    GameObject& settingsObject = world.CreateObject("Look");
    auto& look = settingsObject.AddComponent<RenderSettings>();
    look.skyTop = {0.2f, 0.4f, 0.9f, 1};
    look.skyHorizon = {0.9f, 0.85f, 0.7f, 1};
    look.fogStart = 400;
    look.fogEnd = 1200;
    // Red sides, yellow top; a green ground whose far end fades into the horizon colour.
    AddRenderer("Box", TestMeshes::Box({20, 20, 20}, {1, 1, 1, 1}, true),
                {Lit({0.9f, 0.1f, 0.1f, 1}), Lit({1, 0.85f, 0.1f, 1})}, {0, 20, 0});
    AddRenderer("Ground", TestMeshes::Ground(3000, {1, 1, 1, 1}), {Lit({0.3f, 0.75f, 0.3f, 1})}, {0, 0, 0});
    auto shot = Draw();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), kWidth);
    EXPECT_EQ(shot->height(), kHeight);

    const Color top = Around(*shot, 0.5f, 0.02f);
    EXPECT_GT(top.b, top.r + 0.2f) << "sky overhead is the top colour";
    // Box sizes are half extents: centred at height 20 with 20 each way, this one spans 0 to 40,
    // its front face is at z = -20 and its lid at 40.
    const Color front = At(*shot, {0, 20, -20});
    EXPECT_GT(front.r, 0.4f);
    EXPECT_LT(front.g, 0.25f) << "the box's sides wear the red material";
    const Color lid = At(*shot, {0, 40, 0});
    EXPECT_GT(lid.r, 0.6f);
    EXPECT_GT(lid.g, 0.5f) << "its top wears the yellow one";
    // About 100 from the camera, well short of the fog's start at 400. The far point below is over
    // 1600 away, past its end at 1200, so nothing of the green is left there.
    const Color nearGround = At(*shot, {0, 0, -60});
    EXPECT_GT(nearGround.g, nearGround.r + 0.15f);
    // Far away the ground is lost in fog of the horizon colour.
    const Color farGround = At(*shot, {0, 0, 1500});
    EXPECT_NEAR(farGround.r, 0.9f, 0.05f);
    EXPECT_NEAR(farGround.g, 0.85f, 0.05f);
    EXPECT_NEAR(farGround.b, 0.7f, 0.05f);

    const RenderStats& s = renderer->stats();
    EXPECT_EQ(s.visibleRenderers, 2);
    EXPECT_EQ(s.drawCalls, 4);  // sky, two box submeshes, ground
    // The sky is a single triangle, the box has 12 and the ground 2. The sky adds a draw call but
    // is not among the visible renderers.
    EXPECT_EQ(s.triangles, 1 + 12 + 2);
}

TEST_F(RenderFixture, InstancesOfOneMeshAndMaterialShareADrawCall) {
    // A solid clear draws no sky, so the counts below hold nothing but the boxes.
    camera->clearFlags = ClearFlags::SolidColor;
    auto mesh = TestMeshes::Box({2, 2, 2}, {1, 1, 1, 1});
    auto mat = Lit({0.2f, 0.5f, 1, 1});
    // Eight columns from x = -35 to 35 and five rows in depth. Mesh and material are the same
    // objects for all 40, which is what lets them go out as instances of one call.
    for (int i = 0; i < 40; ++i) AddRenderer("Coin", mesh, {mat}, {float(i % 8) * 10 - 35, 5, float(i / 8) * 10});
    Draw();
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_EQ(renderer->stats().triangles, 40 * 12);
}

TEST_F(RenderFixture, TransparentDrawsBackToFrontAndZeroAlphaOverlaysCostNothing) {
    camera->clearFlags = ClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    // A blue pane near the camera over a red pane behind it: blended in the right order the near one tints last.
    auto pane = TestMeshes::Box({30, 30, 1}, {1, 1, 1, 1});
    // The near pane is added first, so drawing in order of creation would give the wrong picture.
    // Leaving light aside, back to front over black gives red 0.25 and blue 0.5; the other way
    // round they would swap.
    AddRenderer("Near", pane, {Lit({0, 0, 1, 0.5f}, BlendMode::Transparent)}, {0, 10, -40});
    AddRenderer("Far", pane, {Lit({1, 0, 0, 0.5f}, BlendMode::Transparent)}, {0, 10, 0});
    // A material beyond the mesh's submeshes draws the mesh once more as an overlay. At alpha 0 it
    // could change no pixel, so it must not cost a call.
    auto overlay = Lit({1, 1, 1, 0}, BlendMode::Transparent);
    AddRenderer("Hidden", pane, {Lit({1, 1, 1, 1}), overlay}, {0, 10, 400});
    auto shot = Draw();
    const Color c = Around(*shot, 0.5f, 0.5f);
    EXPECT_GT(c.b, c.r) << "the near pane is blended over the far one";
    EXPECT_GT(c.r, 0.05f);
    EXPECT_EQ(renderer->stats().drawCalls, 3);  // two panes and the opaque one; the clear overlay is skipped
}

TEST_F(RenderFixture, WaterHasPaleShoreAndHighQualityCastsShadows) {
    camera->transform().SetPosition({0, 200, -200});
    camera->transform().LookAt({0, 0, 0});
    Water& water = AddSea();
    auto& r = *water.gameObject().GetComponent<MeshRenderer>();
    // Centre, half size and radius: with no half size this is a circle of radius 60 that touches
    // the edges of the island.
    water.shores.push_back({{0, 0}, {0, 0}, 60});
    water.foamWidth = 20;
    // Comes after the shores and the foam width are set, and leaves the grid on the MeshRenderer
    // beside it.
    water.Awake();
    ASSERT_TRUE(r.mesh());
    AddRenderer("Island", TestMeshes::Box({60, 4, 60}, {1, 1, 1, 1}), {Lit({0.95f, 0.85f, 0.55f, 1})}, {0, 0, 0});
    // A fixed time keeps the waves in the same place on each run.
    renderer->SetShaderTime(0);
    auto shot = Draw();
    // Open water to the side, foam just beyond the island's edge.
    const Color open = Around(*shot, 0.1f, 0.5f);
    EXPECT_GT(open.b, open.r + 0.2f);
    // 6 past the shoreline at 60, well inside a foam band 20 wide.
    const Color foam = At(*shot, {0, 0, -66});
    EXPECT_GT(foam.r, open.r + 0.3f) << "the shoreline is pale";

    // A tall post casts a shadow on the island in HighQuality only.
    AddRenderer("Post", TestMeshes::Box({4, 40, 4}, {1, 1, 1, 1}), {Lit({0.5f, 0.3f, 0.2f, 1})}, {0, 44, 0});
    GameObject& sunObject = world.CreateObject("Sun");
    // The light shines along its object's forward axis, here down and away from the camera to the
    // right.
    sunObject.transform().SetRotation(LookRotation(glm::normalize(Vector3{0.6f, -0.6f, 0.5f})));
    sunObject.AddComponent<Light>();
    const auto lowShot = Draw();
    renderWorld.SetHighQuality(true);
    const auto highShot = Draw();
    // Going back from (25, 4, 21) against the light, about 42 steps of (0.6, -0.6, 0.5) reach x =
    // 0, z = 0 at height 29. The post stands there from 4 to 84, so this point of the sand lies in
    // its shadow.
    const Color low = At(*lowShot, {25, 4, 21}), high = At(*highShot, {25, 4, 21});
    EXPECT_LT(high.r, low.r - 0.1f) << "the post's shadow darkens the sand";
}

TEST_F(RenderFixture, WaterInPatchesDrawsTheSamePictureAsWithEveryShoreEverywhere) {
    camera->transform().SetPosition({0, 260, -260});
    camera->transform().LookAt({0, 0, 20});
    Water& water = AddSea();
    auto& r = *water.gameObject().GetComponent<MeshRenderer>();
    water.size = {800, 800};
    water.cellSize = 40;
    water.foamWidth = 14;
    // Two round shores and one long bar with rounded ends, placed so that different parts of the
    // grid need different sets of shores.
    water.shores = {{{-70, 0}, {0, 0}, 40}, {{60, 60}, {0, 0}, 30}, {{40, -90}, {50, 8}, 6}};
    // The mesh is dropped first so that Awake lays a new grid from the size and cell size set
    // above.
    r.SetMesh(nullptr);
    water.Awake();  // the grid again, at this size
    ASSERT_GT(water.Patches().size(), 3u);
    AddRenderer("Island", TestMeshes::Box({60, 4, 60}, {1, 1, 1, 1}), {Lit({0.95f, 0.85f, 0.55f, 1})}, {-70, 0, 0});
    // Both pictures use this one time; with the waves moved on between them, the comparison would
    // fail for the wrong reason.
    renderer->SetShaderTime(1.5);
    const auto patched = Draw();
    // The same grid in shape but a different mesh, so the patches made for the old one no longer
    // apply to its indices.
    r.SetMesh(Water::BuildGrid(water.size, water.cellSize));
    ASSERT_TRUE(water.Patches().empty()) << "another mesh is drawn whole";
    const auto whole = Draw();
    float worst = 0;
    int foam = 0;
    for (int y = 0; y < whole->height(); ++y)
        for (int x = 0; x < whole->width(); ++x) {
            const Color a = patched->GetPixel(x, y), b = whole->GetPixel(x, y);
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            foam += b.r > 0.6f;
        }
    // One step of an 8-bit channel may differ through rounding, two may not.
    EXPECT_LE(worst, 1.5f / 255);
    EXPECT_GT(foam, 200) << "the shores show foam in the picture compared";
}

TEST_F(RenderFixture, BlobShadowAndParticlesDraw) {
    AddRenderer("Ground", TestMeshes::Ground(400, {1, 1, 1, 1}), {Lit({0.9f, 0.9f, 0.9f, 1})}, {0, 0, 0});
    GameObject& dino = world.CreateObject("Dino");
    dino.transform().SetPosition({0, 0, 0});
    dino.AddComponent<BlobShadow>().radius = 15;
    auto shot = Draw();
    // The blob's radius is 15, so the first point lies under it and the second, 40 away, on bare
    // ground.
    const Color dark = At(*shot, {0, 0, 0}), light = At(*shot, {40, 0, 0});
    EXPECT_LT(dark.r, light.r - 0.15f);

    GameObject& fx = world.CreateObject("Sparks");
    fx.transform().SetPosition({0, 30, 0});
    auto& ps = fx.AddComponent<ParticleSystem>();
    // Equal start colours leave no random mix between the two.
    ps.startColor = ps.startColor2 = {1, 0.6f, 0.1f, 1};
    ps.Emit(20);
    Draw();
    // No frame runs between Emit and the draw, so none of the 20 can have aged out.
    EXPECT_EQ(renderer->stats().particles, 20);
}

TEST_F(RenderFixture, GlStateIsTidyAfterThePass) {
    // The scene is chosen to make the renderer switch state: blending for this box, a shadow pass
    // through HighQuality and a particle draw.
    AddRenderer("Box", TestMeshes::Box({5, 5, 5}, {1, 1, 1, 1}), {Lit({1, 0, 0, 0.5f}, BlendMode::Transparent)},
                {0, 0, 0});
    renderWorld.SetHighQuality(true);
    GameObject& fx = world.CreateObject("Sparks");
    fx.AddComponent<ParticleSystem>().Emit(5);
    // Rendered without Draw, since a capture could change bindings itself and hide what the pass
    // left behind.
    renderer->Render();
    // The widgets' pass relies on these (see Renderer.h).
    for (GLenum cap : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST, GL_POLYGON_OFFSET_FILL})
        EXPECT_FALSE(glIsEnabled(cap)) << std::hex << cap;
    GLint v[4] = {};
    glGetIntegerv(GL_VIEWPORT, v);
    const auto size = device->DrawableSize();
    EXPECT_EQ(v[2], size.width);
    EXPECT_EQ(v[3], size.height);
    for (GLenum binding : {GL_CURRENT_PROGRAM, GL_VERTEX_ARRAY_BINDING, GL_ARRAY_BUFFER_BINDING, GL_FRAMEBUFFER_BINDING,
                           GL_TEXTURE_BINDING_2D}) {
        // Starts at -1, so a query that wrote nothing would fail the check and not pass as zero.
        GLint b = -1;
        glGetIntegerv(binding, &b);
        EXPECT_EQ(b, 0) << std::hex << binding;
    }
    // Starts as false for the same reason. The mask matters beyond this pass: glClear leaves the
    // depth buffer alone while depth writes are off.
    GLboolean depthWrites = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    EXPECT_TRUE(depthWrites);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(RenderFixture, AWarmFrameAllocatesNothing) {
    auto mesh = TestMeshes::Box({3, 3, 3}, {1, 1, 1, 1}, true);
    for (int i = 0; i < 30; ++i) {
        // Each thing gets two new materials, so nothing here collapses into one instanced call,
        // and the opaque and transparent paths both have real lists to fill.
        auto& r = AddRenderer("Thing", mesh, {Lit({1, 0, 0, 1}), Lit({0, 1, 0, 0.5f}, BlendMode::Transparent)},
                              {float(i % 6) * 12 - 30, 3, float(i / 6) * 12});
        r.gameObject().AddComponent<BlobShadow>();
    }
    GameObject& sea = world.CreateObject("Sea");
    auto water = std::make_shared<Material>();
    water->shading = ShadingMode::Water;
    sea.AddComponent<MeshRenderer>().SetSharedMaterial(water);
    sea.AddComponent<Water>().Awake();
    GameObject& fx = world.CreateObject("Fx");
    fx.AddComponent<ParticleSystem>().rate = 200;
    for (bool high : {false, true}) {
        renderWorld.SetHighQuality(high);
        // Three frames of warming up let buffers grow to their working size. This is done again
        // for each quality mode, because switching brings in work that the other mode never ran.
        for (int i = 0; i < 3; ++i) {
            renderWorld.RunPhase(FramePhase::Animate);
            renderer->Render();
        }
        // Read after the warm frames, so the difference covers just the three measured ones. A
        // single allocation in any of them fails the test.
        const auto before = AllocationCounter::Count();
        for (int i = 0; i < 3; ++i) {
            renderWorld.RunPhase(FramePhase::Animate);
            renderer->Render();
        }
        EXPECT_EQ(AllocationCounter::Count() - before, 0) << (high ? "HighQuality" : "blob shadows");
    }
}

/// A toy of three pieces and two materials: a two-coloured body with an arm and a hat under it.
GameObject& MakeToy(World& world, const MaterialPtr& red, const MaterialPtr& yellow) {
    GameObject& toy = world.CreateObject("Toy");
    toy.transform().SetPosition({0, 25, 0});
    // Two submeshes here and one each in the arm and the hat make four draw calls when drawn
    // apart, and 36 triangles in total.
    auto body = TestMeshes::Box({14, 10, 10}, {1, 1, 1, 1}, true);
    toy.AddComponent<MeshRenderer>().SetSharedMaterials({red, yellow});
    toy.GetComponent<MeshRenderer>()->SetMesh(body);
    GameObject& arm = world.CreateObject("Arm", &toy);
    arm.transform().SetLocalPosition({22, 0, 0});
    arm.transform().SetLocalEulerAngles({0, 0, 30});
    arm.AddComponent<MeshRenderer>().SetMesh(TestMeshes::Box({8, 3, 3}, {1, 1, 1, 1}));
    arm.GetComponent<MeshRenderer>()->SetSharedMaterials({yellow});
    GameObject& hat = world.CreateObject("Hat", &toy);
    hat.transform().SetLocalPosition({0, 16, 0});
    hat.AddComponent<MeshRenderer>().SetMesh(TestMeshes::Box({6, 6, 6}, {1, 1, 1, 1}));
    hat.GetComponent<MeshRenderer>()->SetSharedMaterials({red});
    return toy;
}

int PixelsThatDiffer(const Texture& a, const Texture& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            // The differences of the three channels are summed, so a pixel may be off by one 8-bit
            // step in one channel; two steps count as different. The comparison yields 0 or 1,
            // which is added to n. Picture b must be at least as large as a.
            n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 1.5f / 255;
        }
    return n;
}

TEST_F(RenderFixture, MergedPiecesDrawAsTheirPartsInOneCallPerMaterialAndFollowThem) {
    camera->clearFlags = ClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    const auto red = Lit({0.9f, 0.15f, 0.1f, 1}), yellow = Lit({1, 0.85f, 0.1f, 1});
    // Posed (the arm raised further, the hat switched off) and drawn as separate pieces: the reference.
    auto pose = [](GameObject& toy) {
        // Both changes go to the pieces themselves, so the same pose serves the plain toy and the
        // merged one.
        toy.Find("Arm")->transform().SetLocalEulerAngles({0, 0, 60});
        toy.Find("Hat")->SetActive(false);
    };
    for (bool high : {false, true}) {
        SCOPED_TRACE(high ? "HighQuality" : "blob shadows");
        renderWorld.SetHighQuality(high);
        GameObject& plain = MakeToy(world, red, yellow);
        const auto parts = Draw();
        // In HighQuality the shadow pass draws the four parts a second time.
        EXPECT_EQ(renderer->stats().drawCalls, high ? 4 + 4 : 4);
        pose(plain);
        const auto posedParts = Draw();
        world.Destroy(&plain);
        // Destroy leaves the object pending until this call. Without it the plain toy could still
        // stand in the same place when the merged one is drawn.
        world.DestroyPending();

        GameObject& toy = MakeToy(world, red, yellow);
        auto& merge = toy.AddComponent<MeshMerge>();
        ASSERT_TRUE(merge.Merge());
        ASSERT_TRUE(merge.merged());
        const auto merged = Draw();
        EXPECT_EQ(renderer->stats().drawCalls, high ? 2 + 2 : 2) << "one call per material (and per shadow)";
        // The 36 triangles drawn into the shadow map are taken off, so both modes must come to the
        // same 36: merging saves calls, not triangles.
        EXPECT_EQ(renderer->stats().triangles - (high ? 36 : 0), 36);
        EXPECT_EQ(PixelsThatDiffer(*parts, *merged), 0);
        pose(toy);
        const auto posedMerged = Draw();
        EXPECT_EQ(PixelsThatDiffer(*posedParts, *posedMerged), 0) << "the merged toy follows its pieces";
        // Guards the check above: had the pose changed nothing visible, equal pictures would prove
        // nothing.
        EXPECT_GT(PixelsThatDiffer(*merged, *posedMerged), 100) << "and the pose shows";
        world.Destroy(&toy);
        world.DestroyPending();
    }
}

// A merged mesh is read by the renderer alone: its vertices leave the CPU once on the GPU, and come back
// when that renderer goes, so that a new one draws the same picture.
TEST_F(RenderFixture, AMergedMeshKeepsItsVerticesOnTheGpuAndGetsThemBackWhenItsRendererGoes) {
    camera->clearFlags = ClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    GameObject& toy = MakeToy(world, Lit({0.9f, 0.15f, 0.1f, 1}), Lit({1, 0.85f, 0.1f, 1}));
    auto& merge = toy.AddComponent<MeshMerge>();
    ASSERT_TRUE(merge.Merge());
    const MeshPtr mesh = merge.merged()->mesh();
    // Copied before the first draw, because that draw empties the mesh's own vertex list.
    const std::vector<MeshVertex> made = mesh->vertices;
    ASSERT_FALSE(made.empty());
    const auto first = Draw();
    EXPECT_TRUE(mesh->vertices.empty());
    EXPECT_EQ(renderer->stats().triangles, 36);
    EXPECT_EQ(PixelsThatDiffer(*first, *Draw()), 0) << "drawn again from the GPU copy";

    // The new renderer is built first and the old one destroyed by the assignment, so the vertices
    // are back by the end of this statement.
    renderer = std::make_unique<Renderer>(renderWorld);
    const auto size = device->DrawableSize();
    // SetUp gave a viewport to the first renderer; this one needs its own.
    renderer->SetViewport({0, 0, float(size.width), float(size.height)});
    ASSERT_EQ(mesh->vertices.size(), made.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(mesh->vertices[i].position, made[i].position);
        // Positions return exactly, while colours may be off by half an 8-bit step, the most that
        // rounding to such a step can cost.
        EXPECT_NEAR(mesh->vertices[i].color.r, made[i].color.r, 0.5f / 255);
    }
    EXPECT_EQ(PixelsThatDiffer(*first, *Draw()), 0) << "a new renderer draws it whole";
}

}  // namespace
}  // namespace Engine
