/*
 * Turns a JSON recipe into a Model and builds game objects from one. ReadModelRecipe resolves the
 * materials, then RecipeReader walks the nested parts and gathers coloured triangles in model
 * space into a PartGeometry tree. Flatten turns that tree into a list with parents first, and
 * MakeMesh moves each part's triangles to its pivot and gives them flat normals. BuildModel walks
 * the list and hands meshes to the function set by SetAttachMesh. Most recipe errors are logged
 * and reading goes on with a fallback.
 */
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/assets/ColorNames.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Model.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Shapes.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr int kDefaultSegments = 8;
constexpr int kMaxSegments = 64;

// The corner order carries the facing: DropFacing and MakeMesh both take the normal from (b - a) x
// (c - a), so reversing two corners turns the face over.
struct Face {
    Vector3 a, b, c;
    Color color;
    Vector2 uv;
};

/// A part while the recipe is read: faces in model space, by material index.
struct PartGeometry {
    std::string name;
    Vector3 pivot{0, 0, 0};  ///< model space
    // The map is ordered, so submeshes come out by rising material index. Faces stay in model
    // space until MakeMesh, which lets mirroring and hiding treat nested parts without combining
    // pivots.
    std::map<int, std::vector<Face>> faces;
    std::vector<PartGeometry> children;
};

/// What shapes inherit from the part or model around them.
struct Defaults {
    Color color{1, 1, 1, 1};
    Vector2 uv{0, 0};  ///< where every corner samples the material's texture (a palette cell)
    int material = 0;
    int segments = kDefaultSegments;
};

// Empty until SetAttachMesh is called; BuildModel tests for that before using it.
AttachMesh& Attacher() {
    static AttachMesh attach;
    return attach;
}

// Has to run after the last read of an entry, since a key read later would already have been
// reported as unknown.
void ReportUnread(const Fields& f) {
    for (const std::string& key : f.UnreadKeys()) f.Error(key, "unknown key");
}

// Strings go through ParseColor, so names work here as well as hex. On an unknown name out keeps
// the inherited colour.
void ReadColor(const Fields& f, std::string_view key, Color& out) {
    const nlohmann::json& v = f.Raw(key);
    if (v.is_null()) return;
    if (v.is_string()) {
        if (auto c = ParseColor(v.get<std::string>()))
            out = *c;
        else
            f.Error(key, "unknown colour \"" + v.get<std::string>() + "\": a name such as \"green\" or \"#rrggbb\"");
        return;
    }
    Fields wrapper(f.json(), f.file(), f.place());  // arrays: the shared reader gives the message
    wrapper.Read(key, out);
}

void ReadScale(const Fields& f, Vector3& out) {
    const nlohmann::json& v = f.Raw("scale");
    if (v.is_null()) return;
    if (v.is_number()) {
        // A single number scales the three axes alike: 2 becomes (2, 2, 2).
        out = Vector3(v.get<float>());
        return;
    }
    Fields wrapper(f.json(), f.file(), f.place());
    if (!wrapper.Read("scale", out)) f.Error("scale", "expected [x, y, z] or a number");
}

void ReadSegments(const Fields& f, int& out) {
    // An out-of-range count is logged and then clamped, so reading goes on: 2 becomes 3, the
    // fewest sides a ring can have, and 100 becomes 64.
    if (f.Read("segments", out) && (out < 3 || out > kMaxSegments)) {
        f.Error("segments", fmt::format("expected 3 to {}", kMaxSegments));
        out = std::clamp(out, 3, kMaxSegments);
    }
}

/// Axes named by "x", "y", "z" or a list of them.
std::vector<int> ReadAxes(const Fields& f, std::string_view key) {
    std::vector<int> axes;
    const nlohmann::json& v = f.Raw(key);
    if (v.is_null()) return axes;
    std::vector<std::string> names;
    if (v.is_string())
        names.push_back(v.get<std::string>());
    else if (v.is_array() && std::all_of(v.begin(), v.end(), [](const auto& e) { return e.is_string(); }))
        for (const auto& e : v) names.push_back(e.template get<std::string>());
    else
        f.Error(key, "expected \"x\", \"y\", \"z\" or a list of them");
    for (const auto& n : names) {
        // The letters are consecutive, so the subtraction gives 0, 1 or 2, which later indexes
        // vectors and matrices. A wrong name is logged and skipped, and the others still count.
        if (n == "x" || n == "y" || n == "z")
            axes.push_back(n[0] - 'x');
        else
            f.Error(key, "expected \"x\", \"y\" or \"z\", not \"" + n + "\"");
    }
    return axes;
}

