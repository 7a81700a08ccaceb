/*
 * Declares the PrefabPackage subclasses that tie pooled course objects to their behaviours and
 * components. A package is built from its PrefabElement, is handed an element again through
 * UpdatePackage, and is driven through UsePackage and ResetPackage. Kinds with a behaviour own it
 * through a unique_ptr, while scene components are held as raw pointers that keep nothing alive.
 * Volcanoes, skeletons, landforms and meat own no behaviour, and their UsePackage does nothing.
 */
#pragma once
/// The packages of the course's pooled objects, one kind per tag: what each restores when its object is
/// taken back, which behaviour it switches on and off, which objects it registers in the shelter, and what
/// it reads again after an island change swapped the model.
#include <memory>
#include <vector>

#include "data/types/ObjectType.h"
#include "data/types/TagType.h"
#include "engine/core/Math.h"
#include "frame/pools/PrefabPackage.h"

namespace Engine {
class Animator;
class BoxCollider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace CustomGame {

// Forward declarations are enough for the pointers and references below, but a unique_ptr needs
// the complete type to delete its object. Each class that declares such a member therefore also
// declares its destructor and leaves the body out of this header; defaulting it inline would break
// files that include this one without the behaviour's definition.
class Ai;
class AutoRemoveAi;
class BullAi;
class BulletAi;
class BulletAnimatorController;
class CharacterCageAi;
class ChomperAi;
class CrabAi;
class CrossRecordAi;
class DecorateUfoAi;
class ItemAi;
class ItemCollider;
class NearTriggerCollider;
class SpecialItemAi;
class TombAi;

/// Shared steps of the packages.
namespace PackageSteps {
// Takes a reference, so the caller must already hold a behaviour: an empty m_ai must not be
// dereferenced for this call.
void AiOn(Ai& ai);
void AiOff(Ai& ai);
void ShelterIn(PrefabElement& element, ObjectType type);
void ShelterOut(PrefabElement& element);
/// The child at a path of indices (none when one is missing).
Engine::GameObject* ChildAt(Engine::GameObject* obj, std::initializer_list<std::size_t> path);
// The initializer_list refers to a temporary array that ends with the calling expression, so the
// path can be walked during the call but must not be stored.
NearTriggerCollider* TriggerAt(Engine::GameObject* obj, std::initializer_list<std::size_t> path);
void ResetTrigger(NearTriggerCollider* trigger);
}  // namespace PackageSteps

/// Trees and the easter-egg tree share this: a frozen body that physics may move while placed, and a pose
/// restored when taken back.
class TreePackage : public PrefabPackage {
public:
    explicit TreePackage(PrefabElement& element);
    ~TreePackage() override;
    void UpdatePackage(PrefabElement& element) override;
    void UsePackage() override;
    void ResetPackage() override;

protected:
    void Remember();
    // The pose is held by value, so physics moving the tree afterwards does not alter it.
    Engine::Vector3 m_oriLocalPosition{0, 0, 0};
    Engine::Quaternion m_oriRotation{1, 0, 0, 0};
    Engine::Rigidbody* m_body = nullptr;
    std::unique_ptr<AutoRemoveAi> m_ai;
};

// Adds a list of children to the tree's pose, body and behaviour. It needs no destructor of its
// own, because m_ai is destroyed by TreePackage's. While TreePackage's constructor runs, virtual
// calls do not reach the overrides below, so the children can only be gathered once that
// constructor has returned.
class EasterEggTreePackage : public TreePackage {
public:
    explicit EasterEggTreePackage(PrefabElement& element);
    void UpdatePackage(PrefabElement& element) override;
    void UsePackage() override;
    void ResetPackage() override;

private:
    void ListChildren();
    std::vector<Engine::GameObject*> m_children;
};

class BullPackage : public PrefabPackage {
public:
    explicit BullPackage(PrefabElement& element);
    ~BullPackage() override;
    void UpdatePackage(PrefabElement& element) override;
    void UsePackage() override;
    void ResetPackage() override;
    // Lends the behaviour without giving up ownership: m_ai must be set when this is called, and
    // the reference must not outlive the package.
    BullAi& Behaviour() { return *m_ai; }

private:
    std::unique_ptr<BullAi> m_ai;
};

class BulletPackage : public PrefabPackage {
public:
    explicit BulletPackage(PrefabElement& element);
    ~BulletPackage() override;
    void UpdatePackage(PrefabElement& element) override;
    void UsePackage() override;
    void ResetPackage() override;

private:
    // Members are initialised in declaration order, so this pointer is set up before m_ai and is
    // available to a behaviour built in the initialiser list.
    BulletAnimatorController* m_flight = nullptr;
    std::unique_ptr<BulletAi> m_ai;
};

class CharacterCagePackage : public PrefabPackage {
public:
    // The class has no field for isFinded, so whatever depends on it is settled or passed on
    // during construction.
    CharacterCagePackage(PrefabElement& element, bool isFinded);
    ~CharacterCagePackage() override;
    void UpdatePackage(PrefabElement& element) override;
    void UsePackage() override;
    void ResetPackage() override;

private:
    std::unique_ptr<CharacterCageAi> m_ai;
};

class CrabPackage : public PrefabPackage {
public:
    explicit CrabPackage(PrefabElement& element);
    ~CrabPackage() override;
    void UpdatePackage(PrefabElement& element) override;
    void UsePackage() override;
    void ResetPackage() override;

private:
    // Initialised ahead of m_trigger, which is therefore not yet set while an initialiser list
    // builds this member.
    std::unique_ptr<CrabAi> m_ai;
    NearTriggerCollider* m_trigger = nullptr;
};

class VolcanoPackage : public PrefabPackage {
public:
    explicit VolcanoPackage(PrefabElement& element);
    void UpdatePackage(PrefabElement& element) override;
    void UsePackage() override {}
    void ResetPackage() override;

private:
    NearTriggerCollider* m_trigger = nullptr;
};

class TombPackage : public PrefabPackage {
public:
    explicit TombPackage(PrefabElement& element);
    ~TombPackage() override;
    void UpdatePackage(PrefabElement& element) override;
    void UsePackage() override;
    void ResetPackage() override;

private:
    Engine::Animator* m_animator = nullptr;
    std::unique_ptr<TombAi> m_ai;
};

class ChomperPackage : public PrefabPackage {
public:
    explicit ChomperPackage(PrefabElement& element);
    ~ChomperPackage() override;
    void UpdatePackage(PrefabElement& element) override;
    void UsePackage() override;
    void ResetPackage() override;

private:
    std::unique_ptr<ChomperAi> m_ai;
    NearTriggerCollider* m_trigger = nullptr;
};

class SkeletonsPackage : public PrefabPackage {
public:
    explicit SkeletonsPackage(PrefabElement& element);
    void UpdatePackage(PrefabElement& element) override;
    void UsePackage() override {}
    void ResetPackage() override;

private:
    void Bind();
    std::vector<Engine::Transform*> m_parts;
    // These are copies while m_parts holds pointers, so moving a part leaves its stored position
    // unchanged.
    std::vector<Engine::Vector3> m_partPositions;
    NearTriggerCollider* m_trigger = nullptr;
};

/// Rocks: the body (child 0) goes back to its place when taken back.
class ObstaclePackage : public PrefabPackage {
public:
    explicit ObstaclePackage(PrefabElement& element);
    ~ObstaclePackage() override;
    void UpdatePackage(PrefabElement& element) override;
    void UsePackage() override;
    void ResetPackage() override;

private:
    void Bind();
    Engine::Transform* m_body = nullptr;
    Engine::Vector3 m_bodyPosition{0, 0, 0};
    std::unique_ptr<AutoRemoveAi> m_ai;
};

/// Sharks, magma, meteors and mammoths: a proximity trigger and a passing count under their tag.
class NearTriggerObjectPackage : public PrefabPackage {
public:
    // One class serves several tags. No field here keeps the tag, so it takes effect through what
    // the constructor does with it.
    NearTriggerObjectPackage(PrefabElement& element, TagType tag);
    ~NearTriggerObjectPackage() override;
    void UpdatePackage(PrefabElement& element) override;
    void UsePackage() override;
    void ResetPackage() override;

private:
    NearTriggerCollider* m_trigger = nullptr;
    std::unique_ptr<CrossRecordAi> m_ai;
};

class LandformPackage : public PrefabPackage {
public:
    explicit LandformPackage(PrefabElement& element);
    // Only points the package at the new element. The scale is not read again, so m_oriLocation
    // keeps the value it had before the call.
    void UpdatePackage(PrefabElement& element) override { m_element = &element; }
    void UsePackage() override {}
    void ResetPackage() override;

private:
    // Starts at 1, 1, 1, the neutral scale; a zero start would flatten an object it was applied
    // to.
    Engine::Vector3 m_oriLocation{1, 1, 1};  ///< the local scale
};

class SpecialItemPackage : public PrefabPackage {
public:
    explicit SpecialItemPackage(PrefabElement& element);
    ~SpecialItemPackage() override;
    void UpdatePackage(PrefabElement& element) override;
    void UsePackage() override;
    void ResetPackage() override;

private:
    void Bind();
    std::unique_ptr<SpecialItemAi> m_ai;
    std::vector<Engine::GameObject*> m_variants;  ///< Bullet, Bomb
    std::vector<Engine::Animator*> m_animators;
};

class DecorateUfoPackage : public PrefabPackage {
public:
    explicit DecorateUfoPackage(PrefabElement& element);
    ~DecorateUfoPackage() override;
    void UpdatePackage(PrefabElement& element) override;
    void UsePackage() override;
    void ResetPackage() override;

private:
    std::unique_ptr<DecorateUfoAi> m_ai;
    Engine::Animator* m_animator = nullptr;
};

class MeatPackage : public PrefabPackage {
public:
    explicit MeatPackage(PrefabElement& element);
    void UpdatePackage(PrefabElement& element) override;
    void UsePackage() override {}
    void ResetPackage() override;

private:
    void Bind();
    Engine::Transform* m_meat = nullptr;
    Engine::Vector3 m_meatPosition{0, 0, 0};
};

/// The pick-up box: one of three variant children shows, by the run's next item.
class ItemPackage : public PrefabPackage {
public:
    explicit ItemPackage(PrefabElement& element);
    ~ItemPackage() override;
    void UpdatePackage(PrefabElement& element) override;
    void UsePackage() override;
    void ResetPackage() override;

private:
    // The caller supplies the height, unlike the argument-free Bind of the other packages, so each
    // new call has to choose one.
    void Bind(float parkY);
    std::unique_ptr<ItemAi> m_ai;
    Engine::BoxCollider* m_boxCollider = nullptr;
    ItemCollider* m_collider = nullptr;
    // Has no default value, unlike the pointers beside it, so the constructor must set it before
    // anything reads it.
    int m_curType;  ///< ItemType
    std::vector<Engine::Transform*> m_itemArray;
};

}  // namespace CustomGame
