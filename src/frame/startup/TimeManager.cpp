#include "frame/startup/TimeManager.h"

#include <array>

#include "data/localization/LocalizationManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/state/StateManager.h"

namespace CustomGame {
namespace {

void TextBank() {
    LocalizationManager::Instance().FirstInit();
}
void StateHolders() {
    StateManager::Instance().FirstInit();
}
void FirstScene() {
    SceneManager::Instance().FirstInit();
    // The publisher SDK's start call (KOVASDKService.Init) follows the first switch here.
    TimeManager::Instance().FirstInitFinish = true;
}

// One row per step, in the order the subsystems need each other. The rows of subsystems that are not built
// yet go where their comment stands, with the kind given there.
constexpr std::array kSteps{
    StartUpStep{"text bank", TextBank},
    StartUpStep{"nothing"},
    // repeat: TextureCache::Instance().FirstInit(), one cached picture per call.
    // once:   DataManager::Instance().FirstInitStart().
    // repeat: DataManager::Instance().FirstInitData(), one data object per call in DataType order.
    // once:   DataManager::Instance().FirstInitEnd(), the version migration.
    // once:   AudioManager::Instance().FirstInit().
    StartUpStep{"state holders", StateHolders},
    StartUpStep{"nothing"},
    // once:   UiManager::Instance().FirstInitStart().
    // repeat: UiManager::Instance().FirstInitUi(), one screen layer per call.
    // once:   UiManager::Instance().FirstInitEnd(): every layer hidden, the application-loading layer shown.
    StartUpStep{"first scene", FirstScene},
};

}  // namespace

std::span<const StartUpStep> TimeManager::StartUpSteps() {
    return kSteps;
}

void TimeManager::Start() {
    if (!FirstInitFinish) StartRoutine(StartUp());
}

Engine::Routine TimeManager::StartUp() {
    StartUpSequence sequence(StartUpSteps());
    while (!sequence.Step()) co_await Engine::EndOfFrame{};
}

}  // namespace CustomGame
