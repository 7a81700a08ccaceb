#pragma once
/// Reminds the player of the next party: when the game loses focus after start-up, one local notification
/// is scheduled for the party's start; when it comes back, every scheduled one is withdrawn.
#include "engine/scene/Component.h"

namespace CustomGame {

class LocalNotificationManager : public Engine::Component {
public:
    void OnApplicationFocus(bool focused) override;
};

}  // namespace CustomGame
