#pragma once
/// The pick-up box's behaviour and the dinosaur cage's. A UFO box is carried by the camera's UFO carrier
/// through an island change; a cage asks for a dinosaur to stand in it when it comes into play.
#include "data/types/ItemType.h"
#include "engine/core/Math.h"
#include "world/ai/Ai.h"

namespace Engine {
class Animator;
class BoxCollider;
}  // namespace Engine

namespace CustomGame {

class ItemCollider;
class RecyclableEventArgs;

class ItemAi : public Ai {
public:
    explicit ItemAi(PrefabElement& element);
    void UpdateObj(PrefabElement& element) override;
    void Update() override;
    void Stop() override {}
    void Reset() override;
    void UfoUp(void* sender, RecyclableEventArgs* e);
    void UfoDown(void* sender, RecyclableEventArgs* e);
    void UfoDownFinish(void* sender, RecyclableEventArgs* e);
    bool Carried() const { return m_referToTransform != nullptr; }

private:
    void Bind();
    Engine::Transform* m_oriParent = nullptr;
    Engine::Vector3 m_oriLocalScale{1, 1, 1};
    Engine::Vector3 m_oriLocalPosotion{0, 0, 0};
    ItemCollider* m_itemCollider = nullptr;
    Engine::BoxCollider* m_collider = nullptr;
    Engine::Animator* m_ufoAnimator = nullptr;
    ItemType m_type = ItemType::NoItem;
    Engine::Transform* m_referToTransform = nullptr;
    bool m_start = false;
    Engine::Transform* m_head = nullptr;
};

class CharacterCageAi : public Ai {
public:
    CharacterCageAi(PrefabElement& element, bool finded);
    void UpdateObj(PrefabElement& element) override;
    void Update() override;
    void Stop() override {}
    void Reset() override;
    /// Once per placement: the egg breaks and the cage goes out of sight.
    void HideCage();
    bool IsFindedCage() const { return m_finded; }

private:
    void Bind();
    void MoveToY(float y);
    bool m_finded;
    Engine::Transform* m_cageTransform = nullptr;
    Engine::Vector3 m_oriRotation{0, 0, 0};  ///< Euler degrees
    bool m_start = false;
    bool m_hasHide = false;
    Engine::Transform* m_controlTransform = nullptr;
};

}  // namespace CustomGame