// The identity with one diagonal entry negated: axis 0 takes (2, 1, 0) to (-2, 1, 0).
Matrix4 Reflection(int axis) {
    Matrix4 m(1.0f);
    m[axis][axis] = -1;
    return m;
}

// All or nothing: one malformed point empties the result, so a shape is not made from half a list.
// A missing key is an error too, as the shapes that call this cannot do without the points.
std::vector<Vector2> ReadPoints2(const Fields& f, std::string_view key) {
    std::vector<Vector2> out;
    const nlohmann::json& v = f.Raw(key);
    bool ok = v.is_array();
    if (ok)
        for (const auto& p : v) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
                ok = false;
                break;
            }
            out.push_back({p[0].get<float>(), p[1].get<float>()});
        }
    if (!ok) {
        f.Error(key, v.is_null() ? "missing: a list of [a, b] points" : "expected a list of [a, b] points");
        out.clear();
    }
    return out;
}

std::vector<Vector3> ReadPoints3(const Fields& f, std::string_view key) {
    std::vector<Vector3> out;
    const nlohmann::json& v = f.Raw(key);
    bool ok = v.is_array();
    if (ok)
        for (const auto& p : v) {
            if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number()) {
                ok = false;
                break;
            }
            out.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
        }
    if (!ok) {
        f.Error(key, v.is_null() ? "missing: a list of [x, y, z] points" : "expected a list of [x, y, z] points");
        out.clear();
    }
    return out;
}

enum class ShapeKind { Ellipsoid, Box, Cylinder, Cone, Lathe, Extrude, Tube };
struct ShapeName {
    std::string_view name;
    ShapeKind kind;
};
// Two names may share a kind, as "sphere" and "ellipsoid" do. A new kind needs a row here, a case
// in ReadShape's switch and a mention in its two messages.
constexpr ShapeName kShapeNames[] = {
    {"ellipsoid", ShapeKind::Ellipsoid}, {"sphere", ShapeKind::Ellipsoid}, {"box", ShapeKind::Box},
    {"cylinder", ShapeKind::Cylinder},   {"cone", ShapeKind::Cone},        {"lathe", ShapeKind::Lathe},
    {"extrude", ShapeKind::Extrude},     {"tube", ShapeKind::Tube},
};

// A sign and an axis letter become a unit vector: "-y" gives (0, -1, 0). Other text gives an empty
// result, which DropHidden reports.
std::optional<Vector3> ParseSide(std::string_view name) {
    if (name.size() != 2 || (name[0] != '+' && name[0] != '-') || name[1] < 'x' || name[1] > 'z') return {};
    Vector3 side{0, 0, 0};
    side[name[1] - 'x'] = name[0] == '+' ? 1.0f : -1.0f;
    return side;
}

/// Leaves out every face that points within 45 degrees of one of the sides.
void DropFacing(const std::vector<Vector3>& sides, PartGeometry& g) {
    constexpr float kCos45 = 0.7071f;
    for (auto& entry : g.faces)
        std::erase_if(entry.second, [&](const Face& face) {
            // The normal is not unit length, so the limit is scaled by its length instead. A
            // normal of (0, -2, 0) against "-y" gives 2, above 1.41, and the face goes. Faces
            // without area have no direction and are kept.
            const Vector3 n = glm::cross(face.b - face.a, face.c - face.a);
            const float length = glm::length(n);
            return length > 0 && std::any_of(sides.begin(), sides.end(),
                                             [&](Vector3 side) { return glm::dot(n, side) > kCos45 * length; });
        });
    // The faces of nested parts are in model space as well, so the same sides apply unchanged.
    for (auto& child : g.children) DropFacing(sides, child);
}

// Holds what stays fixed while one recipe is read; what changes from part to part travels as
// Defaults, passed down by reference and copied before it is altered.
class RecipeReader {
public:
    // The cap is raised to at least 3, so that limiting the segments cannot ask for a ring of
    // fewer than three sides.
    RecipeReader(std::size_t materialCount, int maxSegments, std::vector<std::string> hidden)
        : m_materialCount(materialCount), m_maxSegments(std::max(3, maxSegments)), m_hidden(std::move(hidden)) {}

