#pragma once
/// The phone's services as the game sees them: the activity's methods called by name with string arguments,
/// calls from the phone delivered to a scene object by name, a share sheet for a PNG with a later answer,
/// local notifications, a web-address opener and the system language. Answers never arrive inside the call
/// that asked: they are delivered at the start of a later frame (the Input phase).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/FrameLoop.h"

namespace Engine {

enum class SystemLanguage { SimplifiedChinese, Other };

class PhoneServices : public FrameSystem {
public:
    ~PhoneServices() override;

    /// The host's services; null before the host starts.
    static PhoneServices* Current();
    static void SetCurrent(PhoneServices* services);

    /// Calls the activity's method by name. An unknown method is logged and does nothing.
    virtual void CallActivity(std::string_view method, const std::vector<std::string>& args) = 0;

    /// ok: the picture was shared; package: where it went (empty when unknown).
    using ShareAnswer = std::function<void(bool ok, std::string_view package)>;
    /// Offers png (the bytes of a PNG picture) with a caption and a text; answers once, in a later frame.
    virtual void Share(std::string_view caption, std::string_view text, std::vector<std::uint8_t> png,
                       std::string_view targetPackage, ShareAnswer answer) = 0;

    /// A fresh id for a notification.
    virtual int NewNotificationId() = 0;
    /// Shows title and text after delaySeconds, even when the game is in the background.
    virtual void ScheduleNotification(int id, std::string_view title, std::string_view text, int delaySeconds) = 0;
    /// Withdraws every notification that the game scheduled and that has not been shown.
    virtual void CancelAllNotifications() = 0;

    /// Opens a web address (http or https only) with the system's opener.
    virtual void OpenUrl(std::string_view url) = 0;
    virtual SystemLanguage Language() const = 0;
    /// The development editor's flag: off in the game.
    virtual bool InsideEditor() const { return false; }

    /// A call from the phone to a scene object: at the start of the next frame, the first active object of
    /// that name (or path) gets SendMessage(method, argument). A missing object is logged.
    void DeliverToObject(std::string object, std::string method, std::string argument);

    /// Input phase: runs what was queued for this frame.
    void RunPhase(FramePhase phase) override;
    std::size_t PendingCount() const { return m_pending.size(); }

protected:
    /// Runs call at the start of the next frame.
    void Later(std::function<void()> call);

private:
    std::vector<std::function<void()>> m_pending, m_running;
};

}  // namespace Engine
