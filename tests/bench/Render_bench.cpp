// Drawing a course's worth of objects on the software rasteriser: about 1,000 renderers of 20 meshes and 10
// materials along a strip, seen by a run camera at 540x960. Run with SDL_VIDEODRIVER=offscreen.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "../engine/render/TestMeshes.h"
#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// The scene both benchmarks share. Its seed is fixed, so they measure the same objects in the same
// places.
struct Course {
    World world;
    RenderWorld renderWorld;
    std::vector<MeshPtr> meshes;
    std::vector<MaterialPtr> materials;

    Course() {
        // Sets the screen size by hand, because BM_VisibilityOnly creates no device or window. It
        // matches the 540x960 that BM_RenderCourse asks for.
        Input::FrameInput in;
        in.screenSize = {540, 960};
        Input::BeginFrame(in);
        // The draws below sit in braced lists, which C++ evaluates left to right, so the same seed
        // gives the same scene with any compiler.
        Random::Stream r(11);
        for (int i = 0; i < 20; ++i)
            meshes.push_back(TestMeshes::Box({r.Range(1, 6), r.Range(1, 8), r.Range(1, 6)}, {1, 1, 1, 1}));
        for (int i = 0; i < 10; ++i) {
            auto m = std::make_shared<Material>();
            m->tint = {r.Value(), r.Value(), r.Value(), 1};
            materials.push_back(m);
        }
        for (int i = 0; i < 1000; ++i) {
            GameObject& o = world.CreateObject("Thing");
            o.transform().SetPosition({r.Range(-100, 3000), r.Range(0, 10), r.Range(-25, 25)});
            o.transform().SetEulerAngles({0, r.Range(0, 360), 0});
            auto& mr = o.AddComponent<MeshRenderer>();
            // With 20 meshes and 10 materials a mesh always meets the same material: mesh 13 takes
            // material 3. That leaves 20 distinct pairs among the 1,000 objects.
            mr.SetMesh(meshes[std::size_t(i) % meshes.size()]);
            mr.SetSharedMaterials({materials[std::size_t(i) % materials.size()]});
            if (i % 4 == 0) o.AddComponent<BlobShadow>();
        }
        GameObject& cam = world.CreateObject("Camera");
        cam.transform().SetPosition({-60, 50, 0});
        cam.transform().LookAt({60, 0, 0});
        // The strip runs to x = 3000, so its far end lies beyond this plane and is there to be
        // culled.
        cam.AddComponent<Camera>().farClipPlane = 2500;
    }
};

void BM_RenderCourse(benchmark::State& state) {
    // Declared before the course and the renderer, so it is destroyed after them.
    auto created = GraphicsDevice::Create(540, 960, false, "bench");
    if (!created) {
        state.SkipWithError(created.error.c_str());
        return;
    }
    Course course;
    Renderer renderer(course.renderWorld);
    course.renderWorld.SetHighQuality(state.range(0) != 0);
    for (auto _ : state) {
        renderer.Render();
        // Waits for the drawing to finish. Without it an iteration could end with commands still
        // queued, and the time would miss their cost.
        glFinish();
    }
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["triangles"] = renderer.stats().triangles;
    state.counters["visible"] = renderer.stats().visibleRenderers;
}
BENCHMARK(BM_RenderCourse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Times the visibility pass alone. Nothing moves between iterations, so each one repeats the same
// work.
void BM_VisibilityOnly(benchmark::State& state) {
    Course course;
    for (auto _ : state) course.renderWorld.ComputeVisibility();
}
BENCHMARK(BM_VisibilityOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