    // Makes the shape's triangles, places them, applies repeat, jitter and mirror in that order,
    // and adds the result to the part under its material. An unknown or missing shape adds
    // nothing.
    void ReadShape(const Fields& f, const Defaults& inherited, PartGeometry& part) const {
        Defaults d = inherited;
        ReadColor(f, "color", d.color);
        f.Read("uv", d.uv);
        ReadMaterial(f, d.material);
        ReadSegments(f, d.segments);
        // Applied after the recipe's own check, so a valid count above the cap is lowered without
        // an error: 32 under a cap of 6 becomes 6.
        d.segments = std::min(d.segments, m_maxSegments);
        Vector3 position{0, 0, 0}, scale{1, 1, 1};
        Quaternion rotation{1, 0, 0, 0};
        f.Read("position", position);
        f.Read("rotation", rotation);
        ReadScale(f, scale);

        std::string kindName;
        if (!f.Read("shape", kindName)) {
            // Read has already logged a value of the wrong type, so this message is kept for a key
            // that is absent.
            if (!f.Has("shape"))
                f.Error("shape", "missing: one of ellipsoid, box, cylinder, cone, lathe, extrude, tube");
            ReportUnread(f);
            return;
        }
        const auto* kind = std::find_if(std::begin(kShapeNames), std::end(kShapeNames),
                                        [&](const ShapeName& s) { return s.name == kindName; });
        if (kind == std::end(kShapeNames)) {
            f.Error("shape",
                    "unknown shape \"" + kindName + "\": one of ellipsoid, box, cylinder, cone, lathe, extrude, tube");
            ReportUnread(f);
            return;
        }

        Shapes::Triangles t;
        bool scaled = true;  // whether scale still has to be applied after the shape is made
        switch (kind->kind) {
            case ShapeKind::Ellipsoid:
                t = Shapes::Ellipsoid(d.segments);
                break;
            case ShapeKind::Box: {
                float bevel = 0, round = 0;
                f.Read("bevel", bevel);
                f.Read("round", round);
                if (bevel > 0 && round > 0) f.Error("round", "a box is bevelled or rounded, not both");
                // The box takes its size directly, so scaling is skipped below. A quarter of the
                // segments goes to the last argument, at least 1: 8 gives 2, and 3 gives 1.
                t = Shapes::Box(scale, bevel, round, std::max(1, d.segments / 4));
                scaled = false;  // bevels and roundings keep their size in units
                break;
            }
            case ShapeKind::Cylinder:
            case ShapeKind::Cone: {
                // A cone is a cylinder whose top defaults to 0; the recipe can still set either
                // end, and negative values are raised to 0.
                float top = kind->kind == ShapeKind::Cone ? 0.0f : 1.0f, bottom = 1;
                f.Read("top", top);
                f.Read("bottom", bottom);
                t = Shapes::Cylinder(d.segments, std::max(top, 0.0f), std::max(bottom, 0.0f));
                break;
            }
            case ShapeKind::Lathe: {
                auto profile = ReadPoints2(f, "profile");
                // Testing for an empty list first avoids a second message when ReadPoints2 has
                // already refused the profile.
                if (!profile.empty() && profile.size() < 2) f.Error("profile", "needs at least two points");
                t = Shapes::Lathe(profile, d.segments);
                break;
            }
            case ShapeKind::Extrude: {
                auto outline = ReadPoints2(f, "outline");
                if (!outline.empty() && outline.size() < 3) f.Error("outline", "needs at least three points");
                float depth = 1, bevel = 0;
                f.Read("depth", depth);
                f.Read("bevel", bevel);
                t = Shapes::Extrude(outline, depth, bevel);
                break;
            }
            case ShapeKind::Tube: {
                auto spine = ReadPoints3(f, "spine");
                if (!spine.empty() && spine.size() < 2) f.Error("spine", "needs at least two points");
                std::vector<float> radii{0.5f};
                // A plain number is tested for first, because the list overload of Read would log
                // it as an error. With no radii given, the single 0.5 stands.
                if (f.Raw("radii").is_number()) {
                    radii = {f.Raw("radii").get<float>()};
                } else if (f.Read("radii", radii)) {
                    if (radii.size() != spine.size() && radii.size() != 1)
                        f.Error("radii", fmt::format("expected one radius or one per spine point ({})", spine.size()));
                    if (radii.empty()) radii = {0.5f};
                }
                t = Shapes::Tube(spine, radii, d.segments);
                break;
            }
        }
        // Applied right to left: scale, then rotation, then position. With scale 2, a quarter turn
        // about z and position (5, 0, 0), the corner (1, 0, 0) goes to (2, 0, 0), then (0, 2, 0),
        // then (5, 2, 0).
        Matrix4 m = glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(rotation);
        if (scaled) m = m * glm::scale(Matrix4(1.0f), scale);
        Shapes::Transform(t, m);

        // Jitter follows repeat, so it works on the copies together, and mirror comes last, so the
        // reflected half matches the jittered one exactly.
        ReadRepeat(f, position, t);
        const Fields jitter = f.Child("jitter");
        if (f.Has("jitter")) {
            float amount = 0;
            int seed = 0;
            if (!jitter.Read("amount", amount)) jitter.Error("amount", "missing: how far corners move, in units");
            jitter.Read("seed", seed);
            ReportUnread(jitter);
            Shapes::Jitter(t, amount, unsigned(seed));
        }
        // Each axis doubles what is there so far, earlier reflections included: 10 triangles
        // mirrored in "x" and "z" become 20, then 40.
        for (int axis : ReadAxes(f, "mirror")) {
            Shapes::Triangles copy = t;
            Shapes::Transform(copy, Reflection(axis));
            t.insert(t.end(), copy.begin(), copy.end());
        }
        ReportUnread(f);

        // Faces of shapes that share a material gather in one list, and so in one submesh. An
        // entry left empty here is skipped by MakeMesh.
        auto& faces = part.faces[d.material];
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) faces.push_back({t[i], t[i + 1], t[i + 2], d.color, d.uv});
    }

    // Settings read here become the defaults of the part's shapes and nested parts. The root has
    // no name or pivot of its own: it stays at the model's origin.
    void ReadPart(const Fields& f, const Defaults& inherited, PartGeometry& part, bool root) const {
        Defaults d = inherited;
        ReadColor(f, "color", d.color);
        f.Read("uv", d.uv);
        ReadMaterial(f, d.material);
        ReadSegments(f, d.segments);
        if (!root) {
            if (!f.Read("name", part.name) || part.name.empty()) f.Error("name", "missing: every part has a name");
            f.Read("pivot", part.pivot);
        }
        for (const Fields& shape : f.Children("shapes")) ReadShape(shape, d, part);
        for (const Fields& child : f.Children("parts")) {
            PartGeometry geometry;
            // The nested ReadPart ends by reporting unread keys, but the mirror keys are read only
            // after it returns. Marking them now keeps them from being reported as unknown.
            child.Consume("mirror");
            child.Consume("mirrorName");
            ReadPart(child, d, geometry, false);
            // A mirrored part gets a twin across the plane: the right leg from the left.
            const std::vector<int> axes = ReadAxes(child, "mirror");
            std::string twinName;
            child.Read("mirrorName", twinName);
            part.children.push_back(geometry);
            // Each twin starts from the unmirrored part, so two axes give two twins and three
            // parts in total, unlike a shape's mirror, where the copies multiply.
            for (int axis : axes) {
                PartGeometry twin = geometry;
                Mirror(twin, axis, twinName, child);
                part.children.push_back(std::move(twin));
            }
        }
        // Done once, at the root, when the mirrored twins exist, so each face is judged by its
        // final direction. It must precede ReportUnread because it reads "hidden".
        if (root) {
            f.Consume("materials");
            DropHidden(f, part);
        }
        ReportUnread(f);
    }

