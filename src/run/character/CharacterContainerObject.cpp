/*
 * Builds a dinosaur's model from its prefab and switches its parts on and off. The constructor
 * finds the parts by child position and remembers the body's local pose and the materials, which
 * lets Init restore a model that was used before. Show and Hide move the same object in and out of
 * sight instead of building a new one. The switches for view, colliders and arrow keep a flag, so
 * calling them at every update costs nothing while nothing changes.
 */
#include "run/character/CharacterContainerObject.h"

#include <algorithm>
#include <stdexcept>

#include "data/DataManager.h"
#include "data/SettingData.h"
#include "data/consts/GlobalIntConst.h"
#include "data/consts/GlobalStringConst.h"
#include "data/types/TagType.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "frame/util/Util.h"
#include "run/character/CharacterColliders.h"

namespace CustomGame {
namespace {

constexpr int kArrowType = 5;      // the tutorial's catch carries the arrow
constexpr int kOddTrailType = 28;  // its small trail sits deep in its rig

// Accepts a null object, so lookups can be chained: one missing level makes the whole chain null.
Engine::GameObject* ChildOrNull(Engine::GameObject* object, std::size_t i) {
    return object && i < object->childCount() ? object->child(i) : nullptr;
}

// For the parts the model cannot do without; the error names the prefab path, the index and the
// parent.
Engine::GameObject& Child(Engine::GameObject& object, std::size_t i, const std::string& path) {
    Engine::GameObject* child = ChildOrNull(&object, i);
    if (!child)
        throw std::invalid_argument(path + ": the model lacks child " + std::to_string(i) + " of " + object.name());
    return *child;
}

void SetActive(Engine::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

// A model without a holder is allowed: the list stays empty and the other methods only change
// their flags. The shown number starts at the full count, which takes the prefab's markers to be
// all switched on.
CharacterShield::CharacterShield(Engine::GameObject* holder) : m_shieldParent(holder) {
    if (!holder) return;
    for (std::size_t i = 0; i < holder->childCount(); ++i) m_shieldList.push_back(holder->child(i));
    m_showShieldNumber = int(m_shieldList.size());
    holder->SetActive(false);
}

void CharacterShield::Show() {
    if (m_show) return;
    m_show = true;
    SetActive(m_shieldParent, true);
}

void CharacterShield::Hide() {
    if (!m_show) return;
    m_show = false;
    SetActive(m_shieldParent, false);
}

// Ignored while the shield is hidden, so Show has to come first. With 3 markers and n = 1, marker
// 0 stays on and markers 1 and 2 go off; n = 0 turns all off, and an n above the count shows them
// all.
void CharacterShield::UpdateShowShieldNumber(int n) {
    if (!m_show || n == m_showShieldNumber) return;
    m_showShieldNumber = n;
    for (std::size_t i = 0; i < m_shieldList.size(); ++i) SetActive(m_shieldList[i], int(i) < n);
}

CharacterContainerObject::CharacterContainerObject(int characterId, int typeId, Engine::GameObject* parent,
                                                   const Engine::MaterialPtr& tipMaterial)
    : Id(characterId), TypeId(typeId) {
    const std::string path = Util::GetCharacterPrefabPath(characterId);
    m_gameObject = Engine::Instantiate(path, parent);
    if (!m_gameObject) throw std::runtime_error(path + ": cannot be built");
    Transform = &m_gameObject->transform();
    // The root's children are fixed by position: 0 the join trigger, 1 the body, 2 the shield
    // holder. Under the body, 0 is the view, 2 the shadow, 3 the trails and 4 the arrow. The join
    // trigger, body and view must exist; the others may be missing and are then null.
    Controller = &Child(*m_gameObject, 0, path);
    Engine::GameObject& body = Child(*m_gameObject, 1, path);
    m_bodyTransform = &body.transform();
    m_bodyOriLocalPosition = m_bodyTransform->localPosition();
    m_bodyOriLocalRotation = m_bodyTransform->localRotation();
    BodyRigidBody = body.GetComponent<Engine::Rigidbody>();
    body.GetComponentsInChildren(m_bodyColliderList, true);
    m_bodyCollider = body.GetComponent<CharacterCollider>();
    m_bodyAnimator = body.GetComponent<Engine::Animator>();
    m_view = &Child(body, 0, path);
    m_view->GetComponentsInChildren(m_viewRenderers, true);
    // Both material arrays get one list per renderer, in the order of m_viewRenderers, because
    // UseMaterials pairs them by index. A renderer with materials {A, B} gets {A, B} and {A, B,
    // tip}; without a tip the two lists are equal.
    for (Engine::MeshRenderer* renderer : m_viewRenderers) {
        m_notAddTipMaterialArray.push_back(renderer->sharedMaterials());
        m_addTipMaterialArray.push_back(renderer->sharedMaterials());
        if (tipMaterial) m_addTipMaterialArray.back().push_back(tipMaterial);
    }
    m_controllerCollider = Controller->GetComponent<CharacterControllerBoxCollider>();
    m_controllerPhyCollider = Controller->GetComponent<Engine::Collider>();
    m_shadow = ChildOrNull(&body, 2);
    Engine::GameObject* trails = ChildOrNull(&body, 3);
    m_traileObjectSmall = ChildOrNull(trails, 0);
    m_traileObjectBig = ChildOrNull(trails, 1);
    // Walks from the body through children 1, 0, 1, 2 and 0, replacing the small trail found
    // above.
    if (typeId == kOddTrailType)
        m_traileObjectSmall = ChildOrNull(ChildOrNull(ChildOrNull(ChildOrNull(ChildOrNull(&body, 1), 0), 1), 2), 0);
    SetActive(m_traileObjectSmall, false);
    SetActive(m_traileObjectBig, false);
    if (typeId == kArrowType) {
        m_arrow = ChildOrNull(&body, 4);
        SetActive(m_arrow, false);
    }
    Shield = std::make_unique<CharacterShield>(ChildOrNull(m_gameObject, 2));
    InitBodyColliderTag();
}

// Undoes what a death leaves behind. A thrown body is moved by physics apart from the root, so its
// local pose has to be put back, and a parked one was made kinematic. The body is then held by
// constraints alone, which are lifted when it is thrown.
void CharacterContainerObject::Init() {
    if (BodyRigidBody) {
        BodyRigidBody->SetIsKinematic(false);
        BodyRigidBody->SetConstraints(Engine::RigidbodyConstraints::FreezeAll);
    }
    m_bodyTransform->SetLocalPosition(m_bodyOriLocalPosition);
    m_bodyTransform->SetLocalRotation(m_bodyOriLocalRotation);
    UseMaterials(false);
    SetActive(Controller, true);
    const DataManager* data = DataManager::Live();
    const SettingData* settings = data ? data->SettingData() : nullptr;
    // The model's own shadow is shown at every quality but high; without live data or settings the
    // quality counts as not high.
    const bool high = settings && settings->QualityType() == CustomQualityType::HighQuality;
    SetActive(m_shadow, !high);
}

// Init comes first because it resets the body relative to the root, which is then placed. The
// colliders are enabled last, since a death in water may have left them off.
void CharacterContainerObject::Show(Engine::Vector3 position, Engine::Quaternion rotation) {
    Init();
    Transform->SetPositionAndRotation(position, rotation);
    ShowBodyCollider();
}

// The object stays active and is only sunk to y = -100, keeping x and z. HideTraile just clears a
// flag; the trail objects follow at the next UpdateTraile.
void CharacterContainerObject::Hide() {
    HideTraile();
    HideArrow();
    const Engine::Vector3 p = Transform->position();
    Transform->SetPosition({p.x, -100, p.z});
}

void CharacterContainerObject::AddToQueue() {
    UseMaterials(true);
    // With the join trigger off, a queue member cannot be added a second time. It comes back on in
    // Init, so a dead dinosaur cannot rejoin before it is shown again.
    SetActive(Controller, false);
}

void CharacterContainerObject::RemoveFromeQueue() {
    UseMaterials(false);
    SetActive(m_shadow, false);
}

void CharacterContainerObject::UseMaterials(bool withTip) {
    const auto& lists = withTip ? m_addTipMaterialArray : m_notAddTipMaterialArray;
    // Lists are compared first so that a renderer already wearing the right materials is left
    // alone.
    for (std::size_t i = 0; i < m_viewRenderers.size(); ++i) {
        if (m_viewRenderers[i]->sharedMaterials() != lists[i]) m_viewRenderers[i]->SetSharedMaterials(lists[i]);
    }
}

void CharacterContainerObject::UpdateTransform(Engine::Vector3 position, Engine::Quaternion rotation,
                                               Engine::Vector3 localScale) {
    Transform->SetPositionAndRotation(position, rotation);
    Transform->SetLocalScale(localScale);
}

void CharacterContainerObject::UpdateAnimator(int state, float speed) {
    if (!m_bodyAnimator) return;
    Util::AnimatorSetInteger(*m_bodyAnimator, GlobalIntConst::State, state);
    Util::AnimatorSetFloat(*m_bodyAnimator, GlobalIntConst::SpeedScale, speed);
}

// At most one trail is on: bigTime chooses which, and m_showTrail decides whether there is one at
// all.
void CharacterContainerObject::UpdateTraile(bool bigTime) {
    const bool small = m_showTrail && !bigTime;
    const bool big = m_showTrail && bigTime;
    SetActive(m_traileObjectSmall, small);
    SetActive(m_traileObjectBig, big);
}

void CharacterContainerObject::ShowArrow() {
    if (m_showArrow) return;
    m_showArrow = true;
    SetActive(m_arrow, true);
}

void CharacterContainerObject::HideArrow() {
    if (!m_showArrow) return;
    m_showArrow = false;
    SetActive(m_arrow, false);
}

void CharacterContainerObject::ShowView() {
    if (m_viewShow) return;
    m_viewShow = true;
    SetActive(m_view, true);
}

void CharacterContainerObject::HideView() {
    if (!m_viewShow) return;
    m_viewShow = false;
    SetActive(m_view, false);
}

void CharacterContainerObject::ShowBodyCollider() {
    if (m_showBodyCollider) return;
    m_showBodyCollider = true;
    for (Engine::Collider* c : m_bodyColliderList) c->SetEnabled(true);
}

void CharacterContainerObject::HideBodyCollider() {
    if (!m_showBodyCollider) return;
    m_showBodyCollider = false;
    for (Engine::Collider* c : m_bodyColliderList) c->SetEnabled(false);
}

// Covers the body's colliders only; the join trigger's is asked for through ContainControlCollier.
// Null is never contained.
bool CharacterContainerObject::ContainCollier(const Engine::Collider* collider) const {
    return collider &&
           std::find(m_bodyColliderList.begin(), m_bodyColliderList.end(), collider) != m_bodyColliderList.end();
}

// Both reporters need the same id, since their messages name the dinosaur by it.
void CharacterContainerObject::SetElementId(int id) {
    if (m_bodyCollider) m_bodyCollider->BelongElementId = id;
    if (m_controllerCollider) m_controllerCollider->BelongElementId = id;
}

void CharacterContainerObject::InitBodyColliderTag() {
    for (Engine::Collider* c : m_bodyColliderList)
        c->gameObject().SetTag(std::string(GlobalStringConst::GetString(TagType::Character)));
}

// Clearing the pointer makes a second call do nothing.
void CharacterContainerObject::DestorySelf() {
    if (m_gameObject) m_gameObject->world().Destroy(m_gameObject);
    m_gameObject = nullptr;
}

}  // namespace CustomGame
