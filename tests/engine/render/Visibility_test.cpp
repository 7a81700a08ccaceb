/*
 * Steps a world without drawing it and checks which renderers count as visible, how the camera
 * maps between pixels and world space, and when real shadows are on. The fixture registers the
 * RenderWorld as a system of the frame loop's Animate phase, so the culling test changes objects
 * or the camera, runs a frame and then asks the renderers. The shadow test runs no frames and
 * reads the RenderWorld directly.
 */
#include <gtest/gtest.h>

#include "TestMeshes.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RealShadows.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// No window and no renderer: visibility and camera maths are play, not drawing.
struct VisibilityFixture : ::testing::Test {
    World world;
    // The loop and its systems refer to members of this struct, so world has to be declared before
    // loop.
    FrameLoop loop{world};
    RenderWorld renderWorld;
    Camera* camera = nullptr;

    void SetUp() override {
        Time::Reset();
        loop.AddSystem(FramePhase::Animate, renderWorld);
        GameObject& cam = world.CreateObject("Camera");
        cam.transform().SetPosition({0, 10, 0});
        camera = &cam.AddComponent<Camera>();  // looks along +z
    }
    void Frame() {
        Input::FrameInput in;
        // A portrait picture of 540 by 960 pixels; the centre pixel (270, 480) and the aspect
        // checks below rest on it.
        in.screenSize = {540, 960};
        loop.RunFrame(1.0f / 60, 0, in, false);
    }
    MeshRenderer& Box(Vector3 at, int layer = 0) {
        GameObject& o = world.CreateObject("Box");
        o.SetLayer(layer);
        o.transform().SetPosition(at);
        auto& r = o.AddComponent<MeshRenderer>();
        r.SetMesh(TestMeshes::Box({2, 2, 2}, {1, 1, 1, 1}));
        return r;
    }
};

TEST_F(VisibilityFixture, CulledByFrustumMaskAndStateWithoutDrawing) {
    MeshRenderer& ahead = Box({0, 10, 100});
    MeshRenderer& behind = Box({0, 10, -100});
    MeshRenderer& farBeyond = Box({0, 10, 5000});
    // 400 to the side at a depth of 100 is about 76 degrees off the view axis, well outside a
    // portrait view.
    MeshRenderer& wideLeft = Box({-400, 10, 100});
    // This box is the same size as the one ahead and lies just behind it, so its being visible
    // also shows that a covered object is not culled.
    MeshRenderer& otherLayer = Box({0, 10, 101}, 5);
    MeshRenderer& hiddenLayer = Box({0, 10, 120}, 6);
    camera->cullingMask = ~(1u << 6);
    Frame();
    EXPECT_TRUE(ahead.IsVisible());
    EXPECT_FALSE(behind.IsVisible());
    EXPECT_FALSE(farBeyond.IsVisible()) << "beyond the far plane";
    EXPECT_FALSE(wideLeft.IsVisible());
    EXPECT_TRUE(otherLayer.IsVisible());
    EXPECT_FALSE(hiddenLayer.IsVisible()) << "its layer is masked out";

    // Moving it into view shows it the next frame; switching the camera off hides everything.
    behind.transform().SetPosition({0, 10, 50});
    Frame();
    EXPECT_TRUE(behind.IsVisible());
    // No frame runs before the next check: IsVisible has to follow the object's active state at
    // once, not the last culling result.
    ahead.gameObject().SetActive(false);
    EXPECT_FALSE(ahead.IsVisible());
    camera->SetEnabled(false);
    Frame();
    EXPECT_FALSE(behind.IsVisible());
}

TEST_F(VisibilityFixture, ScreenPointsAndRays) {
    camera->transform().SetPosition({5, 30, -20});
    camera->transform().LookAt({5, 0, 60});
    Frame();
    const Ray centre = camera->ScreenPointToRay({270, 480});
    EXPECT_NEAR(glm::length(centre.direction), 1, 1e-5f);
    EXPECT_NEAR(glm::dot(centre.direction, camera->transform().forward()), 1, 1e-5f);
    // A ray starts on the near plane, not at the camera, so through the centre pixel the two are
    // nearClipPlane apart.
    EXPECT_NEAR(glm::distance(centre.origin, Vector3(5, 30, -20)), camera->nearClipPlane, 0.05f);

    // A world point maps to a pixel whose ray passes through it.
    for (Vector3 p : {Vector3{5, 0, 60}, Vector3{-20, 4, 80}, Vector3{30, 12, 40}}) {
        const Vector3 s = camera->WorldToScreenPoint(p);
        // The z of a screen point is the depth along the view axis, not the distance. For (5, 0,
        // 60) both are sqrt(30² + 80²), about 85.4; the other two points lie off the axis and tell
        // them apart.
        EXPECT_NEAR(s.z, glm::dot(p - Vector3(5, 30, -20), camera->transform().forward()), 1e-3f);
        const Ray r = camera->ScreenPointToRay({s.x, s.y});
        const Vector3 toP = p - r.origin;
        // With a unit direction this quotient is the sine of the angle between the ray and the
        // line to p, so the tolerance does not grow with distance.
        EXPECT_NEAR(glm::length(glm::cross(r.direction, toP)) / glm::length(toP), 0, 1e-4f);
    }
    const Vector3 right = camera->WorldToScreenPoint(
        camera->transform().position() + camera->transform().forward() * 50.0f + camera->transform().right() * 10.0f);
    EXPECT_GT(right.x, 270) << "the camera's right is the screen's right";

    // A camera drawing into the top half of the picture maps into that half.
    camera->rect = {0, 0.5f, 1, 0.5f};
    // Screen y counts upwards: the half covers y 480 to 960, and the point looked at falls on its
    // centre, about 720.
    const Vector3 inTop = camera->WorldToScreenPoint({5, 0, 60});
    EXPECT_GT(inTop.y, 480);
    EXPECT_NEAR(camera->Aspect(), 540.0f / 480.0f, 1e-5f);

    camera->projection = ProjectionType::Orthographic;
    const Ray a = camera->ScreenPointToRay({100, 600}), b = camera->ScreenPointToRay({400, 900});
    EXPECT_NEAR(glm::dot(a.direction, b.direction), 1, 1e-5f) << "orthographic rays are parallel";
}

TEST_F(VisibilityFixture, RealShadowsHoldWhileTheirObjectIsOn) {
    EXPECT_FALSE(renderWorld.HighQuality());
    GameObject& switcher = world.CreateObject("Shadow");
    switcher.AddComponent<RealShadows>();
    EXPECT_TRUE(renderWorld.HighQuality());
    switcher.SetActive(false);
    EXPECT_FALSE(renderWorld.HighQuality()) << "low quality switches the object off: blob shadows again";
    switcher.SetActive(true);
    world.Destroy(&switcher);
    // Destroy only queues the object; this carries the removal out without running a frame.
    world.DestroyPending();
    EXPECT_FALSE(renderWorld.HighQuality()) << "a scene that goes takes its real shadows with it";
}

}  // namespace
}  // namespace Engine
