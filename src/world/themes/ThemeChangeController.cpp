/*
 * Translates messages into animator states, and the clips' events back into messages. An island
 * change enters through StartChangeTheme, which moves a playing run to ThemeChange; the
 * FinshChangeTheme message then starts the landing, and the FinishChangeTheme clip event returns
 * the run to Play. The two similar names are different steps, one a message handler and the other
 * an animation event. The opening show shares that last event, and m_startShow tells the two cases
 * apart.
 */
#include "world/themes/ThemeChangeController.h"

#include "data/consts/GlobalIntConst.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "frame/managers/MainManager.h"
#include "frame/messages/EventHandler.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/state/StateManager.h"
#include "frame/util/Util.h"
#include "run/queue/CharacterManager.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {

// Gives null when there is no main manager, so callers test the result before using it.
CharacterManager* Characters() {
    return MainManager::HasInstance() ? MainManager::Instance().GetManager<CharacterManager>(BaseManagerType::Character)
                                      : nullptr;
}

}  // namespace

void ThemeChangeController::Start() {
    m_animator = gameObject().GetComponent<Engine::Animator>();
    m_startShow = true;
    using H = EventHandler;
    AddEventHandler(MessageType::ShowStartAnimator, H::Bind<&ThemeChangeController::ShowStartAnimator>(this));
    AddEventHandler(MessageType::GameOver, H::Bind<&ThemeChangeController::GameOver>(this));
    AddEventHandler(MessageType::StartChangeTheme, H::Bind<&ThemeChangeController::StartChangeTheme>(this));
    AddEventHandler(MessageType::FinishChangeTheme, H::Bind<&ThemeChangeController::FinshChangeTheme>(this));
}

// Matches the names exactly and ignores the argument; false tells the caller that the event was
// not one of these three.
bool ThemeChangeController::OnMessage(std::string_view method, std::string_view) {
    if (method == "ChangeTheme")
        ChangeTheme();
    else if (method == "ShowUfoLandEffect")
        ShowUfoLandEffect();
    else if (method == "FinishChangeTheme")
        FinishChangeTheme();
    else
        return false;
    return true;
}

void ThemeChangeController::SetState(int state) {
    if (m_animator) Util::AnimatorSetInteger(*m_animator, GlobalIntConst::State, state);
}

void ThemeChangeController::ShowStartAnimator(void*, RecyclableEventArgs*) {
    SetState(-1);
    // Makes the next FinishChangeTheme event count as the end of the opening instead of an island
    // change.
    m_startShow = true;
}

void ThemeChangeController::GameOver(void*, RecyclableEventArgs*) {
    SetState(0);
}

void ThemeChangeController::StartChangeTheme(void*, RecyclableEventArgs*) {
    RunGameState& game = *StateManager::Instance().RunState->Game;
    // Outside Play the phase and the characters are left alone, but the take-off still plays.
    // FinishChangeTheme tests for ThemeChange, so it then restores nothing either.
    if (game.State == RunGameStateType::Play) {
        game.State = RunGameStateType::ThemeChange;
        if (CharacterManager* characters = Characters()) characters->StartChangeTheme();
    }
    NotificationUtil::NoArgsMessage(MessageType::UFOStartChangeTheme);
    SetState(1);
}

void ThemeChangeController::FinshChangeTheme(void*, RecyclableEventArgs*) {
    NotificationUtil::NoArgsMessage(MessageType::UFODown);
    SetState(-1);
}

void ThemeChangeController::ChangeTheme() {
    NotificationUtil::NoArgsMessage(MessageType::ChangeTheme);
}

void ThemeChangeController::ShowUfoLandEffect() {
    NotificationUtil::NoArgsMessage(MessageType::ShowUfoLandEffect);
}

void ThemeChangeController::FinishChangeTheme() {
    // This default is also what goes out when neither branch below applies, for example when the
    // run was not in Play as the change began.
    MessageType message = MessageType::UFOEndChangeTheme;
    RunStateManager& run = *StateManager::Instance().RunState;
    if (m_startShow) {
        // Cleared at once, so the following show is treated as an island change.
        m_startShow = false;
        message = MessageType::FinishShowStartAnimator;
    } else if (run.Game->State == RunGameStateType::ThemeChange) {
        if (CharacterManager* characters = Characters()) characters->FinishChangeTheme();
        run.Item->FinishUseItem(ItemType::Ufo);
        run.Game->State = RunGameStateType::Play;
    }
    NotificationUtil::NoArgsMessage(message);
    SetState(0);
}

}  // namespace CustomGame
