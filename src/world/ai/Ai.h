#pragma once
/// A course object's behaviour: made by the object's package, switched on and off through the behaviour
/// registry's message, updated once a frame while on. The shared reference is the head mover's transform;
/// "behind by d" means the object's world x is below the head mover's x minus d.
#include "data/types/ObjectType.h"
#include "frame/observers/NormalObserver.h"

namespace Engine {
class Transform;
}

namespace CustomGame {

class PrefabElement;

class Ai : public NormalObserver {
public:
    explicit Ai(PrefabElement& element) : m_element(&element) {}

    /// Takes the element again after its model was swapped; kinds re-read their components.
    virtual void UpdateObj(PrefabElement& element) { m_element = &element; }
    virtual void Update() = 0;
    virtual void Stop() = 0;
    virtual void Reset() = 0;

    /// Written only by the registry.
    bool Activity = false;
    Engine::Transform* Transform() const;
    PrefabElement& Element() const { return *m_element; }

protected:
    /// The head mover's transform, or null while there is none.
    static Engine::Transform* FindController();
    /// Whether t's world x is below the head's x minus distance (false without a head).
    static bool IsBehind(const Engine::Transform& t, const Engine::Transform* head, float distance);
    /// Gives the object back to the spawn pool of type, first leaving the shelter when asked.
    void ReturnToPool(ObjectType type, bool leaveShelter);

    PrefabElement* m_element;
};

}  // namespace CustomGame
