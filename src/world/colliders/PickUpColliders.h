#pragma once
/// The pick-ups' contact components: coins, meat and the special items (bullet and bomb). They react to
/// trigger entries only, and hide their object until its next placement.
#include "frame/util/NameTable.h"
#include "world/colliders/CourseCollider.h"

namespace CustomGame {

enum class SpecialItemType : int { Bullet = 0, Bomb = 1 };
inline constexpr NamedValue<SpecialItemType> kSpecialItemTypeNames[] = {
    {SpecialItemType::Bullet, "Bullet"},
    {SpecialItemType::Bomb, "Bomb"},
};
constexpr std::span<const NamedValue<SpecialItemType>> NameTableOf(SpecialItemType) {
    return kSpecialItemTypeNames;
}

class PickUpCollider : public CourseCollider {
public:
    void OnCollisionEnter(const Engine::Collision&) override {}
};

/// Any collider that enters a coin collects it, in any game state.
class CoinCollider : public PickUpCollider {
public:
    void Collider(Engine::Collider& other) override;
};

/// Meat is collected only while the game is being played; it fills the ability charge by one element.
class MeatCollider : public PickUpCollider {
public:
    void Collider(Engine::Collider& other) override;
};

/// On a grandchild of the special item object. The queue's controller takes the item (an ability charge);
/// a dinosaur body sets a bomb off.
class SpecialItemCollider : public PickUpCollider {
public:
    void LoadFields(const Engine::Fields& fields) override;
    void Collider(Engine::Collider& other) override;
    SpecialItemType Type = SpecialItemType::Bullet;

private:
    Engine::Transform* ItemTransform();
};

}  // namespace CustomGame
