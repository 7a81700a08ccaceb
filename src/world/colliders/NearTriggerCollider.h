#pragma once
/// A proximity volume in front of a hazard or creature: the first body to enter starts the parent's
/// triggered animation ("trigger"); later entries do nothing until Reset, when the object is taken back.
#include "world/colliders/CourseCollider.h"

namespace Engine {
class Animator;
}

namespace CustomGame {

class NearTriggerCollider : public CourseCollider {
public:
    void Awake() override;
    void LoadFields(const Engine::Fields& fields) override;
    void OnCollisionEnter(const Engine::Collision&) override {}
    void Collider(Engine::Collider& other) override;
    void Reset();
    bool FirstTrigger() const { return m_firstTrigger; }
    /// Such a trigger stays shut while the big buff's switch is on.
    bool IgnoreBigBuff = false;

private:
    Engine::Animator* ParentAnimator();
    bool m_firstTrigger = true;
    Engine::Animator* m_animator = nullptr;
};

}  // namespace CustomGame
