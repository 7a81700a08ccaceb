/*
 * Wraps the subsystems' initialisers in plain functions, lists them in a constant table and walks
 * it from a coroutine, one call per frame. Functions returning void sit in a row's `once` place;
 * those returning bool sit in `repeat` and are called again until they answer true. The order
 * matters: the state holders read the player data, so the data steps come first.
 */
#include "frame/startup/TimeManager.h"

#include <array>

#include "data/DataManager.h"
#include "data/localization/LocalizationManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/state/StateManager.h"
#include "services/audio/AudioManager.h"
#include "services/platform/KOVASDKService.h"
#include "services/textures/TextureCache.h"
#include "ui/UiManager.h"

namespace CustomGame {
namespace {

void TextBank() {
    LocalizationManager::Instance().FirstInit();
}
void DataStart() {
    DataManager::Instance().FirstInitStart();
}
bool DataObjects() {
    return DataManager::Instance().FirstInitData();
}
void DataEnd() {
    DataManager::Instance().FirstInitEnd();
}
bool Textures() {
    return TextureCache::Instance().FirstInit();
}
void Audio() {
    AudioManager::Instance().FirstInit();
}
void StateHolders() {
    StateManager::Instance().FirstInit();
}
void UiStart() {
    UiManager::Instance().FirstInitStart();
}
bool UiLayers() {
    return UiManager::Instance().FirstInitUi();
}
void UiEnd() {
    UiManager::Instance().FirstInitEnd();
}
void FirstScene() {
    SceneManager::Instance().FirstInit();
    KOVASDKService::Init();
    // Set by the last step, so a later Start finds it true and launches no second routine.
    TimeManager::Instance().FirstInitFinish = true;
}

// One row per step, in the order the subsystems need each other.
constexpr std::array kSteps{
    StartUpStep{"text bank", TextBank},
    StartUpStep{"nothing"},
    StartUpStep{"texture cache, one picture per call", nullptr, Textures},
    StartUpStep{"data start", DataStart},
    StartUpStep{"data objects, one per step in DataType order", nullptr, DataObjects},
    StartUpStep{"data end: the version migration", DataEnd},
    StartUpStep{"audio", Audio},
    StartUpStep{"state holders", StateHolders},
    StartUpStep{"nothing"},
    StartUpStep{"screens start", UiStart},
    StartUpStep{"screen layers, one per step", nullptr, UiLayers},
    StartUpStep{"screens end: every layer hidden, the application-loading layer shown", UiEnd},
    StartUpStep{"first scene", FirstScene},
};

}  // namespace

// The span views an array with static storage, so it stays valid for the whole process.
std::span<const StartUpStep> TimeManager::StartUpSteps() {
    return kSteps;
}

void TimeManager::Start() {
    if (!FirstInitFinish) StartRoutine(StartUp());
}

Engine::Routine TimeManager::StartUp() {
    // The sequence lives in the coroutine's frame, so its position survives each wait. The Step
    // that finishes the table ends the loop without waiting for another frame.
    StartUpSequence sequence(StartUpSteps());
    while (!sequence.Step()) co_await Engine::EndOfFrame{};
}

}  // namespace CustomGame
