/*
 * Moves a picture along a parabola: LoaddingNext raises the x it may reach, and Update steps
 * towards that limit once per call until x has reached it.
 */
#include "ui/loading/LoaddingUfo.h"

#include "engine/scene/GameObject.h"

namespace CustomGame {

void LoaddingUfo::Awake() {
    ComponentObserver::Awake();
    m_startPosition = {-4, 3, 1};
    gameObject().transform().SetLocalPosition(m_startPosition);
    m_targetPosition = {1, -1, 1};
    m_curTargetPosotionX = m_startPosition.x;
}

void LoaddingUfo::Update() {
    Engine::Transform& transform = gameObject().transform();
    const float x = transform.localPosition().x;
    if (m_curTargetPosotionX <= x) return;
    const float next = x + 0.1f;
    const float a = next - m_startPosition.x;
    // As a runs from 0 to 5, y falls from 3 to -0.16 * 25 + 4 - 1 = -1, the target's y.
    transform.SetLocalPosition({next, -0.16f * a * a + 4 + m_targetPosition.y, m_startPosition.z});
}

void LoaddingUfo::LoaddingNext(void*, RecyclableEventArgs*) {
    m_curTargetPosotionX += (m_targetPosition.x - m_startPosition.x) / 6;
}

}  // namespace CustomGame
