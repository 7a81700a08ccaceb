#include "engine/assets/Model.h"

#include "AssetsTestSupport.h"
#include "engine/assets/ColorNames.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/RegisterAssetsComponents.h"
#include "engine/assets/Shapes.h"

namespace Engine::AssetsTest {
namespace {

using ModelTest = AssetsFixture;

const ModelPart* PartNamed(const Model& m, std::string_view name) {
    for (const auto& p : m.parts)
        if (p.name == name) return &p;
    return nullptr;
}

/// Six times the volume, from the mesh's triangles: positive when every face points out.
float MeshVolume(const Mesh& mesh) {
    Shapes::Triangles t;
    for (auto i : mesh.indices) t.push_back(mesh.vertices[i].position);
    return Shapes::SignedVolume(t);
}

TEST_F(ModelTest, EveryPrimitiveHasItsTriangleCountBoundsAndFacesOut) {
    ModelPtr model = Assets::LoadModel("Model/Shapes");
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(errors.empty()) << AllErrors();
    struct Case {
        const char* part;
        std::size_t triangles;
        Vector3 min, max;
    };
    const Case cases[] = {
        {"Ellipsoid", 48, {-2, -1, -1}, {2, 1, 1}},  // 8 around, 4 bands pole to pole
        {"Box", 12, {-1, -2, -3}, {1, 2, 3}},
        {"Bevel", 44, {-1, -1, -1}, {1, 1, 1}},  // 6 faces, 12 edge strips, 8 corners
        {"Round", 108, {-1, -1, -1}, {1, 1, 1}},
        {"Cylinder", 28, {-1, -2, -1}, {1, 2, 1}},
        {"Cone", 10, {-1, -2, -0.866f}, {1, 2, 0.866f}},  // 6 sides and a hexagonal base
        {"Lathe", 32, {-1, 0, -1}, {1, 3, 1}},            // point, ring, ring, point
        {"Extrude", 16, {0, 0, -0.25f}, {2, 2, 0.25f}},   // 5 corners, one of them reflex
        {"ExtrudeBevel", 36, {0, 0, -0.25f}, {2, 2, 0.25f}},
        {"Tube", 32, {-0.5f, -0.5f, -0.5f}, {1.2f, 3.2f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        const ModelPart* part = PartNamed(*model, c.part);
        ASSERT_NE(part, nullptr);
        ASSERT_NE(part->mesh, nullptr);
        const Mesh& mesh = *part->mesh;
        EXPECT_EQ(mesh.TriangleCount(), c.triangles);
        EXPECT_EQ(mesh.vertices.size(), c.triangles * 3);  // flat: corners are not shared
        EXPECT_GT(MeshVolume(mesh), 0);
        if (std::string_view(c.part) != "Tube") {
            for (int a = 0; a < 3; ++a) {
                EXPECT_NEAR(mesh.boundsMin[a], c.min[a], 1e-3f) << "axis " << a;
                EXPECT_NEAR(mesh.boundsMax[a], c.max[a], 1e-3f) << "axis " << a;
            }
        } else {
            for (int a = 0; a < 3; ++a) {
                EXPECT_GE(mesh.boundsMin[a], c.min[a]);
                EXPECT_LE(mesh.boundsMax[a], c.max[a]);
            }
        }
    }
    // Flat shading: a face's corners share the face's normal and colour.
    const Mesh& box = *PartNamed(*model, "Box")->mesh;
    for (std::size_t i = 0; i < box.indices.size(); i += 3) {
        const auto& v = box.vertices;
        EXPECT_EQ(v[box.indices[i]].normal, v[box.indices[i + 1]].normal);
        EXPECT_EQ(v[box.indices[i]].color, (Color{1, 0, 0, 1}));
    }
    EXPECT_NEAR(MeshVolume(box), 6 * 48.0f, 1e-2f);
    EXPECT_EQ(PartNamed(*model, "Cone")->mesh->vertices[0].color, *ParseColor("green"));  // the model's colour
}

TEST_F(ModelTest, RepeatMirrorMirroredPartsAndMaterials) {
    ModelPtr model = Assets::LoadModel("Model/Modifiers");
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(errors.empty()) << AllErrors();
    EXPECT_EQ(model->parts[0].name, "");  // the root part's shapes sit on the object itself
    EXPECT_EQ(model->parts[0].mesh->TriangleCount(), 12u);

    const Mesh& spikes = *PartNamed(*model, "Spikes")->mesh;
    EXPECT_EQ(spikes.TriangleCount(), 3u * 6u);  // three four-sided cones
    EXPECT_NEAR(spikes.boundsMin.x, -0.5f, 1e-4f);
    EXPECT_NEAR(spikes.boundsMax.x, 4.5f, 1e-4f);

    const Mesh& pair = *PartNamed(*model, "Pair")->mesh;
    EXPECT_EQ(pair.TriangleCount(), 24u);
    EXPECT_NEAR(pair.boundsMin.z, -3.5f, 1e-4f);
    EXPECT_NEAR(pair.boundsMax.z, 3.5f, 1e-4f);
    EXPECT_NEAR(MeshVolume(pair), 2 * 6.0f, 1e-3f);  // the mirrored copy faces out too

    // A mirrored part gets a twin named L <-> R, its pivot and its inner parts mirrored.
    const ModelPart* legL = PartNamed(*model, "LegL");
    const ModelPart* legR = PartNamed(*model, "LegR");
    ASSERT_TRUE(legL && legR);
    EXPECT_EQ(legL->localPosition, Vector3(0, 2, 2));
    EXPECT_EQ(legR->localPosition, Vector3(0, 2, -2));
    EXPECT_NEAR(legR->mesh->boundsMin.y, -2.0f, 1e-4f);  // the mesh is around its pivot
    EXPECT_NEAR(legR->mesh->boundsMax.y, 0.0f, 1e-4f);
    EXPECT_GT(MeshVolume(*legR->mesh), 0);
    const ModelPart* footR = PartNamed(*model, "FootR");
    ASSERT_NE(footR, nullptr);
    EXPECT_EQ(model->parts[std::size_t(footR->parent)].name, "LegR");
    EXPECT_EQ(footR->localPosition, Vector3(0, -2, -2 - -2));  // [0,0,-2] from the pivot [0,2,-2]

    const ModelPart* two = PartNamed(*model, "Two");
    EXPECT_EQ(two->mesh->SubmeshCount(), 2u);
    ASSERT_EQ(two->materials.size(), 2u);
    EXPECT_EQ(two->materials[0], Assets::LoadMaterial("Material/Glow"));
    EXPECT_EQ(two->materials[1], Assets::LoadMaterial("Material/Plain"));
    EXPECT_EQ(two->mesh->submeshStarts[1], 36u);
    // Texture coordinates: the part's default, a shape's own, and none at all.
    EXPECT_EQ(two->mesh->vertices.front().uv, Vector2(0.25f, 0.75f));
    EXPECT_EQ(two->mesh->vertices.back().uv, Vector2(0.75f, 0.25f));
    EXPECT_EQ(model->parts[0].mesh->vertices.front().uv, Vector2(0, 0));
    EXPECT_EQ(PartNamed(*model, "Joint")->mesh, nullptr);  // a pivot with no shapes
}

TEST_F(ModelTest, TheWrittenExampleLoadsCleanly) {
    ModelPtr model = Assets::LoadModel("Model/Example");
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(errors.empty()) << AllErrors();
    EXPECT_NE(PartNamed(*model, "FootR"), nullptr);
    EXPECT_LT(model->TriangleCount(), 1000u);
}

TEST_F(ModelTest, JitterIsDeterministicAndKeepsTheShapeClosed) {
    Shapes::Triangles a = Shapes::Ellipsoid(8), b = a, c = a;
    Shapes::Jitter(a, 0.1f, 4);
    Shapes::Jitter(b, 0.1f, 4);
    Shapes::Jitter(c, 0.1f, 5);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Corners that met still meet: count distinct corner positions before and after.
    auto distinct = [](const Shapes::Triangles& t) {
        std::vector<std::tuple<float, float, float>> p;
        for (auto v : t) p.emplace_back(std::round(v.x * 1e4f), std::round(v.y * 1e4f), std::round(v.z * 1e4f));
        std::sort(p.begin(), p.end());
        return std::unique(p.begin(), p.end()) - p.begin();
    };
    EXPECT_EQ(distinct(a), distinct(Shapes::Ellipsoid(8)));
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_LE(glm::length(a[i] - Shapes::Ellipsoid(8)[i]), 0.1f * 1.8f);
}

TEST_F(ModelTest, RecipeErrorsNameFileAndPlace) {
    EXPECT_NE(Assets::LoadModel("Model/Bad"), nullptr);
    const std::string file = Resources::FilePath("Model/Bad");
    EXPECT_TRUE(Logged({file, ": colour: unknown key"})) << AllErrors();
    EXPECT_TRUE(Logged({file, "parts[0].shapes[0].shape: unknown shape \"blob\""})) << AllErrors();
    EXPECT_TRUE(Logged({file, "parts[0].shapes[1].profile: unknown key"})) << AllErrors();
    EXPECT_TRUE(Logged({file, "parts[0].shapes[2].color: unknown colour \"blurple\""})) << AllErrors();
    EXPECT_TRUE(Logged({file, "parts[0].shapes[3].material: expected an index"})) << AllErrors();
    errors.clear();
    EXPECT_EQ(Assets::LoadModel("Model/Nowhere"), nullptr);
    EXPECT_TRUE(Logged({"Model/Nowhere"}));
}

/// Whether some face of the model points within 45 degrees of the side.
bool FacesToward(const Model& model, Vector3 side) {
    for (const auto& part : model.parts)
        for (std::size_t i = 0; part.mesh && i + 2 < part.mesh->indices.size(); i += 3) {
            const auto& v = part.mesh->vertices;
            const auto& ix = part.mesh->indices;
            const Vector3 a = v[ix[i]].position, b = v[ix[i + 1]].position, c = v[ix[i + 2]].position;
            if (glm::dot(glm::normalize(glm::cross(b - a, c - a)), side) > 0.7072f) return true;
        }
    return false;
}

TEST_F(ModelTest, HiddenSidesAndTheCoarseTwinLeaveOutFaces) {
    ModelPtr sign = Assets::LoadModel("Model/Sign");
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(Logged({Resources::FilePath("Model/Sign"), "hidden: expected sides such as"})) << AllErrors();
    EXPECT_EQ(sign->parts[0].mesh->TriangleCount(), 12u - 2 - 2) << "the box without its bottom and back";
    EXPECT_FALSE(FacesToward(*sign, {0, -1, 0}));
    EXPECT_FALSE(FacesToward(*sign, {0, 0, 1}));
    EXPECT_TRUE(FacesToward(*sign, {0, 0, -1}));
    const std::size_t ball = PartNamed(*sign, "Ball")->mesh->TriangleCount();
    EXPECT_LT(ball, 48u);

    // The twin for far away: the same parts, fewer facets, and the sides it is asked to leave out as well.
    ModelPtr far = ReadModelRecipe("Model/Sign", 4, {"+x"});
    ASSERT_NE(far, nullptr);
    ASSERT_EQ(far->parts.size(), sign->parts.size());
    EXPECT_EQ(far->parts[1].name, "Ball");
    EXPECT_EQ(far->parts[1].localPosition, sign->parts[1].localPosition);
    EXPECT_EQ(far->parts[0].mesh->TriangleCount(), 12u - 2 - 2 - 2);
    EXPECT_LT(far->parts[1].mesh->TriangleCount(), ball);
    EXPECT_FALSE(FacesToward(*far, {1, 0, 0}));
    EXPECT_EQ(Assets::LoadModel("Model/Sign"), sign) << "the cached model is the full one";
}

TEST_F(ModelTest, ModelComponentBuildsPartsThroughTheHookOnAwake) {
    std::vector<std::string> attached;
    SetAttachMesh([&](GameObject& o, MeshPtr mesh, std::vector<MaterialPtr> materials) {
        EXPECT_EQ(mesh->SubmeshCount(), materials.size());
        attached.push_back(o.Path());
    });
    GameObject* dino = Instantiate("Prefab/Dino");
    SetAttachMesh(nullptr);
    ASSERT_NE(dino, nullptr);
    EXPECT_TRUE(errors.empty()) << AllErrors();
    ASSERT_NE(dino->Find("LegR/FootR"), nullptr);
    EXPECT_EQ(dino->Find("LegR")->transform().localPosition(), Vector3(0, 2, -2));
    EXPECT_NE(dino->Find("Joint"), nullptr);
    EXPECT_EQ(attached.front(), "Dino");  // the root part's mesh is on the object itself
    EXPECT_EQ(attached.size(), 8u);       // every part with shapes; the joint has none

    // The model is held while an object uses it; once the objects go, the caches can let go.
    Assets::ReleaseUnused();
    EXPECT_EQ(Assets::CachedCounts().models, 1u);
    world.Destroy(dino);
    world.DestroyPending();
    Assets::ReleaseUnused();
    const auto counts = Assets::CachedCounts();
    EXPECT_EQ(counts.templates, 0u);
    EXPECT_EQ(counts.models, 0u);
    EXPECT_EQ(counts.materials, 0u);
    EXPECT_EQ(counts.textures, 0u);
}

TEST_F(ModelTest, MaterialsAndTexturesLoadByPath) {
    MaterialPtr glow = Assets::LoadMaterial("Material/Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(errors.empty()) << AllErrors();
    EXPECT_EQ(glow->tint, *ParseColor("orange"));
    EXPECT_EQ(glow->emission, *ParseColor("#ff8800"));
    EXPECT_EQ(glow->blend, BlendMode::Additive);
    EXPECT_EQ(glow->shading, ShadingMode::Unlit);
    EXPECT_FALSE(glow->castShadows);
    EXPECT_EQ(glow->GetColor(Material::PropertyId("_FoamColor")), *ParseColor("#00ff00"));  // a named colour
    ASSERT_NE(glow->texture, nullptr);
    EXPECT_EQ(glow->texture, Assets::LoadTexture("Texture/dot"));  // shared through the cache
    EXPECT_EQ(glow->texture->GetPixel(1, 1), (Color{1, 0, 0, 1}));
    TexturePtr svg = Assets::LoadTexture("Texture/leaf");  // no PNG: the SVG
    ASSERT_NE(svg, nullptr);
    EXPECT_EQ(svg->width(), 4);

    EXPECT_NE(Assets::LoadMaterial("Material/Bad"), nullptr);
    const std::string file = Resources::FilePath("Material/Bad");
    EXPECT_TRUE(Logged({file, "tint: unknown colour"})) << AllErrors();
    EXPECT_TRUE(Logged({file, "blend: expected one of"})) << AllErrors();
    EXPECT_TRUE(Logged({file, "shine: unknown key"})) << AllErrors();
    EXPECT_TRUE(Logged({file, "colors: expected an object"})) << AllErrors();
    EXPECT_EQ(Assets::LoadTexture("Texture/none"), nullptr);

    // Held textures and materials survive a collection; dropped ones go.
    glow.reset();
    Assets::ReleaseUnused();
    EXPECT_EQ(Assets::CachedCounts().textures, 1u);  // the SVG is still held here
    EXPECT_EQ(Assets::CachedCounts().materials, 0u);
    svg.reset();
    Assets::ReleaseUnused();
    EXPECT_EQ(Assets::CachedCounts().textures, 0u);
}

}  // namespace
}  // namespace Engine::AssetsTest
