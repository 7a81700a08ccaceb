/*
 * Loads render components from JSON, sorts a water grid by its shores and asks for a graphics
 * device that cannot be had, none of which needs a picture. Loader functions set on
 * RenderResources stand in for asset files, and a log count or a log sink shows which errors a bad
 * entry raises. The water tests compare the sorted triangles with the unsorted ones and measure
 * distances on their own. Loaders, log sink and environment variable are shared by the whole
 * process, so each test puts back what it changes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>

#include "TestMeshes.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/RenderResources.h"
#include "engine/render/Water.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

TEST(RenderComponents, SceneEntriesLoadMeshesSharedMaterialsAndSettings) {
    ComponentRegistry registry;
    RegisterRenderComponents(registry);
    for (const char* name :
         {"Camera", "MeshRenderer", "Light", "RenderSettings", "BlobShadow", "Water", "ParticleSystem"})
        EXPECT_TRUE(registry.Contains(name)) << name;

    int materialLoads = 0;
    // Any path but Model/rock yields null, which is how a loader says that a resource is missing.
    RenderResources::SetMeshLoader([](const std::string& path) -> MeshPtr {
        return path == "Model/rock" ? TestMeshes::Box({1, 1, 1}, {1, 1, 1, 1}) : nullptr;
    });
    RenderResources::SetMaterialLoader([&](const std::string& path) -> MaterialPtr {
        ++materialLoads;
        if (path == "Material/none") return nullptr;
        auto m = std::make_shared<Material>();
        m->name = path;
        return m;
    });

    World world;
    GameObject& a = world.CreateObject("A");
    GameObject& b = world.CreateObject("B");
    const auto entry = nlohmann::json::parse(R"({
        "mesh": "Model/rock",
        "materials": ["Material/ground", {"tint": "#ff0000", "blend": "Additive", "colors": {"_RimColor": "#00ff00"}}],
        "castShadows": false
    })");
    // The registry returns a component by name, so the cast holds only because this name creates a
    // MeshRenderer.
    auto* ra = static_cast<MeshRenderer*>(&a.AddComponent(registry.Create("MeshRenderer")));
    auto* rb = static_cast<MeshRenderer*>(&b.AddComponent(registry.Create("MeshRenderer")));
    Log::ResetCounts();
    ra->LoadFields(Fields(entry, "Prefab/rock.json", "components.MeshRenderer"));
    rb->LoadFields(Fields(entry, "Prefab/rock.json", "components.MeshRenderer"));
    EXPECT_EQ(Log::ErrorCount(), 0);
    ASSERT_TRUE(ra->mesh());
    ASSERT_EQ(ra->sharedMaterials().size(), 2u);
    EXPECT_EQ(ra->sharedMaterials()[0], rb->sharedMaterials()[0]) << "a material named by path is shared";
    // Both renderers name the same path, yet the loader ran once; the inline material never goes
    // through it.
    EXPECT_EQ(materialLoads, 1);
    EXPECT_NE(ra->sharedMaterials()[1], rb->sharedMaterials()[1]) << "inline materials are each their own";
    EXPECT_EQ(ra->sharedMaterials()[1]->blend, BlendMode::Additive);
    // A colour of six digits has no alpha, which then counts as 1.
    EXPECT_EQ(ra->sharedMaterials()[1]->GetColor(Material::PropertyId("_RimColor")), (Color{0, 1, 0, 1}));
    EXPECT_FALSE(ra->castShadows);

    // Missing resources and malformed entries are errors that name the place.
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) lines.emplace_back(text);
    });
    const auto bad = nlohmann::json::parse(
        R"({"mesh": "Model/none", "materials": [{"tint": "#ffffff", "glow": 1}, 3, "Material/none"]})");
    ra->LoadFields(Fields(bad, "Prefab/bad.json", "objects[0].components.MeshRenderer"));
    // The sink writes into a local vector, so it is taken out before that vector goes.
    Log::SetSink(nullptr);
    // Four faults, four lines, in the order of the entry: the mesh, the unknown key glow, the
    // number 3 and the missing material. One bad item does not stop the loading of those after it.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("Prefab/bad.json: objects[0].components.MeshRenderer.mesh: no such mesh: Model/none"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("Prefab/bad.json: objects[0].components.MeshRenderer.materials[0].glow"),
              std::string::npos);
    EXPECT_NE(lines[2].find("materials: expected a material"), std::string::npos);
    EXPECT_NE(lines[3].find("no such material: Material/none"), std::string::npos);

    const auto cam = nlohmann::json::parse(
        R"({"projection": "Orthographic", "clearFlags": "SolidColor", "cullingMask": [0, 3], "rect": [0, 0, 1, 0.5]})");
    Camera c;
    c.LoadFields(Fields(cam, "Scene/hub.json", "Camera"));
    EXPECT_EQ(c.projection, ProjectionType::Orthographic);
    EXPECT_EQ(c.clearFlags, ClearFlags::SolidColor);
    // Layers 0 and 3 set bits 0 and 3: 1 + 8 = 9.
    EXPECT_EQ(c.cullingMask, 0b1001u);
    EXPECT_EQ(c.rect, (Rect{0, 0, 1, 0.5f}));

    const auto sea = nlohmann::json::parse(R"({"shores": [[0, 0, 100, 20, 5], [1, 2]], "foamWidth": 9})");
    Water w;
    Log::ResetCounts();
    w.LoadFields(Fields(sea, "Scene/hub.json", "Water"));
    // The two-number shore is reported and left out. The first one stays, its third and fourth
    // numbers being the half size.
    EXPECT_EQ(Log::ErrorCount(), 1);
    ASSERT_EQ(w.shores.size(), 1u);
    EXPECT_EQ(w.shores[0].halfSize, Vector2(100, 20));
    Log::ResetCounts();
    // The material loader holds a reference to this test's counter and must not outlive it.
    RenderResources::SetMeshLoader(nullptr);
    RenderResources::SetMaterialLoader(nullptr);
}

TEST(RenderComponents, WaterGridFacesUpAndIsCapped) {
    auto grid = Water::BuildGrid({100, 50}, 10);
    // 100 / 10 by 50 / 10 gives 10 by 5 cells of two triangles, 100 in total.
    EXPECT_EQ(grid->TriangleCount(), 10u * 5 * 2);
    const auto& v = grid->vertices;
    const auto& i = grid->indices;
    // The cross product of two edges points to the side from which the corners run
    // counter-clockwise.
    const Vector3 n = glm::cross(v[i[1]].position - v[i[0]].position, v[i[2]].position - v[i[0]].position);
    EXPECT_GT(n.y, 0) << "front faces up (see Mesh::indices)";
    // The grid is centred on the origin, so its bounds are half the size.
    EXPECT_EQ(grid->boundsMax, Vector3(50, 0, 25));
    // Cells of 1 would need a million per side; the count stops at 200 per side, or 80,000
    // triangles.
    EXPECT_EQ(Water::BuildGrid({1e6f, 1e6f}, 1)->TriangleCount(), 200u * 200 * 2);
}

// The distance from a local point to a shoreline, as the water's foam measures it.
float ShoreDistance(Vector2 p, const WaterShore& s) {
    // Folding the point into one quadrant leaves one corner to measure. q is how far the point
    // lies past the half size on each axis, negative when inside.
    const Vector2 q = glm::abs(p - s.center) - s.halfSize;
    // Distance outside, plus the negative depth inside, less the rounding radius. For centre (120,
    // -10), half size (40, 5) and radius 3, the point (170, -10) has q = (10, -5), so 10 + 0 - 3 =
    // 7.
    return glm::length(glm::max(q, Vector2{0, 0})) + std::min(std::max(q.x, q.y), 0.0f) - s.radius;
}

TEST(RenderComponents, WaterPatchesKeepEveryTriangleAndEachShoreThatReachesIt) {
    // The sort rearranges the indices in place, so it gets a mesh of its own, and the old order is
    // kept for comparison.
    auto grid = std::make_shared<Mesh>(*Water::BuildGrid({400, 100}, 25));
    const auto before = grid->indices;
    // A round islet on the left, a long coast on the right, and one out of every patch's reach.
    const std::vector<WaterShore> shores{{{-150, 0}, {0, 0}, 10}, {{120, -10}, {40, 5}, 3}, {{900, 0}, {0, 0}, 5}};
    const float reach = 30;
    const auto patches = Water::SortByShores(*grid, shores, reach, 2);

    // The same triangles, each once, in patches that follow one another.
    auto triangles = [](const std::vector<std::uint32_t>& i) {
        // A multiset also notices a triangle that is lost while another appears twice. The corners
        // keep their order, so a flipped winding shows as well.
        std::multiset<std::array<std::uint32_t, 3>> t;
        for (std::size_t k = 0; k < i.size(); k += 3) t.insert({i[k], i[k + 1], i[k + 2]});
        return t;
    };
    EXPECT_EQ(triangles(grid->indices), triangles(before));
    ASSERT_FALSE(patches.empty());
    EXPECT_EQ(patches[0].shores, 0u) << "open water first";
    std::uint32_t next = 0;
    for (const WaterPatch& p : patches) {
        // Each patch starts where the last one ended; with the sum checked after the loop, no
        // index is skipped or drawn twice.
        EXPECT_EQ(p.first, next);
        next += p.count;
    }
    EXPECT_EQ(next, grid->indices.size());

    // Every point of a triangle that lies within reach of a shore is drawn with that shore, and open water
    // lies beyond reach of all of them. Points: the corners, the middles of the edges and the centre.
    std::uint32_t seen = 0;
    for (const WaterPatch& p : patches) {
        seen |= p.shores;
        for (std::uint32_t k = p.first; k < p.first + p.count; k += 3) {
            Vector2 c[3];
            for (int j = 0; j < 3; ++j) {
                const Vector3 v = grid->vertices[grid->indices[k + std::uint32_t(j)]].position;
                c[j] = {v.x, v.z};
                // The bounds must hold each corner and also reach from -2 to 2 in height, the 2
                // being the last argument given to the sort.
                EXPECT_TRUE(p.bounds.min().y <= -2 && p.bounds.max().y >= 2 && v.x >= p.bounds.min().x &&
                            v.x <= p.bounds.max().x && v.z >= p.bounds.min().z && v.z <= p.bounds.max().z);
            }
            const Vector2 points[] = {c[0],
                                      c[1],
                                      c[2],
                                      (c[0] + c[1]) / 2.0f,
                                      (c[1] + c[2]) / 2.0f,
                                      (c[0] + c[2]) / 2.0f,
                                      (c[0] + c[1] + c[2]) / 3.0f};
            for (std::size_t i = 0; i < shores.size(); ++i)
                for (Vector2 q : points) {
                    if (ShoreDistance(q, shores[i]) < reach) {
                        // The check goes one way. A patch may list a shore that is slightly too
                        // far, but one that is missing within reach would leave a gap in the foam.
                        EXPECT_TRUE(p.shores & (1u << i)) << "shore " << i << " missed at " << q.x << "," << q.y;
                    }
                }
        }
    }
    EXPECT_EQ(seen, 0b011u) << "the far shore reaches nothing; the others reach some water";
}

TEST(GraphicsDevice, NoDisplayIsAnErrorThatSaysWhatToDo) {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    // setenv may invalidate the pointer from getenv, so the text is copied first; afterwards the
    // pointer only tells whether the variable was set.
    const std::string saved = old ? old : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    auto created = GraphicsDevice::Create(100, 100, false, "x");
    // Restored before the checks, so that a failure leaves nothing behind for later tests. A
    // variable that was unset is removed again, since an empty one is not the same.
    if (old)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    EXPECT_FALSE(created);
    // The message has to fit on one log line and name a setting that works without a display.
    EXPECT_EQ(created.error.find('\n'), std::string::npos);
    EXPECT_NE(created.error.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << created.error;
}

}  // namespace
}  // namespace Engine
