/*
 * An Update here measures how far the queue's head has gone past an object, then hands the object
 * back to a pool or adds a crossing to the run's record. The head is looked up on the first Update
 * of a placement, and clearing m_start is what makes that lookup happen again. The tomb goes by
 * visibility instead of distance.
 */
#include "world/behaviours/ReturningAi.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frame/pools/PrefabElement.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {

BulletAi::BulletAi(PrefabElement& element) : Ai(element) {
    UpdateObj(element);
}

void BulletAi::UpdateObj(PrefabElement& element) {
    Ai::UpdateObj(element);
    Engine::GameObject* obj = element.CacheObj();
    // With no child this stays null, and Update measures the object's own transform instead.
    m_childTransform = obj && obj->childCount() > 0 ? &obj->child(0)->transform() : nullptr;
    m_start = false;
}

void BulletAi::Update() {
    if (!m_start) {
        m_start = true;
        m_head = FindController();
    }
    const Engine::Transform* t = m_childTransform ? m_childTransform : Transform();
    if (t && IsBehind(*t, m_head, 100)) ReturnToPool(ObjectType::Obstacle, false);
}

TombAi::TombAi(PrefabElement& element) : Ai(element) {
    Bind();
}

void TombAi::Bind() {
    // Cleared first so that nothing from the previous object survives. An object without a "tomb"
    // child then never counts as seen, and Update keeps waiting.
    m_tomb = nullptr;
    m_tombObj = nullptr;
    m_renderer = nullptr;
    if (Engine::GameObject* obj = m_element->CacheObj())
        for (std::size_t i = 0; i < obj->childCount(); ++i)
            if (obj->child(i)->name() == "tomb") {
                m_tombObj = obj->child(i);
                m_tomb = &m_tombObj->transform();
                m_renderer = m_tombObj->GetComponent<Engine::MeshRenderer>();
                break;
            }
}

void TombAi::UpdateObj(PrefabElement& element) {
    Ai::UpdateObj(element);
    Bind();
}

void TombAi::Update() {
    const bool seen = m_tombObj && m_tombObj->activeInHierarchy() && m_renderer && m_renderer->IsVisible();
    // Unseen frames before the first sight must not count, or a tomb placed out of view would go
    // back at once. Seen as no, yes, yes, no, it returns on the fourth Update.
    if (!m_start) {
        m_start = seen;
        return;
    }
    if (seen) return;
    m_start = false;
    ReturnToPool(ObjectType::Decorate, true);
}

void ReturnBehindAi::UpdateObj(PrefabElement& element) {
    Ai::UpdateObj(element);
    m_start = false;
}

void ReturnBehindAi::Update() {
    if (!m_start) {
        m_start = true;
        m_head = FindController();
    }
    if (Engine::Transform* t = Transform(); t && IsBehind(*t, m_head, m_distance)) ReturnToPool(m_pool, m_sheltered);
}

void CrossRecordAi::Update() {
    if (!m_start) {
        m_start = true;
        m_head = FindController();
        m_hasCross = false;
    }
    if (Engine::Transform* t = Transform(); t && !m_hasCross && IsBehind(*t, m_head, 15)) {
        // Set before counting, because the object stays behind on later frames and would be
        // counted again.
        m_hasCross = true;
        if (RunStateManager* run = RunStateManager::Live()) run->Record->AddCrossObjectNum(m_tagType);
    }
}

void CrossRecordAi::Reset() {
    m_start = false;
    // Blocks counting until the next first Update has fetched the head and cleared this flag.
    m_hasCross = true;
}

}  // namespace CustomGame
