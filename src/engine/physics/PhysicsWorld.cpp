/*
 * Runs the physics of a scene on Bullet and reports its contacts to components. Components
 * register and raise dirty flags; Resolve then places each collider, alone or in a body's
 * compound, and SyncAll copies changed transforms into Bullet. Step does both, advances the
 * simulation, writes dynamic poses back, compares this step's touching pairs with the last step's
 * and calls the hooks. Queries also run Resolve and SyncAll first, in that order, so they see
 * changes made since the last step. Bullet holds raw pointers into states owned by the components,
 * so these must be removed before they go.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletState.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

// The world constructed last; colliders join it when they are enabled.
PhysicsWorld* g_current = nullptr;

constexpr float kTouching = 1e-3f;       ///< A contact point this near (units) or deeper counts as touching.
constexpr float kMinDimension = 1e-4f;   ///< Smallest shape dimension handed to Bullet, units.
// ApplyShape takes a fifth of the smallest half extent when that is less: 0.1 gives a margin of
// 0.02.
constexpr float kBoxMargin = 0.04f;      ///< Bullet's usual rounding of box corners, units.
constexpr float kRayReach = 1e6f;        ///< The longest ray, units: "no limit" in practice.
constexpr float kPoseTolerance = 1e-5f;  ///< Units; below it a compound child is taken as unmoved.
constexpr std::size_t kContactReserve = 1024;
constexpr float kWorldReach = 1e6f;      ///< Units from the origin that the broadphase covers.
constexpr unsigned kMaxProxies = 16384;  ///< Bullet objects at most: colliders standing alone and bodies.

// Packs an id into one sortable number, index in the high half: index 3 and generation 2 give 3 *
// 2^32 + 2. The cast comes before the shift so that the index bits are not lost, and ids that
// differ only in generation still get different keys.
std::uint64_t Key(const Collider& c) {
    const auto id = c.Id();
    return std::uint64_t(id.index) << 32 | id.generation;
}

// A layer out of range gives no bit, so it passes no mask. Layer 31 turns negative when cast to
// Bullet's int, which does no harm as the masks are only tested with &.
std::uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < LayerMatrix::kLayerCount ? 1u << layer : 0u;
}

// The user pointer is untyped, so the user index is checked before the cast. An object with
// neither kind, such as the query probe, gives null here and in AsBody.
ColliderState* AsCollider(const btCollisionObject* o) {
    return o->getUserIndex() == int(ProxyKind::Collider) ? static_cast<ColliderState*>(o->getUserPointer()) : nullptr;
}
BodyState* AsBody(const btCollisionObject* o) {
    return o->getUserIndex() == int(ProxyKind::Body) ? static_cast<BodyState*>(o->getUserPointer()) : nullptr;
}

/// The collider of a Bullet object; for a body's compound, child `index`.
Collider* ColliderAt(const btCollisionObject* o, int index) {
    if (ColliderState* c = AsCollider(o)) return &c->owner;
    if (BodyState* b = AsBody(o)) {
        if (index >= 0 && std::size_t(index) < b->children.size()) return b->children[std::size_t(index)];
        // Without a usable index a body with one part is still unambiguous; with several parts the
        // answer is null.
        if (b->children.size() == 1) return b->children.front();
    }
    return nullptr;
}

// A trigger under a body stands alone in Bullet, yet its carrier is that body. PairFilter relies
// on this to keep a trigger from meeting the body that carries it.
Rigidbody* CarrierOf(const btCollisionObject* o) {
    if (ColliderState* c = AsCollider(o)) return FindCarrier(c->owner.gameObject());
    if (BodyState* b = AsBody(o)) return &b->owner;
    return nullptr;
}

bool IsTrigger(const btCollisionObject* o) {
    const ColliderState* c = AsCollider(o);
    return c && c->owner.isTrigger();
}

/// The velocity that a point of the object had before the step, units/s.
Vector3 VelocityAt(const btCollisionObject* o, const btVector3& point) {
    const BodyState* b = AsBody(o);
    if (!b) return Vector3(0);
    // Speed of a turning body at the point: a spin of (0, 0, 2) and an arm of (1, 0, 0) add (0, 2,
    // 0). The saved velocities are used because the solver has already changed the current ones by
    // the time contacts are read.
    const btVector3 arm = point - b->body->getCenterOfMassPosition();
    return FromBt(b->velocityBefore + b->spinBefore.cross(arm));
}

// The centre goes through the whole transform, scale included, but the pose itself carries no
// scale; that sits in the shape's local scaling.
btTransform PoseOf(const Transform& t, Vector3 center) {
    return btTransform(ToBt(t.rotation()), ToBt(t.TransformPoint(center)));
}

bool Near(const btTransform& a, const btTransform& b) {
    // Squared distances avoid a root. The dot product is taken without its sign because q and -q
    // are the same rotation.
    return a.getOrigin().distance2(b.getOrigin()) < kPoseTolerance * kPoseTolerance &&
           std::abs(a.getRotation().dot(b.getRotation())) > 1 - 1e-7f;
}

/// Decides which pairs the broadphase keeps: the layer matrix (through each proxy's group and mask), never
/// two parts of one body, and no two fixed solid colliders, which could never report anything.
struct PairFilter : btOverlapFilterCallback {
    // Bullet asks this when two boxes begin to overlap, not on each step. A later change of layers
    // therefore needs the object added again, which is what ReAddStandalone and ReAddBody are for.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        Rigidbody* r0 = CarrierOf(o0);
        Rigidbody* r1 = CarrierOf(o1);
        if (r0 && r0 == r1) return false;
        return r0 || r1 || IsTrigger(o0) || IsTrigger(o1);
    }
};

/// Ray hits filtered by layer and trigger flag; the nearest, or all of them.
struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, std::uint32_t mask, bool triggers,
                std::vector<RaycastHit>* all)
        : m_from(from), m_to(to), m_mask(mask), m_triggers(triggers), m_all(all) {}

    // A coarse test per Bullet object: a body's group gathers the layers of all its parts, so
    // addSingleResult checks the layer of the part that was hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!(std::uint32_t(proxy->m_collisionFilterGroup) & m_mask)) return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return m_triggers || !IsTrigger(o);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a part of a compound Bullet passes the child index in m_triangleIndex; an object
        // that stands alone has no shape info and needs no index.
        const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = ColliderAt(r.m_collisionObject, index);
        if (!c || !(LayerBit(c->gameObject().layer()) & m_mask) || (!m_triggers && c->isTrigger()))
            return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit hit;
        hit.collider = c;
        hit.rigidbody = c->attachedRigidbody();
        // The fraction runs along the ray: 0.25 of a ray 40 units long is a distance of 10.
        hit.point = FromBt(m_from.lerp(m_to, r.m_hitFraction));
        hit.normal = FromBt(n.fuzzyZero() ? n : n.normalized());
        hit.distance = r.m_hitFraction * m_from.distance(m_to);
        if (m_all) {
            m_all->push_back(hit);
            // Returning the untouched fraction keeps Bullet from shortening the ray, so hits
            // further along are still found.
            return m_closestHitFraction;
        }
        if (r.m_hitFraction <= m_closestHitFraction) {
            best = hit;
            m_closestHitFraction = r.m_hitFraction;
            // hasHit() looks at this pointer, so Raycast would report nothing if it stayed null.
            m_collisionObject = r.m_collisionObject;
        }
        return m_closestHitFraction;
    }

    btVector3 m_from, m_to;
    std::uint32_t m_mask;
    bool m_triggers;
    std::vector<RaycastHit>* m_all;
    RaycastHit best;
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject& probe, std::uint32_t mask, bool triggers, std::vector<Collider*>& out)
        : m_probe(probe), m_mask(mask), m_triggers(triggers), m_out(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!(std::uint32_t(proxy->m_collisionFilterGroup) & m_mask)) return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != &m_probe && (m_triggers || !IsTrigger(o));
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also hands over points of shapes that are near but still apart.
        if (cp.getDistance() > kTouching) return 0;
        // Bullet may pass the probe as either side, so the collider is looked up on the other one
        // with that side's index.
        const bool probeFirst = w0->getCollisionObject() == &m_probe;
        Collider* c =
            probeFirst ? ColliderAt(w1->getCollisionObject(), index1) : ColliderAt(w0->getCollisionObject(), index0);
        if (!c || !(LayerBit(c->gameObject().layer()) & m_mask) || (!m_triggers && c->isTrigger())) return 0;
        // One collider can give several contact points but is listed once.
        if (std::find(m_out.begin(), m_out.end(), c) == m_out.end()) m_out.push_back(c);
        return 0;
    }

    const btCollisionObject& m_probe;
    std::uint32_t m_mask;
    bool m_triggers;
    std::vector<Collider*>& m_out;
};

enum class ContactEvent { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

const char* HookName(ContactEvent e) {
    // Indexed by the enum's value, so the names must stay in the order of ContactEvent.
    constexpr const char* kNames[] = {"OnTriggerEnter", "OnTriggerExit", "OnCollisionEnter", "OnCollisionExit"};
    return kNames[int(e)];
}

}  // namespace

// ---- Shapes and bodies ----

void ApplyBodySettings(BodyState& state, Vector3 worldGravity) {
    btRigidBody& body = *state.body;
    const Rigidbody& r = state.owner;
    const auto c = r.constraints();
    auto factor = [&](RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
        return btVector3(HasConstraint(c, x) ? 0 : 1, HasConstraint(c, y) ? 0 : 1, HasConstraint(c, z) ? 0 : 1);
    };
    const btVector3 linear = factor(RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                                    RigidbodyConstraints::FreezePositionZ);
    const btVector3 angular = factor(RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                                     RigidbodyConstraints::FreezeRotationZ);
    body.setLinearFactor(linear);
    body.setAngularFactor(angular);
    const bool wasKinematic = body.isKinematicObject();
    if (r.isKinematic()) {
        // The order matters: setMassProps with mass 0 marks the body static, and the flags set
        // next clear that mark again and make it kinematic instead.
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                               btCollisionObject::CF_KINEMATIC_OBJECT);
        // Keeps a kinematic body awake even while it rests. setActivationState would not leave
        // this state again, hence the forced change when the body turns dynamic.
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        // An empty compound has no box to take an inertia from. Zero inertia becomes zero inverse
        // inertia in Bullet, so torques do not turn such a body.
        if (state.compound.getNumChildShapes() > 0) state.compound.calculateLocalInertia(r.mass(), inertia);
        body.setCollisionFlags(body.getCollisionFlags() &
                               ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
        body.setMassProps(r.mass(), inertia);
        body.updateInertiaTensor();
        // While the body was kinematic Bullet derived its velocities from its moves; they are
        // dropped so that it starts its dynamic life at rest.
        if (wasKinematic) {
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.forceActivationState(ACTIVE_TAG);
        }
        // A frozen axis stops the motion already along it.
        body.setLinearVelocity(body.getLinearVelocity() * linear);
        body.setAngularVelocity(body.getAngularVelocity() * angular);
    }
    // Gyroscopic terms cost every body a matrix solve per step and matter little for thrown game pieces.
    body.setFlags((body.getFlags() | BT_DISABLE_WORLD_GRAVITY) & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    // The flag set above makes addRigidBody leave this value alone; otherwise adding the body
    // would replace it with the gravity of Bullet's own world, which is not set here.
    body.setGravity(r.useGravity() ? ToBt(worldGravity) : btVector3(0, 0, 0));
    // Bullet multiplies velocity by (1 - damping)^seconds, so this damping yields exp(-drag *
    // seconds) whatever the step length. A drag of 1 gives a damping of about 0.632 and leaves
    // about 37% of the speed after one second.
    body.setDamping(btScalar(1 - std::exp(-r.drag())), btScalar(1 - std::exp(-r.angularDrag())));
}

// The Bullet world and the lists of registered states. It owns neither the states nor their shapes
// and bodies; a state's listIndex is its place in colliders or bodies and must be kept right when
// the lists change.
struct PhysicsWorld::Impl {
    struct Pair {
        std::uint64_t a = 0, b = 0;  ///< Keys of the two colliders, a < b.
        Handle<Collider> ca, cb;
        bool trigger = false;
        float distance = 0;
        Vector3 point{0}, normal{0, 1, 0}, velocity{0};  ///< normal towards a, velocity of a minus b's.
    };
    // Refers to colliders by handle, since a handler may destroy one while events about it are
    // still waiting.
    struct Event {
        ContactEvent kind;
        Handle<Collider> self, other;
        Vector3 point, normal, velocity;
    };

    explicit Impl(PhysicsWorld& o) : owner(o) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // A step then refreshes the boxes of active objects only, which spares the sleeping fixed
        // colliders. SyncStandalone and SyncBody must therefore update the box of what they move.
        world.setForceUpdateAllAabbs(false);
        colliders.reserve(kContactReserve);
        bodies.reserve(256);
        pairs.reserve(kContactReserve);
        scratch.reserve(kContactReserve);
        events.reserve(2 * kContactReserve);
        probe.setCollisionShape(&probeShape);
    }

    PhysicsWorld& owner;
    // Declaration order counts: the dispatcher points to config, and world points to all four
    // objects declared before it, so they must be built earlier and destroyed later.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    /// Sweep and prune: most colliders stand still and the few that move cross few others' edges. (A
    /// bounding-volume tree grew into a list here, since the course's objects are placed in order along x.)
    bt32BitAxisSweep3 broadphase{btVector3(-kWorldReach, -kWorldReach, -kWorldReach),
                                 btVector3(kWorldReach, kWorldReach, kWorldReach), kMaxProxies, nullptr, true};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    btSphereShape probeShape{1};
    btCollisionObject probe;

    std::vector<ColliderState*> colliders;
    std::vector<BodyState*> bodies;
    std::vector<Pair> pairs;    ///< Touching after the last step, sorted by (a, b).
    std::vector<Pair> scratch;  ///< This step's, before the swap.
    std::vector<Event> events;
    bool restructure = false;
    bool filtersDirty = false;
    std::uint64_t nextStep = 1;  ///< The step that the next Step runs; objects moved for it stay awake.

    // Shapes.
    static ColliderState& StateOf(Collider& c) { return *c.m_state; }
    static BodyState& StateOf(Rigidbody& r) { return *r.m_state; }

    // Scales the unit shape to d and tells whether anything changed. The shape must already have
    // d's kind and axis, which EnsureShape and the rehome flag see to.
    static bool ApplyShape(ColliderState& s, const Collider::Shape& d) {
        if (s.dims == d) return false;
        btVector3 scale;
        switch (d.kind) {
            case Collider::Shape::Kind::Sphere:
                scale.setValue(d.radius, d.radius, d.radius);
                break;
            case Collider::Shape::Kind::Box:
                scale = ToBt(d.halfExtents);
                break;
            case Collider::Shape::Kind::Capsule:
                scale.setValue(d.radius, d.radius, d.radius);
                scale[d.axis] = d.halfHeight;
                break;
        }
        // Keeps the scale off zero, as for a ball-like capsule whose halfHeight is 0. Bullet's box
        // and capsule divide by the old scale when a new one is set, so a zero would spoil later
        // sizes.
        scale.setMax(btVector3(kMinDimension, kMinDimension, kMinDimension));
        s.shape->setLocalScaling(scale);
        // A box's rounding must stay inside it.
        if (d.kind == Collider::Shape::Kind::Box)
            s.shape->setMargin(std::min(kBoxMargin, 0.2f * scale[scale.minAxis()]));
        s.dims = d;
        return true;
    }

    static void EnsureShape(ColliderState& s, const Collider::Shape& d) {
        // The old shape is freed here, so no compound or world may still use it. The callers run
        // only for a collider that has been detached or taken out, which is why a new kind or axis
        // goes through rehome.
        if (!s.shape || s.dims.kind != d.kind || s.dims.axis != d.axis) {
            switch (d.kind) {
                case Collider::Shape::Kind::Sphere:
                    s.shape = std::make_unique<btSphereShape>(1.0f);
                    break;
                case Collider::Shape::Kind::Box:
                    s.shape = std::make_unique<btBoxShape>(btVector3(1, 1, 1));
                    break;
                case Collider::Shape::Kind::Capsule:
                    // Radius 1 and a straight part of 2 mean a half height of 1, so the scale
                    // along the axis is simply halfHeight.
                    if (d.axis == 0)
                        s.shape = std::make_unique<btCapsuleShapeX>(1.0f, 2.0f);
                    else if (d.axis == 2)
                        s.shape = std::make_unique<btCapsuleShapeZ>(1.0f, 2.0f);
                    else
                        s.shape = std::make_unique<btCapsuleShape>(1.0f, 2.0f);
                    break;
            }
            s.dims = Collider::Shape{};
            s.dims.kind = d.kind;
            s.dims.axis = d.axis;
            // The default dims could equal d, and ApplyShape would then return early and leave the
            // unit shape unscaled.
            s.dims.radius = -1;  // forces the first scaling
            s.standalone.setCollisionShape(s.shape.get());
        }
        ApplyShape(s, d);
    }

    // Placement.
    void AddStandalone(ColliderState& s) {
        const Transform& t = s.owner.transform();
        EnsureShape(s, s.owner.ScaledShape(t.lossyScale()));
        // Both solid and trigger colliders are static to Bullet; the extra flag lets a trigger
        // produce contact points without pushing.
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (s.owner.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        s.standalone.setCollisionFlags(flags);
        s.standalone.setWorldTransform(PoseOf(t, s.owner.center()));
        s.layer = s.owner.gameObject().layer();
        // Shape, flags and pose are set before this call, because Bullet computes the box and
        // looks for overlaps from them.
        world.addCollisionObject(&s.standalone, int(LayerBit(s.layer)), int(owner.m_layers.MaskOf(s.layer)));
        s.standalone.forceActivationState(ACTIVE_TAG);
        s.asleep = false;
        s.version = t.version();
        // Marks it as moved for the coming step, so it stays awake for that step and its first
        // contacts are worked out.
        s.activeStep = nextStep;
        s.shapeDirty = false;
        s.standaloneInWorld = true;
    }

    void RemoveStandalone(ColliderState& s) {
        world.removeCollisionObject(&s.standalone);
        s.standaloneInWorld = false;
    }

    void AddChild(BodyState& b, ColliderState& s) {
        const Transform& t = s.owner.transform();
        EnsureShape(s, s.owner.ScaledShape(t.lossyScale()));
        const Transform& bt = b.owner.transform();
        // The collider's pose in the body's frame: for an unrotated body at (5, 0, 0), a collider
        // centred on (6, 1, 0) gets the offset (1, 1, 0).
        s.local = btTransform(ToBt(bt.rotation()), ToBt(bt.position())).inverse() * PoseOf(t, s.owner.center());
        b.compound.addChildShape(s.local, s.shape.get());
        // Must equal the child's index in the compound, since ColliderAt finds the collider by the
        // index Bullet reports.
        s.childIndex = int(b.children.size());
        b.children.push_back(&s.owner);
        s.compoundOf = &b.owner;
        s.layer = s.owner.gameObject().layer();
        s.version = t.version();
        s.shapeDirty = false;
        // A new part changes the inertia and perhaps the layers, so Resolve applies the settings
        // and adds the body again.
        b.filterDirty = b.settingsDirty = true;
    }

    void RemoveChild(BodyState& b, ColliderState& s) {
        const std::size_t i = std::size_t(s.childIndex);
        // Bullet moves the last child into the hole; the list follows.
        b.compound.removeChildShapeByIndex(int(i));
        // With parts A, B, C, removing A leaves C, B, and C's index becomes 0. When the last part
        // is removed nothing has moved.
        if (i + 1 != b.children.size()) {
            b.children[i] = b.children.back();
            StateOf(*b.children[i]).childIndex = int(i);
        }
        b.children.pop_back();
        s.compoundOf = nullptr;
        s.childIndex = -1;
        b.filterDirty = b.settingsDirty = true;
    }

    // Takes the collider out of Bullet wherever it is; one that is not placed is left as it is.
    void Detach(ColliderState& s) {
        if (s.standaloneInWorld) RemoveStandalone(s);
        if (s.compoundOf) RemoveChild(StateOf(*s.compoundOf), s);
    }

    void ReAddStandalone(ColliderState& s) {
        RemoveStandalone(s);
        AddStandalone(s);
    }

    // Bullet fixes group and mask when an object is added, so new layers mean removing and adding
    // it. The group joins the parts' layers, 1 and 3 giving binary 1010, and the mask joins all
    // they meet; Collect later checks the exact pair. A body without parts gets 0 for both and
    // meets nothing.
    void ReAddBody(BodyState& b) {
        std::uint32_t group = 0, mask = 0;
        for (Collider* c : b.children) {
            const int layer = StateOf(*c).layer;
            group |= LayerBit(layer);
            mask |= owner.m_layers.MaskOf(layer);
        }
        if (b.inWorld) world.removeRigidBody(b.body.get());
        world.addRigidBody(b.body.get(), int(group), int(mask));
        b.inWorld = true;
        b.body->activate(true);
    }

    /// Works out, after colliders, bodies or trigger flags came or went, which collider belongs where.
    void Resolve() {
        // Colliders are placed before the bodies are looked at, because AddChild and RemoveChild
        // raise the body flags that the second loop handles.
        if (restructure) {
            restructure = false;
            for (ColliderState* s : colliders) {
                Rigidbody* carrier = FindCarrier(s->owner.gameObject());
                // A body that is enabled but not registered in this world cannot hold the
                // collider, which then stands alone.
                if (carrier && StateOf(*carrier).world != &owner) carrier = nullptr;
                // Triggers stand alone even under a body, so that they report contacts without
                // taking part in its mass or pushing.
                Rigidbody* home = s->owner.isTrigger() ? nullptr : carrier;
                const bool placed = home ? s->compoundOf == home : s->standaloneInWorld;
                // A collider already in the right place is skipped, so one change does not rebuild
                // the whole scene.
                if (placed && !s->rehome) continue;
                Detach(*s);
                s->rehome = false;
                if (home)
                    AddChild(StateOf(*home), *s);
                else
                    AddStandalone(*s);
            }
        }
        for (BodyState* b : bodies) {
            if (b->settingsDirty) {
                // Comes before ReAddBody, since addRigidBody reads the static and kinematic flags
                // that this sets.
                ApplyBodySettings(*b, owner.m_gravity);
                b->settingsDirty = false;
            }
            if (b->filterDirty || filtersDirty) {
                ReAddBody(*b);
                b->filterDirty = false;
            }
        }
        if (filtersDirty) {
            filtersDirty = false;
            for (ColliderState* s : colliders)
                if (s->standaloneInWorld) ReAddStandalone(*s);
        }
    }

    // Following the transforms.
    void SyncStandalone(ColliderState& s) {
        const Transform& t = *s.transform;
        const unsigned v = t.version();
        // Adding it again also takes in a new pose or size, so nothing more is left to sync.
        if (const int layer = s.gameObject->layer(); layer != s.layer) {
            ReAddStandalone(s);
            return;
        }
        if (v == s.version && !s.shapeDirty) {
            // Unmoved fixed colliders sleep: Bullet then skips their pairs with other sleepers, whose contacts
            // cannot have changed.
            if (!s.asleep && s.activeStep < nextStep) {
                s.standalone.setActivationState(ISLAND_SLEEPING);
                s.asleep = true;
            }
            // A collider moved for step 5 has activeStep 5 and stays awake through that step. Once
            // nextStep is 6, the first sync that finds it unmoved puts it to sleep.
            return;
        }
        ApplyShape(s, s.owner.ScaledShape(t.lossyScale()));
        s.shapeDirty = false;
        s.version = v;
        s.standalone.setWorldTransform(PoseOf(t, s.owner.center()));
        // It has to be awake for the next step, or Bullet would skip its pairs with sleeping
        // objects and miss contacts that began or ended with the move.
        s.standalone.forceActivationState(ACTIVE_TAG);
        s.asleep = false;
        s.activeStep = nextStep;
        world.updateSingleAabb(&s.standalone);
    }

    // Brings the body's parts and pose up to date. Parts are compared in the body's frame: when
    // the body moves and carries them along, their transforms change but their local poses do not,
    // and the compound is left alone.
    void SyncBody(BodyState& b) {
        if (!b.inWorld) return;
        btRigidBody& body = *b.body;
        const Transform& t = b.owner.transform();
        const unsigned v = t.version();
        const bool moved = v != b.version;
        const btTransform pose(ToBt(t.rotation()), ToBt(t.position()));
        // Uses the body's current transform, not Bullet's pose, so that parts and body are
        // measured at the same moment.
        const btTransform inverse = pose.inverse();
        bool compoundChanged = false, shapeChanged = false, layersChanged = false;
        for (std::size_t i = 0; i < b.children.size(); ++i) {
            ColliderState& s = StateOf(*b.children[i]);
            if (s.owner.gameObject().layer() != s.layer) {
                s.layer = s.owner.gameObject().layer();
                layersChanged = true;
            }
            const Transform& ct = s.owner.transform();
            const unsigned cv = ct.version();
            // A moved body also makes its unmoved parts worth checking, because their pose
            // relative to it may have changed.
            if (cv == s.version && !s.shapeDirty && !moved) continue;
            s.version = cv;
            s.shapeDirty = false;
            const bool resized = ApplyShape(s, s.owner.ScaledShape(ct.lossyScale()));
            const btTransform local = inverse * PoseOf(ct, s.owner.center());
            if (resized || !Near(local, s.local)) {
                s.local = local;
                // Passing false puts off the compound's own box, which is recalculated once after
                // the loop rather than for each part.
                b.compound.updateChildTransform(int(i), local, false);
                compoundChanged = true;
                shapeChanged |= resized;
            }
        }
        if (compoundChanged) b.compound.recalculateLocalAabb();
        // The inertia depends on the compound's size.
        if (shapeChanged) ApplyBodySettings(b, owner.m_gravity);
        if (layersChanged) ReAddBody(b);
        if (moved) {
            // A kinematic body keeps its previous pose as Bullet's interpolation pose: the step derives its
            // velocity from the move, so that it pushes what it meets.
            body.setWorldTransform(pose);
            if (!body.isKinematicObject()) body.setInterpolationWorldTransform(pose);
            body.activate(true);
            b.version = v;
            b.synced = pose;
        }
        // Without this, queries before the next step would look for the body at its old place.
        if (moved || compoundChanged) world.updateSingleAabb(&body);
    }

    void SyncAll() {
        for (ColliderState* s : colliders)
            if (s->standaloneInWorld) SyncStandalone(*s);
        for (BodyState* b : bodies) SyncBody(*b);
    }

    /// Dynamic bodies that moved in the step put their transforms there.
    void WriteBack() {
        for (BodyState* b : bodies) {
            btRigidBody& body = *b->body;
            // A kinematic body follows its transform and not the other way round; a sleeping body
            // has not moved.
            if (!b->inWorld || body.isKinematicObject() || !body.isActive()) continue;
            const btTransform& pose = body.getWorldTransform();
            // Tiny moves are not written, and synced stays as it was, so a slow drift adds up
            // until it passes the tolerance.
            if (Near(pose, b->synced)) continue;
            Transform& t = b->owner.transform();
            t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
            // Taking over the new version marks the write as our own. Otherwise the next SyncBody
            // would see a move and wake the body after each step, and it could not fall asleep.
            b->version = t.version();
            b->synced = pose;
        }
    }

    // Contacts.
    void Collect() {
        scratch.clear();
        // Pairs that Bullet skips because both sides sleep keep their manifold and its points, so
        // they stay in the list and cause no false exit.
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const btCollisionObject* o0 = m->getBody0();
            const btCollisionObject* o1 = m->getBody1();
            for (int j = 0; j < m->getNumContacts(); ++j) {
                const btManifoldPoint& pt = m->getContactPoint(j);
                // Manifolds also hold points that are close but apart: a gap of 0.0005 counts as
                // touching, one of 0.01 does not.
                if (pt.getDistance() > kTouching) continue;
                Collider* c0 = ColliderAt(o0, pt.m_index0);
                Collider* c1 = ColliderAt(o1, pt.m_index1);
                if (!c0 || !c1 || c0 == c1) continue;
                // Parts of a body may sit on other layers than the one its proxy gathers.
                if (!owner.m_layers.LayersMeet(c0->gameObject().layer(), c1->gameObject().layer())) continue;
                Pair p;
                p.trigger = c0->isTrigger() || c1->isTrigger();
                p.distance = pt.getDistance();
                p.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
                Vector3 normal = FromBt(pt.m_normalWorldOnB);  // from body 1 towards body 0
                Vector3 velocity = VelocityAt(o0, pt.getPositionWorldOnA()) - VelocityAt(o1, pt.getPositionWorldOnB());
                // Bullet's order of the two bodies is arbitrary. Sorting by key gives a pair the
                // same identity in each step, and normal and velocity turn round with the swap so
                // that they keep their meaning.
                if (Key(*c1) < Key(*c0)) {
                    std::swap(c0, c1);
                    normal = -normal;
                    velocity = -velocity;
                }
                p.a = Key(*c0);
                p.b = Key(*c1);
                p.ca = c0;
                p.cb = c1;
                p.normal = normal;
                p.velocity = velocity;
                scratch.push_back(p);
            }
        }
        // Penetration is a negative distance, so the deepest point comes first within its pair: of
        // -0.02 and 0.0005, std::unique keeps -0.02.
        std::sort(scratch.begin(), scratch.end(), [](const Pair& x, const Pair& y) {
            return x.a != y.a ? x.a < y.a : x.b != y.b ? x.b < y.b : x.distance < y.distance;
        });
        // The deepest point of each pair stands for it.
        scratch.erase(std::unique(scratch.begin(), scratch.end(),
                                  [](const Pair& x, const Pair& y) { return x.a == y.a && x.b == y.b; }),
                      scratch.end());

        events.clear();
        auto less = [](const Pair& x, const Pair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; };
        // Walks two sorted lists side by side. If (1, 2) and (1, 4) touched before and (1, 2) and
        // (3, 5) touch now, then (1, 4) exits, (3, 5) enters and (1, 2) stays silent.
        std::size_t i = 0, j = 0;
        while (i < pairs.size() || j < scratch.size()) {
            if (j == scratch.size() || (i < pairs.size() && less(pairs[i], scratch[j]))) {
                Emit(pairs[i++], false);
            } else if (i == pairs.size() || less(scratch[j], pairs[i])) {
                Emit(scratch[j++], true);
            } else {
                // A pair that goes on touching while it turns from solid to trigger, or back, ends
                // under the old kind and begins under the new one.
                if (pairs[i].trigger != scratch[j].trigger) {
                    Emit(pairs[i], false);
                    Emit(scratch[j], true);
                }
                ++i;
                ++j;
            }
        }
        // A lasting pair thereby takes over this step's point and velocity, which its exit will
        // report.
        pairs.swap(scratch);
    }

    void Emit(const Pair& p, bool enter) {
        const ContactEvent kind = p.trigger ? (enter ? ContactEvent::TriggerEnter : ContactEvent::TriggerExit)
                                            : (enter ? ContactEvent::CollisionEnter : ContactEvent::CollisionExit);
        // The two sides are pushed next to each other, which Deliver relies on when it takes
        // events in twos. The second side sees normal and velocity reversed.
        events.push_back({kind, p.ca, p.cb, p.point, p.normal, p.velocity});
        events.push_back({kind, p.cb, p.ca, p.point, -p.normal, -p.velocity});
    }

    static bool StillOn(const Handle<Collider>& h) {
        const Collider* c = h.Get();
        return c && c->IsActiveAndEnabled();
    }

    void Deliver() {
        // Both sides of a contact hear of it: a handler that switches its own side off (a crab that dies of
        // the contact) does not keep the other side (the dinosaur it killed) from hearing.
        for (std::size_t i = 0; i + 1 < events.size(); i += 2) {
            // Checked once for both sides, before either hears: a collider that an earlier pair's
            // handler switched off or destroyed brings no further events.
            if (!StillOn(events[i].self) || !StillOn(events[i].other)) continue;
            DeliverOne(events[i]);
            DeliverOne(events[i + 1]);
        }
        events.clear();
    }

    void DeliverOne(const Event& e) {
        // This side must still be on, but the other need only exist, as the first delivery may
        // just have switched it off.
        if (!StillOn(e.self) || !e.other.Get()) return;
        Collider& self = *e.self.Get();
        GameObject* targets[2] = {&self.gameObject(), nullptr};
        // The body's object hears of contacts of colliders on its children; the comparison avoids
        // calling the same object twice.
        if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != targets[0])
            targets[1] = &body->gameObject();
        for (GameObject* target : targets) {
            if (!target) continue;
            const auto& components = target->components();
            // Goes by index and reads the size each time, because a handler may add components and
            // so move the array's storage.
            for (std::size_t k = 0; k < components.size(); ++k) {
                Component* c = components[k].get();
                if (!c->IsActiveAndEnabled()) continue;
                Call(*c, e);
                // A handler may have switched this side off: the rest of this delivery is dropped.
                if (!StillOn(e.self) || !e.other.Get()) return;
            }
        }
    }

    static void Call(Component& c, const Event& e) {
        Collider& other = *e.other.Get();
        // A hook that throws a std::exception is logged, and the remaining components and events
        // still get their turn.
        try {
            switch (e.kind) {
                case ContactEvent::TriggerEnter:
                    c.OnTriggerEnter(other);
                    break;
                case ContactEvent::TriggerExit:
                    c.OnTriggerExit(other);
                    break;
                case ContactEvent::CollisionEnter:
                case ContactEvent::CollisionExit: {
                    const Collision collision{&other, other.attachedRigidbody(), e.point, e.normal, e.velocity};
                    if (e.kind == ContactEvent::CollisionEnter)
                        c.OnCollisionEnter(collision);
                    else
                        c.OnCollisionExit(collision);
                    break;
                }
            }
        } catch (const std::exception& ex) {
            Log::Error("{} in {} of \"{}\": {}", typeid(ex).name(), HookName(e.kind), c.gameObject().Path(), ex.what());
        }
    }

    // A collider that leaves the world gets no exit event; dropping its pairs also means that it
    // enters anew if it comes back touching.
    void ForgetPairs(const Collider& c) {
        const std::uint64_t key = Key(c);
        std::erase_if(pairs, [&](const Pair& p) { return p.a == key || p.b == key; });
    }
};

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<Impl>(*this)) {
    g_current = this;
}

PhysicsWorld::~PhysicsWorld() {
    // The components may outlive the world. They are taken out while Bullet's world still exists,
    // and clearing their world pointer makes their later OnDisable or destructor do nothing here.
    for (ColliderState* s : m_impl->colliders) {
        m_impl->Detach(*s);
        s->world = nullptr;
    }
    for (BodyState* b : m_impl->bodies) {
        if (b->inWorld) m_impl->world.removeRigidBody(b->body.get());
        b->inWorld = false;
        b->world = nullptr;
    }
    m_impl.reset();
    // A world constructed later may have taken this place and keeps it.
    if (g_current == this) g_current = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    return g_current;
}

void PhysicsWorld::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Physics) Step(Time::Delta());
}

void PhysicsWorld::Step(float seconds) {
    Impl& w = *m_impl;
    // Resolve goes first: it replaces shapes of a new kind or axis, while SyncAll only rescales
    // the shape that is there.
    w.Resolve();
    w.SyncAll();
    // With no time passing, placement and poses are still brought up to date, but no contacts are
    // compared and no hooks run.
    if (seconds <= 0) return;
    // One Bullet step of the whole delta: forces added since the last step act in it and are then cleared.
    for (BodyState* b : w.bodies) {
        b->velocityBefore = b->body->getLinearVelocity();
        b->spinBefore = b->body->getAngularVelocity();
    }
    w.world.stepSimulation(seconds, 0);
    // Raised before the hooks run, so that whatever they move counts as moved for the following
    // step.
    ++w.nextStep;
    // Poses are written first so that handlers see transforms that match the contacts. Deliver
    // comes last, since handlers may add or remove colliders and bodies and so change the lists
    // that the calls above walk through.
    w.WriteBack();
    w.Collect();
    w.Deliver();
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    m_gravity = gravity;
    // Applied by the next Resolve, through ApplyBodySettings.
    for (BodyState* b : m_impl->bodies) b->settingsDirty = true;
}

void PhysicsWorld::SetLayerName(int layer, std::string name) {
    m_layers.SetLayerName(layer, std::move(name));
}

void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
    m_layers.SetLayersMeet(a, b, meet);
    // Pairs already formed were filtered by the old matrix, so the next Resolve adds all objects
    // again.
    m_impl->filtersDirty = true;
}

bool PhysicsWorld::LoadConfig(std::string_view resourcePath) {
    const auto json = Resources::LoadJson(resourcePath);
    if (!json) return false;
    const std::string file = Resources::FilePath(resourcePath);
    if (!json->is_object()) {
        Log::Error("{}: expected an object", file);
        return false;
    }
    bool ok = true;
    for (const auto& [key, value] : json->items()) {
        if (key == "layers" || key == "meets") continue;
        if (key == "gravity") {
            if (value.is_array() && value.size() == 3 && value[0].is_number() && value[1].is_number() &&
                value[2].is_number()) {
                SetGravity({value[0].get<float>(), value[1].get<float>(), value[2].get<float>()});
            } else {
                Log::Error("{}: gravity: expected [x, y, z]", file);
                ok = false;
            }
            continue;
        }
        Log::Error("{}: {}: unknown key", file, key);
        ok = false;
    }
    // Load stands to the left of && so that it runs even when an earlier key has failed.
    ok = m_layers.Load(*json, file) && ok;
    // Set even after an error, as the valid entries have taken effect.
    m_impl->filtersDirty = true;
    return ok;
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, RaycastHit& hit,
                           bool hitTriggers) {
    Impl& w = *m_impl;
    w.Resolve();
    w.SyncAll();
    const btVector3 dir = ToBt(ray.direction);
    // A ray without direction or length hits nothing, and hit keeps what it held.
    if (dir.fuzzyZero() || maxDistance <= 0) return false;
    const btVector3 from = ToBt(ray.origin);
    // The direction is normalized so that distances are in world units, and the cap keeps the end
    // point finite when maxDistance is infinite.
    const btVector3 to = from + dir.normalized() * std::min(maxDistance, kRayReach);
    RayCallback cb(from, to, layerMask, hitTriggers, nullptr);
    w.world.rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    hit = cb.best;
    return true;
}

std::size_t PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                     std::vector<RaycastHit>& hits, bool hitTriggers) {
    Impl& w = *m_impl;
    hits.clear();
    w.Resolve();
    w.SyncAll();
    const btVector3 dir = ToBt(ray.direction);
    if (dir.fuzzyZero() || maxDistance <= 0) return 0;
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = from + dir.normalized() * std::min(maxDistance, kRayReach);
    RayCallback cb(from, to, layerMask, hitTriggers, &hits);
    w.world.rayTest(from, to, cb);
    // Bullet reports hits in no useful order; callers get the nearest first.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits.size();
}

std::size_t PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                                        std::vector<Collider*>& out, bool hitTriggers) {
    Impl& w = *m_impl;
    out.clear();
    w.Resolve();
    w.SyncAll();
    if (radius <= 0) return 0;
    // One probe serves all queries. It is not part of the Bullet world, so it does not affect the
    // simulation.
    w.probeShape.setUnscaledRadius(radius);
    w.probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCallback cb(w.probe, layerMask, hitTriggers, out);
    w.world.contactTest(&w.probe, cb);
    return out.size();
}

// Counts pairs of colliders, not contact points, and includes triggers.
std::size_t PhysicsWorld::ContactCount() const {
    return m_impl->pairs.size();
}

void PhysicsWorld::Restructure() {
    m_impl->restructure = true;
}

// Only registers the collider: it enters Bullet at the next Resolve, when it is known whether a
// body takes it. A second call changes nothing.
void PhysicsWorld::Add(Collider& collider) {
    ColliderState& s = Impl::StateOf(collider);
    if (s.world) return;
    s.world = this;
    s.listIndex = m_impl->colliders.size();
    m_impl->colliders.push_back(&s);
    s.gameObject = &collider.gameObject();
    s.transform = &collider.transform();
    s.standalone.setUserPointer(&s);
    s.standalone.setUserIndex(int(ProxyKind::Collider));
    s.rehome = true;
    m_impl->restructure = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderState& s = Impl::StateOf(collider);
    if (s.world != this) return;
    // Done at once and not left to Resolve, because the collider may be in its destructor and
    // Bullet must not keep pointers to it.
    m_impl->Detach(s);
    auto& list = m_impl->colliders;
    // The last entry fills the gap, which avoids shifting the list: A, B, C without A becomes C,
    // B, and C's listIndex becomes 0. If the removed entry is the last, it is written onto itself
    // and popped.
    list[s.listIndex] = list.back();
    list[s.listIndex]->listIndex = s.listIndex;
    list.pop_back();
    m_impl->ForgetPairs(collider);
    s.world = nullptr;
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    BodyState& b = Impl::StateOf(rigidbody);
    if (b.world) return;
    b.world = this;
    b.listIndex = m_impl->bodies.size();
    m_impl->bodies.push_back(&b);
    const Transform& t = rigidbody.transform();
    const btTransform pose(ToBt(t.rotation()), ToBt(t.position()));
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    // The Bullet body is kept while the component is disabled, so motion and forces left from
    // before are cleared and it starts at rest.
    b.body->setLinearVelocity(btVector3(0, 0, 0));
    b.body->setAngularVelocity(btVector3(0, 0, 0));
    b.body->clearForces();
    b.version = t.version();
    b.synced = pose;
    ApplyBodySettings(b, m_gravity);
    // This makes Resolve add the body to Bullet; restructure makes it move the solid colliders
    // beneath into the compound first.
    b.filterDirty = true;
    m_impl->restructure = true;
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    BodyState& b = Impl::StateOf(rigidbody);
    if (b.world != this) return;
    // Taken from the back, so no other part has to change its index. The freed colliders are in no
    // Bullet object until the next Resolve gives them to a body further up or lets them stand
    // alone.
    while (!b.children.empty()) {
        ColliderState& s = Impl::StateOf(*b.children.back());
        m_impl->RemoveChild(b, s);
        s.rehome = true;
    }
    if (b.inWorld) m_impl->world.removeRigidBody(b.body.get());
    b.inWorld = false;
    auto& list = m_impl->bodies;
    list[b.listIndex] = list.back();
    list[b.listIndex]->listIndex = b.listIndex;
    list.pop_back();
    b.world = nullptr;
    m_impl->restructure = true;
}

}  // namespace Engine
