/*
 * Runs the item boxes and the character cage. An item box waits to fall behind the head mover and
 * then returns to its pool; one of type Ufo also listens to the theme change messages, which hang
 * it under the camera rig's anchor and later give it back to its first parent. The cage asks for
 * the next character on its first Update, then turns towards the head mover until it is reset.
 * Both do their start work behind m_start, which Bind and Reset clear.
 */
#include "world/behaviours/ItemAi.h"

#include "data/consts/GlobalIntConst.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frame/messages/EventHandler.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/pools/PrefabElement.h"
#include "frame/util/Util.h"
#include "run/states/RunStateManager.h"
#include "world/CourseRun.h"
#include "world/colliders/ItemCollider.h"

namespace CustomGame {

namespace {
void SetState(Engine::Animator* a, int value) {
    if (a) Util::AnimatorSetInteger(*a, GlobalIntConst::State, value);
}
}  // namespace

ItemAi::ItemAi(PrefabElement& element) : Ai(element) {
    Bind();
}

// Parent, scale and local position are taken as the home state that Reset returns to, so this has
// to run while the object hangs under its normal parent.
void ItemAi::Bind() {
    Engine::GameObject* obj = m_element->CacheObj();
    m_oriParent = obj ? obj->transform().parent() : nullptr;
    if (obj) {
        m_oriLocalScale = obj->transform().localScale();
        m_oriLocalPosotion = obj->transform().localPosition();
    }
    m_itemCollider = obj ? obj->GetComponent<ItemCollider>() : nullptr;
    m_collider = obj ? obj->GetComponent<Engine::BoxCollider>() : nullptr;
    // The animator is looked for on the third child, so a model with fewer children leaves it null
    // and SetState does nothing.
    m_ufoAnimator = obj && obj->childCount() > 2 ? obj->child(2)->GetComponent<Engine::Animator>() : nullptr;
    m_start = false;
}

void ItemAi::UpdateObj(PrefabElement& element) {
    Ai::UpdateObj(element);
    Bind();
}

void ItemAi::Update() {
    if (!m_start) {
        m_start = true;
        m_head = FindController();
        // The type is read at the start of each use and kept. Reset tests the same stored value,
        // so the three subscriptions made for a Ufo are also the ones removed.
        m_type = m_itemCollider ? m_itemCollider->Type : ItemType::NoItem;
        if (m_type == ItemType::Ufo) {
            AddEventHandler(MessageType::UFOStartChangeTheme, EventHandler::Bind<&ItemAi::UfoUp>(this));
            AddEventHandler(MessageType::UFODown, EventHandler::Bind<&ItemAi::UfoDown>(this));
            AddEventHandler(MessageType::UFOEndChangeTheme, EventHandler::Bind<&ItemAi::UfoDownFinish>(this));
        }
    }
    // A carried box moves with its carrier and is never left behind.
    if (m_referToTransform) return;
    // With the head at x 150, the box is returned once its x is below 50. Without a head, IsBehind
    // is false and the box stays.
    if (Engine::Transform* t = Transform(); t && IsBehind(*t, m_head, 100)) ReturnToPool(ObjectType::Item, true);
}

// The collider goes off first, so the box cannot be touched while it is carried. If the rig has no
// anchor, the box keeps its parent and Update goes on testing its distance.
void ItemAi::UfoUp(void*, RecyclableEventArgs*) {
    if (m_collider) m_collider->SetEnabled(false);
    m_referToTransform = CourseRun::ReferUfo();
    Engine::GameObject* obj = m_element->CacheObj();
    if (obj && m_referToTransform) obj->SetParent(&m_referToTransform->gameObject(), true);
    if (obj)
        NotificationUtil::EffectAdd("ufoStartEffect", 3, obj->transform().position(), Engine::Quaternion(1, 0, 0, 0));
    SetState(m_ufoAnimator, 1);
}

// Only the animation changes here; the box stays with its carrier until UfoDownFinish.
void ItemAi::UfoDown(void*, RecyclableEventArgs*) {
    SetState(m_ufoAnimator, -1);
}

void ItemAi::UfoDownFinish(void*, RecyclableEventArgs*) {
    if (Engine::GameObject* obj = m_element->CacheObj())
        obj->SetParent(m_oriParent ? &m_oriParent->gameObject() : nullptr, true);
    // Clearing the carrier lets Update test the distance again.
    m_referToTransform = nullptr;
}

void ItemAi::Reset() {
    m_referToTransform = nullptr;
    m_start = false;
    if (Engine::GameObject* obj = m_element->CacheObj()) {
        // The parent is restored before scale and position, because both are local values and mean
        // something only under the parent they were read from.
        obj->SetParent(m_oriParent ? &m_oriParent->gameObject() : nullptr, true);
        obj->transform().SetLocalScale(m_oriLocalScale);
        obj->transform().SetLocalPosition(m_oriLocalPosotion);
    }
    if (m_type == ItemType::Ufo) {
        SetState(m_ufoAnimator, 0);
        RemoveEventHandler(MessageType::UFOStartChangeTheme, EventHandler::Bind<&ItemAi::UfoUp>(this));
        RemoveEventHandler(MessageType::UFODown, EventHandler::Bind<&ItemAi::UfoDown>(this));
        RemoveEventHandler(MessageType::UFOEndChangeTheme, EventHandler::Bind<&ItemAi::UfoDownFinish>(this));
    }
}

// The cage.

CharacterCageAi::CharacterCageAi(PrefabElement& element, bool finded) : Ai(element), m_finded(finded) {
    Bind();
}

void CharacterCageAi::Bind() {
    Engine::GameObject* obj = m_element->CacheObj();
    m_cageTransform = obj && obj->childCount() > 0 ? &obj->child(0)->transform() : nullptr;
    // The x and z angles are kept from here, so that turning towards the runner changes only y.
    if (m_cageTransform) m_oriRotation = m_cageTransform->eulerAngles();
    m_start = false;
    m_hasHide = false;
}

void CharacterCageAi::UpdateObj(PrefabElement& element) {
    Ai::UpdateObj(element);
    Bind();
}

void CharacterCageAi::MoveToY(float y) {
    if (Engine::Transform* t = Transform()) {
        Engine::Vector3 p = t->position();
        p.y = y;
        t->SetPosition(p);
    }
}

// The choice is made once per use. If a character can be shown, it is requested at the cage's
// place, and the cage stays visible only when m_finded is true; in the other cases the cage is
// sunk to y -100.
void CharacterCageAi::Update() {
    Engine::Transform* t = Transform();
    if (!t) return;
    if (!m_start) {
        m_start = true;
        m_controlTransform = FindController();
        if (RunStateManager* run = RunStateManager::Live(); run && run->Character->CanShowCharacter()) {
            // This has to come before MoveToY, since the character is placed at the position the
            // object has now.
            NotificationUtil::ShowNextCharacter(t->position(), Engine::Quaternion(1, 0, 0, 0), this);
            if (!m_finded) MoveToY(-100);
        } else {
            MoveToY(-100);
        }
    }
    if (m_cageTransform && m_controlTransform) {
        m_cageTransform->LookAt(m_controlTransform->position());
        // LookAt turns all axes, so x and z are put back: a result of (20, 45, 0) with a rest pose
        // of (0, 0, 0) becomes (0, 45, 0).
        const Engine::Vector3 e = m_cageTransform->eulerAngles();
        m_cageTransform->SetEulerAngles({m_oriRotation.x, e.y, m_oriRotation.z});
    }
}

// m_hasHide makes repeated calls harmless, so the effect plays once per use. It is placed before
// the move, while the position is still that of the cage on the course.
void CharacterCageAi::HideCage() {
    if (m_hasHide) return;
    if (Engine::Transform* t = Transform())
        NotificationUtil::EffectAdd("eggEffect", 5, t->position(), Engine::Quaternion(1, 0, 0, 0));
    MoveToY(-1000);
    m_hasHide = true;
}

void CharacterCageAi::Reset() {
    m_start = false;
    m_hasHide = false;
    if (m_cageTransform) m_cageTransform->SetEulerAngles(m_oriRotation);
}

}  // namespace CustomGame