private:
    /// "hidden": the sides no camera ever sees ("-y" for the undersides of a model that is always seen from
    /// above), and those the reader was asked to leave out too.
    void DropHidden(const Fields& f, PartGeometry& root) const {
        std::vector<std::string> names = m_hidden;
        std::vector<std::string> own;
        if (f.Read("hidden", own)) names.insert(names.end(), own.begin(), own.end());
        std::vector<Vector3> sides;
        for (const std::string& n : names) {
            if (auto side = ParseSide(n))
                sides.push_back(*side);
            else
                f.Error("hidden", "expected sides such as \"-y\" or \"+z\", not \"" + n + "\"");
        }
        if (!sides.empty()) DropFacing(sides, root);
    }

    // Reads into a local, so an index out of range leaves the inherited one in place. MakeMesh
    // indexes the materials without a check and relies on this. A model that lists no materials
    // still accepts 0, the default material.
    void ReadMaterial(const Fields& f, int& out) const {
        int index = out;
        if (!f.Read("material", index)) return;
        const std::size_t count = std::max<std::size_t>(m_materialCount, 1);
        if (index < 0 || std::size_t(index) >= count)
            f.Error("material", fmt::format("expected an index into the model's materials, 0 to {}", count - 1));
        else
            out = index;
    }

    // The pivot defaults to the shape's own position, so copies turn about the shape unless the
    // recipe names another point.
    static void ReadRepeat(const Fields& f, Vector3 position, Shapes::Triangles& t) {
        if (!f.Has("repeat")) return;
        const Fields r = f.Child("repeat");
        int count = 1;
        Vector3 offset{0, 0, 0}, pivot = position;
        Quaternion rotation{1, 0, 0, 0};
        float scale = 1;
        if (!r.Read("count", count) || count < 1) r.Error("count", "expected the number of copies, 1 or more");
        r.Read("offset", offset);
        r.Read("rotation", rotation);
        r.Read("pivot", pivot);
        r.Read("scale", scale);
        ReportUnread(r);
        // Each copy is the one before it turned about the pivot, scaled there, then moved by the offset.
        const Matrix4 step = glm::translate(Matrix4(1.0f), offset + pivot) * glm::mat4_cast(rotation) *
                             glm::scale(Matrix4(1.0f), Vector3(scale)) * glm::translate(Matrix4(1.0f), -pivot);
        const Shapes::Triangles first = t;
        Shapes::Triangles copy = first;
        // The count includes the first shape, so 3 adds two copies, and 1 or less adds none.
        for (int i = 1; i < count; ++i) {
            Shapes::Transform(copy, step);
            t.insert(t.end(), copy.begin(), copy.end());
        }
    }

    // Swaps a final L and R: "LegL" gives "LegR". Other names give an empty result, which Mirror
    // takes as a sign to report and make up a name.
    static std::string TwinName(const std::string& name) {
        if (name.empty()) return {};
        std::string twin = name;
        if (twin.back() == 'L')
            twin.back() = 'R';
        else if (twin.back() == 'R')
            twin.back() = 'L';
        else
            return {};
        return twin;
    }

    // Reflects a part in place through the model's origin, so the caller passes a copy. An
    // explicit name applies to the outermost part alone.
    static void Mirror(PartGeometry& g, int axis, const std::string& name, const Fields& f) {
        std::string twin = name.empty() ? TwinName(g.name) : name;
        if (twin.empty()) {
            f.Error("mirror",
                    "the twin of \"" + g.name + "\" needs a name: end the name in L or R, or give mirrorName");
            twin = g.name + "Mirror";
        }
        g.name = twin;
        g.pivot[axis] = -g.pivot[axis];
        for (auto& [material, faces] : g.faces)
            for (Face& face : faces) {
                face.a[axis] = -face.a[axis];
                face.b[axis] = -face.b[axis];
                face.c[axis] = -face.c[axis];
                // A reflection reverses the corner order, which would turn the computed normals
                // inward; swapping two corners restores it.
                std::swap(face.b, face.c);
            }
        // Nested parts get no explicit name, so theirs comes from the final letter, or from the
        // "Mirror" ending with an error.
        for (auto& child : g.children) Mirror(child, axis, {}, f);
    }

    std::size_t m_materialCount;
    int m_maxSegments;
    std::vector<std::string> m_hidden;
};

