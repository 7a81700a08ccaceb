/*
 * Hands shares and the review link to the phone and turns the phone's answer to a share into a
 * notification. The phone is looked up afresh for each request, and without one the request is
 * dropped quietly. A counter of open shares goes up when one is sent and down when it is answered.
 */
#include "services/platform/GameService.h"

#include "data/config/DataBalance.h"
#include "engine/core/Log.h"
#include "engine/platform/PhoneServices.h"
#include "frame/debug/DebugManager.h"
#include "frame/messages/NotificationCenter.h"

namespace CustomGame {
namespace {

constexpr std::string_view kShareCaption = "Varrolin";

// Either of the two editor checks is enough to give null.
Engine::PhoneServices* Phone() {
    Engine::PhoneServices* phone = Engine::PhoneServices::Current();
    if (!phone || phone->InsideEditor() || DebugManager::InsideEditor()) return nullptr;
    return phone;
}

}  // namespace

void GameService::ShareImage(std::string_view text, std::vector<std::uint8_t> imageData) {
    Engine::PhoneServices* phone = Phone();
    if (!phone) return;
    // Counted before the share is handed over, so that an answer finds it counted however soon it
    // comes.
    ++s_pendingShares;
    phone->Share(kShareCaption, text, std::move(imageData), "",
                 [](bool ok, std::string_view package) { HandleOnShareIntentCallback(ok, package); });
}

void GameService::HandleOnShareIntentCallback(bool status, std::string_view /*package*/) {
    // An answer with no open share still posts its message, but the count stays at zero.
    if (s_pendingShares > 0) --s_pendingShares;
    NotificationCenter::GetInstance().PostNotification(status ? MessageType::FinishSharePoster
                                                              : MessageType::CancelSharePoster);
}

void GameService::ShowEvaluateView() {
    if (Engine::PhoneServices* phone = Phone()) phone->OpenUrl(DataBalance::Instance().Config.EvaluateUrl);
}

void GameService::ShowAlert(std::string_view title, std::string_view message, std::string_view cancelButtonTitle) {
    // No message box of its own on this platform: the text goes to the log, as in the editor.
    Engine::Log::Info("{}: {} [{}]", title, message, cancelButtonTitle);
}

void GameService::OnDisagreeRecording() {
    if (Phone()) NotificationCenter::GetInstance().PostNotification(MessageType::DisagreeRecord);
}

}  // namespace CustomGame
