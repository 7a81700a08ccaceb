#pragma once
/// The creatures' contact components that only pass a contact on by message, naming the creature by the id
/// its behaviour (or the template) gives it: the bull, the chomper, the shark and the mammoth.
#include "world/colliders/CourseCollider.h"

namespace CustomGame {

/// On the bull's child 0. A dinosaur body is thrown to the side the bull passes it on, or back when met
/// head-on; a buff's or an item's body throws the bull back.
class BullCollider : public CourseCollider {
public:
    void Start() override;
    void LoadFields(const Engine::Fields& fields) override;
    void Collider(Engine::Collider& other) override;
    int ObjectId = 0;

private:
    Engine::Transform* m_head = nullptr;
};

/// On the chomper's child 1.
class ChomperCollider : public CourseCollider {
public:
    void LoadFields(const Engine::Fields& fields) override;
    void Collider(Engine::Collider& other) override;
    int ObjectId = 0;
};

class SharkCollider : public CourseCollider {
public:
    void LoadFields(const Engine::Fields& fields) override;
    void Collider(Engine::Collider& other) override;
    int ObjectId = 0;
};

class MammothCollider : public CourseCollider {
public:
    void LoadFields(const Engine::Fields& fields) override;
    void Collider(Engine::Collider& other) override;
    int ObjectId = 0;
};

}  // namespace CustomGame
