/*
 * Installs two activity methods on the phone services. InitKova stores an object name, and OnExit
 * asks the player and delivers the answer to that name.
 */
#include "app/PublisherActivity.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/LocalPhoneServices.h"

namespace CustomGame {

void AddPublisherActivity(Engine::LocalPhoneServices& services, std::function<bool()> ask) {
    // Shared by both callbacks and kept alive by them after this function returns; a later
    // InitKova replaces the name, and one without arguments empties it.
    auto bridge = std::make_shared<std::string>();
    services.SetActivityMethod("InitKova", [bridge](const std::vector<std::string>& args) {
        *bridge = args.empty() ? std::string() : args.front();
    });
    services.SetActivityMethod("OnExit", [&services, bridge, ask = std::move(ask)](const std::vector<std::string>&) {
        if (!ask()) return;  // a declined exit has no answer: the game goes on
        if (bridge->empty()) {
            Engine::Log::Warning("The exit was confirmed, but no object was named by InitKova to hear it");
            return;
        }
        services.DeliverToObject(*bridge, "OnExitSuccess", "");
    });
}

}  // namespace CustomGame
