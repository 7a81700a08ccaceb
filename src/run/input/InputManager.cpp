/*
 * Turns a touch or mouse drag into steering messages, and its release into the use of a ready
 * ability. Update compares this frame's press with the last one and calls the start, move or end
 * handler, which do nothing unless the run is in play and RockActivity is off. A drag is measured
 * from a start point that moves up to the finger once it has rested or turned back, so steering
 * follows recent movement.
 */
#include "run/input/InputManager.h"

#include <cmath>

#include "data/config/GameGlobalConfig.h"
#include "data/config/JsonFields.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/state/StateManager.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {
constexpr float kSixtieth = 0.016666668f;
}

InputConfig InputConfig::FromGlobalConfig() {
    JsonFields f(GameGlobalConfig::Instance().GlobalInputConfig(), std::string(GameGlobalConfig::kResourcePath),
                 "/GlobalInputConfig");
    InputConfig c;
    c.XInputUnit = f.GetFloat("XInputUnit");
    c.XInputScale = f.GetFloat("XInputScale");
    c.KeepChangeValueFramesMaxCount = f.GetFloat("KeepChangeValueFramesMaxCount");
    f.Finish();
    return c;
}

void InputManager::Init() {
    TakeSteeringSetting();
    m_state.Init();
    m_hasInit = true;
}

void InputManager::OnFocus() {
    m_hasInit = false;
    TakeSteeringSetting();
    m_state.Init();
    m_hasInit = true;
}

void InputManager::TakeSteeringSetting() {
    // The steering setting keeps its unit in the global configuration; it may change on the pause screen.
    m_config.XInputUnit = static_cast<float>(GameGlobalConfig::Instance().XInputUnit);
}

void InputManager::Update() {
    if (!m_hasInit) return;
    // The desktop's Escape stands for the phone's back key.
    if (Engine::Input::BackPressed()) NotificationUtil::NoArgsMessage(MessageType::OnClickAndroidBackButton);
    // Must be stored before the new press is read: false then true is a start, true twice a move,
    // true then false an end.
    m_state.LastFrameTouch = m_state.CurFrameTouch;
    // The -1 values never reach a handler, as the release handler takes no position.
    Engine::Vector2 position{-1, -1};
    if (Engine::Input::GetMouseButton(0)) {
        m_state.CurFrameTouch = true;
        position =
            Engine::Input::TouchCount() > 0 ? Engine::Input::GetTouch(0).position : Engine::Input::MousePosition();
    } else {
        m_state.CurFrameTouch = false;
    }
    if (m_state.LastFrameTouch && m_state.CurFrameTouch)
        OnSwipe(position);
    else if (m_state.LastFrameTouch)
        OnSwipeEnd();
    else if (m_state.CurFrameTouch)
        OnSwipeStart(position);
}

bool InputManager::CanSteer() const {
    const RunStateManager& run = *StateManager::Instance().RunState;
    return run.Game->State == RunGameStateType::Play && !run.Ability->RockActivity;
}

void InputManager::OnSwipeStart(Engine::Vector2 position) {
    if (!CanSteer()) return;
    m_state.StartFrameSwipePosition = position;
    m_state.ChangeValueTime = 0;
    m_state.KeepChangeValueTime = 0;
    m_state.LastFrameChangeValue = 0;
}

void InputManager::OnSwipe(Engine::Vector2 position) {
    if (!CanSteer()) return;
    const float dx = position.x - m_state.StartFrameSwipePosition.x;
    // The full distance sets the size, while dx gives only the sign. With XInputUnit 100 and
    // XInputScale 1, a drag of 30 to the left and 40 down has length 50 and gives -0.5. A purely
    // vertical drag gives 0.
    const float dist = glm::length(position - m_state.StartFrameSwipePosition);
    float value = 0;
    if (dx != 0) {
        value = std::pow(dist / m_config.XInputUnit, m_config.XInputScale);
        if (dx < 0) value = -value;
    }
    const float delta = Engine::Time::Delta();
    m_state.ChangeValueTime += delta;
    const float size = std::fabs(value), lastSize = std::fabs(m_state.LastFrameChangeValue);
    // An exact comparison works here, because a finger at rest gives the same position and so the
    // same value.
    if (size == lastSize) {
        m_state.KeepChangeValueTime += delta;
    } else if (size < lastSize) {
        // The finger came back toward the start: restart the drag at once. The limit itself, as count / 60
        // falls just short of count x 0.016666668 in floats, and the drag would not restart.
        m_state.KeepChangeValueTime = m_config.KeepChangeValueFramesMaxCount * kSixtieth;
    } else {
        m_state.KeepChangeValueTime = 0;
        // Only a growing drag steers, at its average rate since the start point: 0.5 reached in
        // 0.1 seconds sends 5.
        NotificationUtil::CharacterControllerChangeZSpeed(value / m_state.ChangeValueTime);
    }
    // Reached by a finger that rested long enough or came back. A maximum count of 6 allows about
    // 0.1 seconds of rest. The drag then begins again from here with value 0, so the next movement
    // counts as growth; a finger that stays still gets here again each time the limit passes.
    if (m_state.KeepChangeValueTime >= m_config.KeepChangeValueFramesMaxCount * kSixtieth) {
        m_state.KeepChangeValueTime = 0;
        m_state.ChangeValueTime = 0;
        m_state.StartFrameSwipePosition = position;
        NotificationUtil::NoArgsMessage(MessageType::CharacterControllerHeadDirectionBackToMiddle);
        value = 0;
    }
    m_state.LastFrameChangeValue = value;
}

void InputManager::OnSwipeEnd() {
    if (!CanSteer()) return;
    NotificationUtil::NoArgsMessage(MessageType::CharacterControllerHeadDirectionBackToMiddle);
    RunStateManager& run = *StateManager::Instance().RunState;
    RunAbilityState& ability = *run.Ability;
    // The head returns to the middle on every release, but only a Ready ability is used.
    if (ability.CurAbilityCollectState != AbilityCollectState::Ready) return;
    // This ability is released and ended within the same call, with BulletFly posted in between,
    // and counts as one cast. Other types are released and announced, but not ended here.
    if (ability.AbilityType == RunLevelStateType::SaveCharacter) {
        ability.ReleaseAbility();
        run.Record->AddCastSpecialItemNum(1);
        NotificationUtil::NoArgsMessage(MessageType::BulletFly);
        ability.EndAbility();
    } else {
        ability.ReleaseAbility();
        NotificationUtil::NoArgsMessage(MessageType::BuffCurActivityAdd);
    }
}

}  // namespace CustomGame
