#pragma once
/// The base of the course objects' contact components: a solid collision and a trigger entry both reach
/// Collider(other); a pick-up overrides OnCollisionEnter to ignore solid contacts.
#include <initializer_list>

#include "data/types/TagType.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace CustomGame {

class CourseCollider : public Engine::Component {
public:
    virtual void Collider(Engine::Collider& other) = 0;
    void OnTriggerEnter(Engine::Collider& other) override { Collider(other); }
    void OnCollisionEnter(const Engine::Collision& collision) override {
        if (collision.collider) Collider(*collision.collider);
    }
};

/// Shared pieces of the contact rules.
namespace CourseContact {
/// The effect every pick-up plays under the head mover (2 s, at its origin).
void EatEffectUnderHead();
/// Plays the sound of an AudioType under the camera manager's UI transform.
void Sound(int audioType);
/// Whether the other collider carries one of the tags.
bool AnyTag(const Engine::Collider& other, std::initializer_list<TagType> tags);
}  // namespace CourseContact

}  // namespace CustomGame
