#pragma once
/// The pick-up box's contact: a gold box pays 20 coins into the balance at once, a big box marks its use,
/// a UFO box protects the queue and starts the island change, unless the run is already over.
#include "data/types/ItemType.h"
#include "world/colliders/CourseCollider.h"

namespace CustomGame {

class ItemCollider : public CourseCollider {
public:
    void OnCollisionEnter(const Engine::Collision&) override {}
    void Collider(Engine::Collider& other) override;
    /// Written by the box's package at each placement; NoItem is an empty box.
    ItemType Type = ItemType::NoItem;
};

}  // namespace CustomGame
