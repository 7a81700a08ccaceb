#include "services/platform/KOVASDKService.h"

#include "engine/core/Log.h"
#include "engine/platform/Host.h"
#include "engine/platform/PhoneServices.h"
#include "engine/scene/GameObject.h"
#include "frame/debug/DebugManager.h"

namespace CustomGame {
namespace {

/// The phone's activity; null inside the development editor, where the SDK is not present.
Engine::PhoneServices* Activity() {
    Engine::PhoneServices* phone = Engine::PhoneServices::Current();
    if (!phone || phone->InsideEditor() || DebugManager::InsideEditor()) return nullptr;
    return phone;
}

}  // namespace

void KOVASDKService::Awake() {
    _gameObjectName = gameObject().name();
    // The SDK answers by this object's name from whatever scene is shown (the exit dialog is asked in the
    // hub), so the object outlives the start-up scene.
    gameObject().DontDestroyOnLoad();
}

bool KOVASDKService::OnMessage(std::string_view method, std::string_view argument) {
    if (method != "OnExitSuccess") return false;
    OnExitSuccess(argument);
    return true;
}

void KOVASDKService::Init() {
    _ajo = Activity();
    if (_ajo) _ajo->CallActivity("InitKova", {_gameObjectName});
}

void KOVASDKService::OnSdkExit() {
    if (Engine::PhoneServices* activity = Activity()) activity->CallActivity("OnExit", {});
}

void KOVASDKService::OnExitSuccess(std::string_view /*args*/) {
    if (Engine::Host* host = Engine::Host::Current())
        host->RequestQuit();
    else
        Engine::Log::Warning("The exit was confirmed, but no host runs the game");
}

}  // namespace CustomGame
