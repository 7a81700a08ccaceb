/*
 * Looks up the position tween once in Start, then logs its computed value from Update.
 */
#include "frame/debug/EditorAids.h"

#include "engine/animation/Easing.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/WidgetTweens.h"
#include "frame/debug/DebugManager.h"

namespace CustomGame {

void TweenDebug::Start() {
    m_tween = gameObject().GetComponent<Engine::WidgetTweenPosition>();
}

void TweenDebug::Update() {
    if (!m_tween || !DebugManager::InsideEditor()) return;
    // Recomputed from the tween's factor and ease, not read from the transform, so changes made to
    // the position elsewhere do not show.
    const Engine::Vector3 value =
        m_tween->from + (m_tween->to - m_tween->from) * Engine::Evaluate(m_tween->ease, m_tween->tweenFactor());
    Engine::Log::Info("{} {} {}", value.x, value.y, value.z);
}

}  // namespace CustomGame
