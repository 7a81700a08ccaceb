#pragma once
/// The base of everything attached to a GameObject. The engine calls the virtual hooks:
/// Awake once when the object is first active (after its whole template is built and its fields loaded),
/// OnEnable/OnDisable as it becomes active-and-enabled or stops being so, Start before the first Update,
/// Update and LateUpdate every frame while active-and-enabled, OnDestroy at the end of the frame of Destroy.
/// An exception that leaves a hook is logged as an error with the object's name and the frame goes on.
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class Collider;
class Fields;
struct Collision;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *m_owner; }
    Transform& transform() const;
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions note that the class has none of its own, and the world stops calling them.
    virtual void Update() { m_ownUpdate = false; }
    virtual void LateUpdate() { m_ownLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    /// Contacts, delivered after the physics step to the collider's object and to its rigid body's.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    /// A message to the object by method name (animation events, the phone's calls). Return true when handled.
    virtual bool OnMessage(std::string_view /*method*/, std::string_view /*argument*/) { return false; }

    /// Reads the component's fields from its template entry. References to other objects of the same
    /// template resolve here too, since the whole template is built before any fields load.
    virtual void LoadFields(const Fields& /*fields*/) {}

    /// Starts a routine owned by this component; its first step runs inside this call. Returns a handle that
    /// stops it. A routine dies with its owner, and when the owner's object becomes inactive.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class World;
    GameObject* m_owner = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_startQueued = false;    ///< in the world's list of pending starts (once, however often enabled)
    bool m_enabledCalled = false;  ///< OnEnable ran and OnDisable has not since.
    bool m_ownUpdate = true, m_ownLateUpdate = true;
    std::size_t m_worldIndex = 0;  ///< Position in the world's update list.
};

}  // namespace Engine
