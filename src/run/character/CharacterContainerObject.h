#pragma once
/// The instantiated model of one run dinosaur and what the game switches on it: its pose, its body (rigid
/// body, colliders, animator), the mesh view, the shadow, the two trails, the tutorial's arrow, the shield
/// markers and the tip material that queue members wear over their own.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace Engine {
class Animator;
class Collider;
class GameObject;
class MeshRenderer;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace CustomGame {

class CharacterCollider;
class CharacterControllerBoxCollider;

/// The markers over a wild dinosaur: one per craze level left.
class CharacterShield {
public:
    explicit CharacterShield(Engine::GameObject* holder);
    void Show();
    void Hide();
    void UpdateShowShieldNumber(int n);

private:
    Engine::GameObject* m_shieldParent;
    std::vector<Engine::GameObject*> m_shieldList;
    int m_showShieldNumber = 0;
    bool m_show = false;
};

class CharacterContainerObject {
public:
    /// Builds the model of `characterId` (of type `typeId`) under `parent`; `tipMaterial` may be null.
    CharacterContainerObject(int characterId, int typeId, Engine::GameObject* parent,
                             const Engine::MaterialPtr& tipMaterial);

    void Init();
    void Show(Engine::Vector3 position, Engine::Quaternion rotation);
    void Hide();
    void AddToQueue();
    void RemoveFromeQueue();
    void UpdateTransform(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Vector3 localScale);
    void UpdateAnimator(int state, float speed);
    void UpdateTraile(bool bigTime);
    void ShowTraile() { m_showTrail = true; }
    void HideTraile() { m_showTrail = false; }
    void ShowArrow();
    void HideArrow();
    void ShowView();
    void HideView();
    void ShowBodyCollider();
    void HideBodyCollider();
    bool ContainCollier(const Engine::Collider* collider) const;
    bool ContainControlCollier(const Engine::Collider* collider) const {
        return collider && collider == m_controllerPhyCollider;
    }
    bool EqualObject(const Engine::GameObject* object) const { return object == m_gameObject; }
    void SetElementId(int id);
    void InitBodyColliderTag();
    Engine::Transform& BodyTransform() const { return *m_bodyTransform; }
    void DestorySelf();

    bool IsViewShown() const { return m_viewShow; }
    bool IsBodyColliderShown() const { return m_showBodyCollider; }
    bool IsArrowShown() const { return m_showArrow; }

    int Id;
    int TypeId;
    Engine::Transform* Transform = nullptr;
    Engine::Rigidbody* BodyRigidBody = nullptr;
    Engine::GameObject* Controller = nullptr;
    std::unique_ptr<CharacterShield> Shield;

private:
    void UseMaterials(bool withTip);

    Engine::GameObject* m_gameObject = nullptr;
    Engine::Transform* m_bodyTransform = nullptr;
    Engine::Vector3 m_bodyOriLocalPosition{0};
    Engine::Quaternion m_bodyOriLocalRotation{1, 0, 0, 0};
    std::vector<Engine::Collider*> m_bodyColliderList;
    CharacterCollider* m_bodyCollider = nullptr;
    Engine::Animator* m_bodyAnimator = nullptr;
    std::vector<Engine::MeshRenderer*> m_viewRenderers;
    std::vector<std::vector<Engine::MaterialPtr>> m_notAddTipMaterialArray;
    std::vector<std::vector<Engine::MaterialPtr>> m_addTipMaterialArray;
    bool m_showBodyCollider = true;
    CharacterControllerBoxCollider* m_controllerCollider = nullptr;
    Engine::Collider* m_controllerPhyCollider = nullptr;
    Engine::GameObject* m_view = nullptr;
    bool m_viewShow = true;
    Engine::GameObject* m_shadow = nullptr;
    Engine::GameObject* m_traileObjectSmall = nullptr;
    Engine::GameObject* m_traileObjectBig = nullptr;
    bool m_showTrail = false;
    Engine::GameObject* m_arrow = nullptr;
    bool m_showArrow = false;
};

}  // namespace CustomGame
