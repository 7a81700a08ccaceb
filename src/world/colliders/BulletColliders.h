#pragma once
/// The shooting bullet of the special item: its flight (an animation on the flying child, started and ended
/// once per flight) and its contact with a dinosaur standing on the course, which the bullet catches.
#include "world/colliders/CourseCollider.h"

namespace Engine {
class Animator;
}

namespace CustomGame {

class BulletAnimatorController : public Engine::Component {
public:
    void Awake() override;
    void StartFly();
    /// Ends the flight where the bullet hit; once per flight.
    void QuickEndFly(Engine::Vector3 position);
    /// Ends the flight where the flying child is; once per flight.
    void EndFly();
    bool HasEnd = false;

private:
    Engine::Animator* m_animator = nullptr;
};

/// On the bullet's child 0, beside its BulletAnimatorController.
class BulletCollider : public CourseCollider {
public:
    void Collider(Engine::Collider& other) override;
};

/// An animation event of the rock buff's animation starts the rock's speed-up.
class RockAnimatorController : public Engine::Component {
public:
    bool OnMessage(std::string_view method, std::string_view argument) override;
    void StartSpeedUp();
};

}  // namespace CustomGame
