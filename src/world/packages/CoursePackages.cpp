/*
 * Prepares pooled course objects for use and puts them back afterwards, with one package class per
 * kind of object. A package looks up the parts it needs in its instance when it is constructed,
 * and again in UpdatePackage, because pointers into a replaced instance are no longer valid.
 * UsePackage switches the behaviour on, and ResetPackage switches it off and restores whatever was
 * changed. Where a package has an AI, that object is kept for the package's whole life and is only
 * handed the new element.
 */
#include "world/packages/CoursePackages.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/consts/GlobalIntConst.h"
#include "data/types/ItemType.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/pools/PoolManager.h"
#include "frame/pools/PrefabElement.h"
#include "frame/util/Util.h"
#include "run/states/RunStateManager.h"
#include "world/behaviours/CreatureAi.h"
#include "world/behaviours/ItemAi.h"
#include "world/behaviours/ReturningAi.h"
#include "world/colliders/BulletColliders.h"
#include "world/colliders/ItemCollider.h"
#include "world/colliders/NearTriggerCollider.h"

namespace CustomGame {

using namespace PackageSteps;

namespace PackageSteps {

void AiOn(Ai& ai) {
    NotificationUtil::ActivityAi(&ai);
}
void AiOff(Ai& ai) {
    NotificationUtil::DeActivityAi(&ai);
}
void ShelterIn(PrefabElement& element, ObjectType type) {
    // Does nothing when there is no pool manager, as does ShelterOut.
    if (PoolManager::HasInstance()) PoolManager::Instance().Shelter.AddTramp(element, type);
}
void ShelterOut(PrefabElement& element) {
    if (PoolManager::HasInstance()) PoolManager::Instance().Shelter.RemoveTramp(element);
}
// Follows child indices downwards: {1, 0} is the first child of the second child. A null object or
// an index out of range makes the result null, and the rest of the path then keeps it null. An
// empty path returns the object itself.
Engine::GameObject* ChildAt(Engine::GameObject* obj, std::initializer_list<std::size_t> path) {
    for (std::size_t i : path) obj = obj && i < obj->childCount() ? obj->child(i) : nullptr;
    return obj;
}
NearTriggerCollider* TriggerAt(Engine::GameObject* obj, std::initializer_list<std::size_t> path) {
    Engine::GameObject* o = ChildAt(obj, path);
    // Null covers both a missing child and a child without the component, so callers need only one
    // test.
    return o ? o->GetComponent<NearTriggerCollider>() : nullptr;
}
void ResetTrigger(NearTriggerCollider* trigger) {
    if (trigger) trigger->Reset();
}

}  // namespace PackageSteps

namespace {
// Used before a swap by packages whose AI is to stay off until the next UsePackage, whereas Rebind
// restores the active state.
void OffWhenOn(Ai& ai) {
    if (ai.Activity) AiOff(ai);
}
/// Off, rebound, and on again when it was on: the kinds whose pools are swapped in place.
void Rebind(Ai& ai, PrefabElement& element) {
    if (ai.Activity) {
        // The AI is inactive while its object changes, so it is never registered with a
        // half-changed binding.
        AiOff(ai);
        ai.UpdateObj(element);
        AiOn(ai);
    } else {
        ai.UpdateObj(element);
    }
}
void SetBool(Engine::Animator* a, int id, bool value) {
    if (a) Util::AnimatorSetBool(*a, id, value);
}
void SetInt(Engine::Animator* a, int id, int value) {
    if (a) Util::AnimatorSetInteger(*a, id, value);
}
// Keeps x and z, so parking and showing a child moves it on one axis only.
void SetLocalY(Engine::Transform* t, float y) {
    if (!t) return;
    Engine::Vector3 p = t->localPosition();
    p.y = y;
    t->SetLocalPosition(p);
}
Engine::Animator* AnimatorOf(Engine::GameObject* o) {
    return o ? o->GetComponent<Engine::Animator>() : nullptr;
}
}  // namespace

// Trees.

TreePackage::TreePackage(PrefabElement& element) : PrefabPackage(element) {
    Remember();
    m_ai = std::make_unique<AutoRemoveAi>(element, ObjectType::Decorate);
}
TreePackage::~TreePackage() = default;

// Records the pose that ResetPackage will restore, so it must run while the instance still stands
// in its resting pose. The position is local but the rotation is in world space, and the reset
// uses the matching setters.
void TreePackage::Remember() {
    Engine::GameObject* obj = m_element->CacheObj();
    m_body = obj ? obj->GetComponent<Engine::Rigidbody>() : nullptr;
    if (obj) {
        m_oriLocalPosition = obj->transform().localPosition();
        m_oriRotation = obj->transform().rotation();
    }
    // Holds the body still until UsePackage lifts the constraints.
    if (m_body) m_body->SetConstraints(Engine::RigidbodyConstraints::FreezeAll);
}

void TreePackage::UpdatePackage(PrefabElement& element) {
    // Comes first, because Remember reads the instance through m_element.
    m_element = &element;
    Remember();
    Rebind(*m_ai, element);
}

void TreePackage::UsePackage() {
    if (m_body) m_body->SetConstraints(Engine::RigidbodyConstraints::None);
    AiOn(*m_ai);
}

void TreePackage::ResetPackage() {
    AiOff(*m_ai);
    m_ai->Reset();
    // The body is frozen again before its pose is put back.
    if (m_body) m_body->SetConstraints(Engine::RigidbodyConstraints::FreezeAll);
    if (Engine::GameObject* obj = m_element->CacheObj()) {
        obj->transform().SetRotation(m_oriRotation);
        obj->transform().SetLocalPosition(m_oriLocalPosition);
    }
}

EasterEggTreePackage::EasterEggTreePackage(PrefabElement& element) : TreePackage(element) {
    // The base constructor has already stored the pose and made the AI; only the child list is
    // left to do.
    ListChildren();
}

void EasterEggTreePackage::ListChildren() {
    m_children.clear();
    if (Engine::GameObject* obj = m_element->CacheObj())
        for (std::size_t i = 0; i < obj->childCount(); ++i) {
            m_children.push_back(obj->child(i));
            // Parks every child far off on z, so that none is in place until UsePackage picks one.
            obj->child(i)->transform().SetLocalPosition({0, 0, -1000});
        }
}

void EasterEggTreePackage::UpdatePackage(PrefabElement& element) {
    m_element = &element;
    Remember();
    // The base steps are repeated here so that the children are listed and parked before the AI
    // may go on again.
    ListChildren();
    Rebind(*m_ai, element);
}

void EasterEggTreePackage::UsePackage() {
    TreePackage::UsePackage();
    // Brings one random child to the parent's origin while the others stay parked. With three
    // children the index is 0, 1 or 2; without children nothing moves.
    if (!m_children.empty())
        m_children[std::size_t(Engine::Random::Exclusive(0, int(m_children.size())))]->transform().SetLocalPosition(
            {0, 0, 0});
}

void EasterEggTreePackage::ResetPackage() {
    // The pointers in m_children are only compared as addresses until a match proves the child is
    // still there, so a stale one is never dereferenced.
    TreePackage::ResetPackage();
    // Only children that are still the instance's own: a swap destroys the old ones.
    if (Engine::GameObject* obj = m_element->CacheObj())
        for (Engine::GameObject* c : m_children)
            for (std::size_t i = 0; i < obj->childCount(); ++i)
                if (obj->child(i) == c) c->transform().SetLocalPosition({0, 0, -1000});
}

// Bulls.

BullPackage::BullPackage(PrefabElement& element) : PrefabPackage(element), m_ai(std::make_unique<BullAi>(element)) {
    m_ai->ObjectId = Id();
}
BullPackage::~BullPackage() = default;

void BullPackage::UpdatePackage(PrefabElement& element) {
    m_element = &element;
    OffWhenOn(*m_ai);
    m_ai->UpdateObj(element);
    // Set again after the swap, once m_element refers to the new element.
    m_ai->ObjectId = Id();
}
void BullPackage::UsePackage() {
    AiOn(*m_ai);
}
void BullPackage::ResetPackage() {
    AiOff(*m_ai);
    m_ai->Reset();
}

// Bullets.

BulletPackage::BulletPackage(PrefabElement& element) : PrefabPackage(element) {
    Engine::GameObject* child = ChildAt(element.CacheObj(), {0});
    // The flight controller sits on the first child, not on the root. It may be null, and the
    // bullet then runs with its AI alone.
    m_flight = child ? child->GetComponent<BulletAnimatorController>() : nullptr;
    m_ai = std::make_unique<BulletAi>(element);
}
BulletPackage::~BulletPackage() = default;

void BulletPackage::UpdatePackage(PrefabElement& element) {
    m_element = &element;
    AiOff(*m_ai);
    Engine::GameObject* child = ChildAt(element.CacheObj(), {0});
    m_flight = child ? child->GetComponent<BulletAnimatorController>() : nullptr;
    m_ai->UpdateObj(element);
}
void BulletPackage::UsePackage() {
    AiOn(*m_ai);
    if (m_flight) m_flight->StartFly();
}
void BulletPackage::ResetPackage() {
    AiOff(*m_ai);
    m_ai->Reset();
    // Ends the flight that UsePackage started, after the AI has been taken off and reset.
    if (m_flight) m_flight->EndFly();
}

// Cages.

CharacterCagePackage::CharacterCagePackage(PrefabElement& element, bool isFinded)
    : PrefabPackage(element), m_ai(std::make_unique<CharacterCageAi>(element, isFinded)) {}
CharacterCagePackage::~CharacterCagePackage() = default;

// The isFinded flag is given to the AI only at construction; a swap passes on just the new
// element.
void CharacterCagePackage::UpdatePackage(PrefabElement& element) {
    m_element = &element;
    OffWhenOn(*m_ai);
    m_ai->UpdateObj(element);
}
void CharacterCagePackage::UsePackage() {
    AiOn(*m_ai);
}
void CharacterCagePackage::ResetPackage() {
    AiOff(*m_ai);
    m_ai->Reset();
}

// Crabs.

CrabPackage::CrabPackage(PrefabElement& element)
    : PrefabPackage(element), m_ai(std::make_unique<CrabAi>(element)), m_trigger(TriggerAt(element.CacheObj(), {0})) {}
CrabPackage::~CrabPackage() = default;

void CrabPackage::UpdatePackage(PrefabElement& element) {
    m_element = &element;
    // Takes the element off the shelter's list on a swap; the next UsePackage enters it again.
    ShelterOut(element);
    OffWhenOn(*m_ai);
    m_ai->UpdateObj(element);
    m_trigger = TriggerAt(element.CacheObj(), {0});
}
void CrabPackage::UsePackage() {
    ShelterIn(*m_element, ObjectType::Obstacle);
    AiOn(*m_ai);
}
void CrabPackage::ResetPackage() {
    AiOff(*m_ai);
    m_ai->Reset();
    ResetTrigger(m_trigger);
    // Moves the crab to the world origin, not to a remembered position.
    if (Engine::GameObject* obj = m_element->CacheObj()) obj->transform().SetPosition({0, 0, 0});
}

// Volcanoes.

VolcanoPackage::VolcanoPackage(PrefabElement& element)
    : PrefabPackage(element), m_trigger(TriggerAt(element.CacheObj(), {0, 0})) {}

void VolcanoPackage::UpdatePackage(PrefabElement& element) {
    m_element = &element;
    m_trigger = TriggerAt(element.CacheObj(), {0, 0});
}
void VolcanoPackage::ResetPackage() {
    ResetTrigger(m_trigger);
}

// Tombs.

TombPackage::TombPackage(PrefabElement& element)
    : PrefabPackage(element), m_animator(AnimatorOf(element.CacheObj())), m_ai(std::make_unique<TombAi>(element)) {}
TombPackage::~TombPackage() = default;

void TombPackage::UpdatePackage(PrefabElement& element) {
    m_element = &element;
    // The animator belongs to the instance, so it is looked up afresh. It may be null, which
    // SetBool accepts.
    m_animator = AnimatorOf(element.CacheObj());
    OffWhenOn(*m_ai);
    m_ai->UpdateObj(element);
}
void TombPackage::UsePackage() {
    SetBool(m_animator, GlobalIntConst::Trigger, true);
    ShelterIn(*m_element, ObjectType::Decorate);
    AiOn(*m_ai);
}
void TombPackage::ResetPackage() {
    SetBool(m_animator, GlobalIntConst::Trigger, false);
    // The AI is taken off before its Reset, the order that the other packages with an AI follow
    // too.
    AiOff(*m_ai);
    m_ai->Reset();
}

// Chompers.

ChomperPackage::ChomperPackage(PrefabElement& element)
    : PrefabPackage(element),
      m_ai(std::make_unique<ChomperAi>(element)),
      m_trigger(TriggerAt(element.CacheObj(), {0})) {
    m_ai->ObjectId = Id();
}
ChomperPackage::~ChomperPackage() = default;

void ChomperPackage::UpdatePackage(PrefabElement& element) {
    m_element = &element;
    // Looked up again so that ResetPackage resets the trigger of the current instance and not that
    // of the replaced one.
    m_trigger = TriggerAt(element.CacheObj(), {0});
    OffWhenOn(*m_ai);
    m_ai->UpdateObj(element);
    m_ai->ObjectId = Id();
}
void ChomperPackage::UsePackage() {
    AiOn(*m_ai);
}
void ChomperPackage::ResetPackage() {
    AiOff(*m_ai);
    m_ai->Reset();
    ResetTrigger(m_trigger);
}

// Skeletons.

SkeletonsPackage::SkeletonsPackage(PrefabElement& element) : PrefabPackage(element) {
    Bind();
}

// Collects the children of the first child named "body" together with their local positions. Both
// lists are filled in step, so index i means the same part in each. ResetPackage restores what is
// recorded here, so the parts must be in their resting places at this moment.
void SkeletonsPackage::Bind() {
    m_parts.clear();
    m_partPositions.clear();
    m_trigger = nullptr;
    Engine::GameObject* obj = m_element->CacheObj();
    // The lists are empty and the trigger is null by now, so a reset without an instance does
    // nothing.
    if (!obj) return;
    for (std::size_t i = 0; i < obj->childCount(); ++i)
        if (Engine::GameObject* body = obj->child(i); body->name() == "body") {
            for (std::size_t j = 0; j < body->childCount(); ++j) {
                m_parts.push_back(&body->child(j)->transform());
                m_partPositions.push_back(body->child(j)->transform().localPosition());
            }
            break;
        }
    // The trigger is reached by position, below the second child, whatever that child is called.
    if (obj->childCount() > 1) m_trigger = TriggerAt(obj, {1, 0});
}

void SkeletonsPackage::UpdatePackage(PrefabElement& element) {
    m_element = &element;
    Bind();
}
void SkeletonsPackage::ResetPackage() {
    ResetTrigger(m_trigger);
    for (std::size_t i = 0; i < m_parts.size(); ++i) m_parts[i]->SetLocalPosition(m_partPositions[i]);
}

// Rocks.

ObstaclePackage::ObstaclePackage(PrefabElement& element)
    : PrefabPackage(element), m_ai(std::make_unique<AutoRemoveAi>(element, ObjectType::Obstacle)) {
    Bind();
}
ObstaclePackage::~ObstaclePackage() = default;

void ObstaclePackage::Bind() {
    Engine::GameObject* body = ChildAt(m_element->CacheObj(), {0});
    m_body = body ? &body->transform() : nullptr;
    // Stored only when there is a body; ResetPackage makes the same test before it uses the value.
    if (m_body) m_bodyPosition = m_body->localPosition();
}

void ObstaclePackage::UpdatePackage(PrefabElement& element) {
    m_element = &element;
    // The resting position has to be read before Rebind, which may switch the AI on again.
    Bind();
    Rebind(*m_ai, element);
}
void ObstaclePackage::UsePackage() {
    AiOn(*m_ai);
}
void ObstaclePackage::ResetPackage() {
    if (m_body) m_body->SetLocalPosition(m_bodyPosition);
    AiOff(*m_ai);
    m_ai->Reset();
}

// Sharks, magma, meteors, mammoths.

NearTriggerObjectPackage::NearTriggerObjectPackage(PrefabElement& element, TagType tag)
    : PrefabPackage(element),
      m_trigger(TriggerAt(element.CacheObj(), {0})),
      m_ai(std::make_unique<CrossRecordAi>(element, tag)) {}
NearTriggerObjectPackage::~NearTriggerObjectPackage() = default;

// The tag was handed over at construction and the AI object is kept, so only the element is passed
// here.
void NearTriggerObjectPackage::UpdatePackage(PrefabElement& element) {
    m_element = &element;
    m_trigger = TriggerAt(element.CacheObj(), {0});
    OffWhenOn(*m_ai);
    m_ai->UpdateObj(element);
}
void NearTriggerObjectPackage::UsePackage() {
    AiOn(*m_ai);
}
void NearTriggerObjectPackage::ResetPackage() {
    AiOff(*m_ai);
    m_ai->Reset();
    ResetTrigger(m_trigger);
}

// Landforms.

LandformPackage::LandformPackage(PrefabElement& element) : PrefabPackage(element) {
    // Despite its name, the field holds the local scale, which is the one thing the reset
    // restores.
    if (Engine::GameObject* obj = element.CacheObj()) m_oriLocation = obj->transform().localScale();
}
void LandformPackage::ResetPackage() {
    if (Engine::GameObject* obj = m_element->CacheObj()) obj->transform().SetLocalScale(m_oriLocation);
}

// Special items.

SpecialItemPackage::SpecialItemPackage(PrefabElement& element)
    : PrefabPackage(element), m_ai(std::make_unique<SpecialItemAi>(element)) {
    Bind();
}
SpecialItemPackage::~SpecialItemPackage() = default;

// Takes at most the first two children as variants and switches them off. An animator is stored
// for each variant even when it is null, so that both lists share their indices.
void SpecialItemPackage::Bind() {
    m_variants.clear();
    m_animators.clear();
    Engine::GameObject* obj = m_element->CacheObj();
    for (std::size_t i = 0; obj && i < 2 && i < obj->childCount(); ++i) {
        m_variants.push_back(obj->child(i));
        m_animators.push_back(obj->child(i)->GetComponentInChildren<Engine::Animator>(true));
        obj->child(i)->SetActive(false);
    }
}

void SpecialItemPackage::UpdatePackage(PrefabElement& element) {
    m_element = &element;
    ShelterOut(element);
    OffWhenOn(*m_ai);
    m_ai->UpdateObj(element);
    // Runs last, so the variants of the new instance start switched off whatever was showing
    // before.
    Bind();
}

void SpecialItemPackage::UsePackage() {
    const int r = Engine::Random::Inclusive(0, 9);
    // Stays false when there is no data manager or no game data, which leaves variant 0 as the
    // only choice.
    bool tutorialDone = false;
    if (DataManager::HasInstance())
        if (GameData* game = DataManager::Instance().GameData()) tutorialDone = game->HasFinishTutorial;
    // Half of the draws, 0 to 4, give variant 1 once the tutorial is done: r = 4 gives 1 and r = 5
    // gives 0. Before that the result is 0 for any r.
    const std::size_t variant = r < 5 && tutorialDone ? 1 : 0;  // Bomb : Bullet
    // An instance with too few children shows no variant, but is still sheltered and gets its AI.
    if (variant < m_variants.size()) {
        m_variants[variant]->SetActive(true);
        SetBool(m_animators[variant], GlobalIntConst::Trigger, true);
    }
    ShelterIn(*m_element, ObjectType::Item);
    AiOn(*m_ai);
}

void SpecialItemPackage::ResetPackage() {
    AiOff(*m_ai);
    m_ai->Reset();
    // Resets both variants, so there is no need to remember which one was shown.
    for (std::size_t i = 0; i < m_variants.size(); ++i) {
        m_variants[i]->SetActive(false);
        SetBool(m_animators[i], GlobalIntConst::Trigger, false);
    }
}

// Decorative UFOs.

DecorateUfoPackage::DecorateUfoPackage(PrefabElement& element)
    : PrefabPackage(element),
      m_ai(std::make_unique<DecorateUfoAi>(element)),
      m_animator(AnimatorOf(ChildAt(element.CacheObj(), {0}))) {}
DecorateUfoPackage::~DecorateUfoPackage() = default;

void DecorateUfoPackage::UpdatePackage(PrefabElement& element) {
    m_element = &element;
    ShelterOut(element);
    OffWhenOn(*m_ai);
    m_ai->UpdateObj(element);
    m_animator = AnimatorOf(ChildAt(element.CacheObj(), {0}));
}
void DecorateUfoPackage::UsePackage() {
    ShelterIn(*m_element, ObjectType::Decorate);
    AiOn(*m_ai);
    // The state is -1 while the object is in use, and ResetPackage returns it to 0.
    SetInt(m_animator, GlobalIntConst::State, -1);
}
void DecorateUfoPackage::ResetPackage() {
    AiOff(*m_ai);
    m_ai->Reset();
    SetInt(m_animator, GlobalIntConst::State, 0);
}

// Meat.

MeatPackage::MeatPackage(PrefabElement& element) : PrefabPackage(element) {
    Bind();
}
void MeatPackage::Bind() {
    Engine::GameObject* meat = ChildAt(m_element->CacheObj(), {0});
    m_meat = meat ? &meat->transform() : nullptr;
    // Remembers where the first child rests; a reset moves that child back and leaves the root
    // alone.
    if (m_meat) m_meatPosition = m_meat->localPosition();
}
void MeatPackage::UpdatePackage(PrefabElement& element) {
    m_element = &element;
    Bind();
}
void MeatPackage::ResetPackage() {
    if (m_meat) m_meat->SetLocalPosition(m_meatPosition);
}

// Pick-up boxes.

ItemPackage::ItemPackage(PrefabElement& element)
    : PrefabPackage(element), m_ai(std::make_unique<ItemAi>(element)), m_curType(int(ItemType::NoItem)) {
    Bind(-1000);
}
ItemPackage::~ItemPackage() = default;

// Lists the children in order and parks each at the given height. UsePackage uses the item type's
// number as an index into this list, so the order of the children in the template must follow the
// values of ItemType.
void ItemPackage::Bind(float parkY) {
    Engine::GameObject* obj = m_element->CacheObj();
    m_boxCollider = obj ? obj->GetComponent<Engine::BoxCollider>() : nullptr;
    m_collider = obj ? obj->GetComponent<ItemCollider>() : nullptr;
    m_itemArray.clear();
    for (std::size_t i = 0; obj && i < obj->childCount(); ++i) {
        m_itemArray.push_back(&obj->child(i)->transform());
        SetLocalY(m_itemArray.back(), parkY);
    }
}

void ItemPackage::UsePackage() {
    RunStateManager* run = RunStateManager::Live();
    // Without a live run there is nothing to ask, and the box is treated as empty.
    const ItemType type = run ? run->Item->NextShowItemType() : ItemType::NoItem;
    // Kept for ResetPackage, which has to hide the same type that was shown here.
    m_curType = int(type);
    if (m_collider) m_collider->Type = type;
    if (type == ItemType::NoItem) {
        // An empty box cannot be hit; the other branch enables the collider again, because the
        // instance may have been empty the last time.
        if (m_boxCollider) m_boxCollider->SetEnabled(false);
    } else {
        if (m_boxCollider) m_boxCollider->SetEnabled(true);
        if (run) run->Item->ShowItem(type);
        // Lifts only the chosen child to height 0: a type with the value 2 raises the third child.
        // A value beyond the list raises none.
        if (std::size_t(type) < m_itemArray.size()) SetLocalY(m_itemArray[std::size_t(type)], 0);
    }
    ShelterIn(*m_element, ObjectType::Item);
    AiOn(*m_ai);
}

void ItemPackage::ResetPackage() {
    AiOff(*m_ai);
    m_ai->Reset();
    // Parks all children, so the one that was raised need not be singled out.
    for (Engine::Transform* t : m_itemArray) SetLocalY(t, -10000);
    // Balances the ShowItem call in UsePackage, which is likewise skipped for NoItem.
    if (RunStateManager* run = RunStateManager::Live(); run && m_curType != int(ItemType::NoItem))
        run->Item->HideItem(ItemType(m_curType));
}

void ItemPackage::UpdatePackage(PrefabElement& element) {
    m_element = &element;
    OffWhenOn(*m_ai);
    m_ai->UpdateObj(element);
    // After a swap nothing is shown yet, so a reset before the next use must not hide an item.
    m_curType = int(ItemType::NoItem);
    Bind(-10000);
}

}  // namespace CustomGame