// Makes one mesh with a submesh per material in use. Pushing to used and submeshStarts together
// keeps used[i] the material of submesh i. Corners are not shared between faces, because each face
// needs its own normal to look flat.
MeshPtr MakeMesh(const PartGeometry& g, const std::string& name, const std::vector<MaterialPtr>& materials,
                 std::vector<MaterialPtr>& used) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    // The null test at the end takes an empty list to mean no faces, so nothing may be in it
    // beforehand.
    mesh->submeshStarts.clear();
    std::size_t corners = 0;
    for (const auto& entry : g.faces) corners += 3 * entry.second.size();
    mesh->vertices.reserve(corners);  // exactly: a model's meshes live as long as the model
    mesh->indices.reserve(corners);
    for (const auto& [material, faces] : g.faces) {
        if (faces.empty()) continue;
        // Starts count indices, not triangles: after two triangles of the first material, the
        // second starts at 6.
        mesh->submeshStarts.push_back(std::uint32_t(mesh->indices.size()));
        used.push_back(materials[std::size_t(material)]);
        for (const Face& f : faces) {
            // Moves the corners from model space to the part's pivot, so that turning the part's
            // object turns it about that point.
            const Vector3 a = f.a - g.pivot, b = f.b - g.pivot, c = f.c - g.pivot;
            const Vector3 normal = glm::normalize(glm::cross(b - a, c - a));
            for (Vector3 p : {a, b, c}) {
                mesh->indices.push_back(std::uint32_t(mesh->vertices.size()));
                mesh->vertices.push_back({p, normal, f.color, f.uv});
            }
        }
    }
    if (mesh->submeshStarts.empty()) return nullptr;
    mesh->RecomputeBounds();
    return mesh;
}

