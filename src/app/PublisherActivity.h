#pragma once
/// The publisher's side of the phone's activity, as a computer plays it: "InitKova" names the scene object
/// that receives the answers, and "OnExit" asks the player whether to leave; a yes calls that object's
/// OnExitSuccess in the next frame. Both hosts use it; they differ in who answers the question.
#include <functional>
#include <string>

namespace Engine {
class LocalPhoneServices;
}

namespace CustomGame {

/// ask: shows the exit question and returns true when the player confirmed.
void AddPublisherActivity(Engine::LocalPhoneServices& services, std::function<bool()> ask);

}  // namespace CustomGame
