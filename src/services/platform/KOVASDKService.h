#pragma once
/// The bridge to the publisher's SDK on the phone's activity: starts it at the end of start-up with the name
/// of this component's object, by which the SDK calls back, and asks it to confirm that the player wants to
/// leave. Its object must exist from the first scene on, whenever the SDK may answer.
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class PhoneServices;
}

namespace CustomGame {

class KOVASDKService : public Engine::Component {
public:
    void Awake() override;
    bool OnMessage(std::string_view method, std::string_view argument) override;

    /// Last start-up step: "InitKova" with the object's name.
    static void Init();
    /// The back key in the hub: "OnExit"; the SDK shows its own question.
    static void OnSdkExit();
    /// The SDK's answer by object name when the player confirmed: the game quits at once.
    static void OnExitSuccess(std::string_view args);

    static inline std::string _gameObjectName;
    /// The activity whose methods the bridge calls; taken by Init.
    static inline Engine::PhoneServices* _ajo = nullptr;
    static inline bool IsInitialized = false;
};

}  // namespace CustomGame