// Adds the part before its children, which gives the parents-first order that BuildModel needs.
void Flatten(const PartGeometry& g, int parent, Vector3 parentPivot, const std::string& path,
             const std::vector<MaterialPtr>& materials, Model& model) {
    ModelPart part;
    part.name = g.name;
    part.parent = parent;
    // Pivots are in model space, but an object's position is relative to its parent: a pivot of
    // (0, 3, 1) inside one at (0, 2, 0) becomes (0, 1, 1).
    part.localPosition = g.pivot - parentPivot;
    part.mesh = MakeMesh(g, path + (g.name.empty() ? "" : "/" + g.name), materials, part.materials);
    // An index and not a reference, since adding the children can move the list's storage.
    const int index = int(model.parts.size());
    model.parts.push_back(std::move(part));
    for (const auto& child : g.children) Flatten(child, index, g.pivot, path, materials, model);
}

}  // namespace

std::size_t Model::TriangleCount() const {
    std::size_t n = 0;
    for (const auto& p : parts)
        if (p.mesh) n += p.mesh->TriangleCount();
    return n;
}

// Null comes back only when the JSON cannot be loaded or is not an object; errors further in are
// logged and still give a model. The local json keeps the document alive while Fields refers into
// it.
ModelPtr ReadModelRecipe(std::string_view path, int maxSegments, std::vector<std::string> hidden) {
    auto json = Resources::LoadJson(path);
    if (!json) return nullptr;
    const std::string file = Resources::FilePath(path);
    Fields f(*json, file, "");
    if (!json->is_object()) {
        f.Error("", "expected an object");
        return nullptr;
    }
    std::vector<MaterialPtr> materials;
    std::vector<std::string> materialPaths;
    f.Read("materials", materialPaths);
    for (std::size_t i = 0; i < materialPaths.size(); ++i) {
        // Asking Exists first means that a missing material gets a single error, which names the
        // recipe and the position in its list.
        MaterialPtr m = Resources::Exists(materialPaths[i]) ? Assets::LoadMaterial(materialPaths[i]) : nullptr;
        if (!m) f.Error(fmt::format("materials[{}]", i), "no material \"" + materialPaths[i] + "\"");
        materials.push_back(m ? m : Assets::DefaultMaterial());
    }
    RecipeReader reader(materials.size(), maxSegments, std::move(hidden));
    // Guarantees an entry at index 0, which shapes use when they name no material.
    if (materials.empty()) materials.push_back(Assets::DefaultMaterial());

    PartGeometry root;
    reader.ReadPart(f, Defaults{}, root, true);
    auto model = std::make_shared<Model>();
    model->path = path;
    Flatten(root, -1, {0, 0, 0}, std::string(path), materials, *model);
    return model;
}

void SetAttachMesh(AttachMesh attach) {
    Attacher() = std::move(attach);
}

bool BuildModel(std::string_view path, GameObject& parent) {
    ModelPtr model = Assets::LoadModel(path);
    if (!model) return false;
    BuildModel(*model, parent);
    return true;
}

// Fills objects in step with the parts. Since an enclosing part comes earlier in the list, its
// object already exists when a part inside it is made.
std::vector<GameObject*> BuildModel(const Model& model, GameObject& parent) {
    std::vector<GameObject*> objects;
    objects.reserve(model.parts.size());
    for (const ModelPart& part : model.parts) {
        GameObject* object = &parent;
        // The root part uses the object passed in, and that object's transform is left as the
        // caller set it.
        if (part.parent >= 0) {
            object = &parent.world().CreateObject(part.name, objects[std::size_t(part.parent)]);
            object->transform().SetLocalPosition(part.localPosition);
        }
        objects.push_back(object);
        if (part.mesh && Attacher()) Attacher()(*object, part.mesh, part.materials);
    }
    return objects;
}

}  // namespace Engine
