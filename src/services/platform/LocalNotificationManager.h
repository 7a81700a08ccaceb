#pragma once
/// Reminds the player of the next party: when the game loses focus after start-up, one local notification
/// is scheduled for the party's start; when it comes back, every scheduled one is withdrawn. It outlives the
/// start-up scene, so that a reminder scheduled there is withdrawn in the hub, and the hub schedules its own.
#include "engine/scene/Component.h"

namespace CustomGame {

class LocalNotificationManager : public Engine::Component {
public:
    void Awake() override;
    void OnApplicationFocus(bool focused) override;
};

}  // namespace CustomGame
