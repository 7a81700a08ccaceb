#pragma once
/// The phone's share sheet, the store's review page and the screen-recording calls (not supported here).
/// A share answers in a later frame with FinishSharePoster when the picture went out, else CancelSharePoster.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace CustomGame {

class GameService : public Engine::Component {
public:
    /// imageData: a PNG. Does nothing inside the editor, and then no answer follows.
    static void ShareImage(std::string_view text, std::vector<std::uint8_t> imageData);
    /// The share's answer: 132 when status is true, else 133.
    static void HandleOnShareIntentCallback(bool status, std::string_view package);
    /// Opens the review page of the balance configuration.
    static void ShowEvaluateView();
    static void ShowAlert(std::string_view title, std::string_view message, std::string_view cancelButtonTitle);

    static bool IsSupportReplay() { return false; }
    static void StartRecording() {}
    static void StopRecording() {}
    static void DiscardRecording() {}
    static void DisplayRecordingContent() {}
    void OnDisagreeRecording();

    /// Shares that have not been answered yet.
    static int PendingShares() { return s_pendingShares; }

private:
    static inline int s_pendingShares = 0;
};

}  // namespace CustomGame
