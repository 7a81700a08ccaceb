#pragma once
/// The physics of the running game. Each frame, in the Physics phase: colliders and kinematic bodies are
/// put where their transforms are, the simulation advances by the frame's scaled time (nothing moves while
/// the time scale is 0), dynamic bodies write their poses back, and the contacts that began or ended are
/// collected. Only then are they delivered, to both sides, to each collider's object and to its rigid body's
/// object. A delivery whose collider (either side) an earlier handler switched off, disabled or destroyed is
/// dropped. A collider switched off leaves its contacts without an exit.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/render/Ray.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

class Collider;
class Rigidbody;

class PhysicsWorld : public FrameSystem {
public:
    /// Where the game keeps its layer names and matrix.
    static constexpr std::string_view kConfigPath = "Config/Physics";

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The last one made that is still alive; null when there is none.
    static PhysicsWorld* Current();

    void RunPhase(FramePhase phase) override;
    /// One step of `seconds` (the Physics phase passes Time::Delta()); 0 or less only places colliders.
    void Step(float seconds);

    /// Units/s²; (0, -9.81, 0) until set.
    Vector3 gravity() const { return m_gravity; }
    void SetGravity(Vector3 gravity);

    // Layers.
    void SetLayerName(int layer, std::string name);
    const std::string& LayerName(int layer) const { return m_layers.LayerName(layer); }
    int NameToLayer(std::string_view name) const { return m_layers.NameToLayer(name); }
    void SetLayersMeet(int a, int b, bool meet);
    bool LayersMeet(int a, int b) const { return m_layers.LayersMeet(a, b); }
    const LayerMatrix& layers() const { return m_layers; }
    /// Reads a configuration by resource path: {"gravity": [x, y, z], "layers": [...], "meets": {...}}
    /// (see LayerMatrix::Load). False, with the errors logged, when the file is missing or wrong.
    bool LoadConfig(std::string_view resourcePath = kConfigPath);

    // Queries. They see colliders where their transforms are now; a ray's direction need not be unit length.
    // Results borrow (see Collision.h).
    static constexpr float kNoLimit = 1e30f;
    /// The nearest collider the ray meets within maxDistance on the layers of layerMask.
    bool Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, RaycastHit& hit, bool hitTriggers = false);
    /// Every collider the ray meets, nearest first. Replaces the contents of hits; returns their count.
    std::size_t RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask, std::vector<RaycastHit>& hits,
                           bool hitTriggers = false);
    /// The colliders that overlap a ball, each once. Replaces the contents of out; returns the count.
    std::size_t OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask, std::vector<Collider*>& out,
                              bool hitTriggers = false);

    /// Contacts touching now (trigger and solid), for diagnostics and tests.
    std::size_t ContactCount() const;

    struct Impl;

private:
    friend class Collider;
    friend class Rigidbody;
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    /// A collider's trigger flag changed, or a body's kinematic switch: its place must be worked out again.
    void Restructure();

    std::unique_ptr<Impl> m_impl;
    LayerMatrix m_layers;
    Vector3 m_gravity{0, -9.81f, 0};
};

}  // namespace Engine
