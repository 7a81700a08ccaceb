#pragma once
/// The phone's services on a computer, for the desktop and the playtest hosts. The activity's methods are a
/// table that the host fills; a share writes the PNG under a new name in shared/ of the save folder and answers
/// in the next frame, with success only if the file was written whole; notifications wait on the wall clock;
/// only http and https addresses are opened. What reaches the outside (a browser, the window's attention) goes
/// through the host's Effects, so the playtest can record it instead.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/PhoneServices.h"

namespace Engine {

class LocalPhoneServices : public PhoneServices {
public:
    struct Effects {
        std::function<void(const std::string& url)> openUrl;
        /// A notification is due: title and text.
        std::function<void(const std::string& title, const std::string& text)> notify;
    };
    struct Notification {
        int id = 0;
        std::string title, text;
        double due = 0;  ///< local wall clock, seconds
    };

    LocalPhoneServices(std::string saveFolder, SystemLanguage language, Effects effects);

    using ActivityMethod = std::function<void(const std::vector<std::string>& args)>;
    void SetActivityMethod(std::string name, ActivityMethod method);

    void CallActivity(std::string_view method, const std::vector<std::string>& args) override;
    void Share(std::string_view caption, std::string_view text, std::vector<std::uint8_t> png,
               std::string_view targetPackage, ShareAnswer answer) override;
    int NewNotificationId() override { return ++m_lastNotificationId; }
    void ScheduleNotification(int id, std::string_view title, std::string_view text, int delaySeconds) override;
    void CancelAllNotifications() override;
    void OpenUrl(std::string_view url) override;
    SystemLanguage Language() const override { return m_language; }

    /// Input phase: the queued answers, then the notifications that are due.
    void RunPhase(FramePhase phase) override;

    const std::vector<Notification>& scheduled() const { return m_scheduled; }
    /// Files written by shares, oldest first.
    const std::vector<std::string>& sharedFiles() const { return m_sharedFiles; }

    /// An absolute http or https address with a host and no spaces or control characters.
    static bool IsWebAddress(std::string_view url);
    /// Writes bytes to folder/shared/share-NNNN.png under the first unused number, never replacing a file.
    /// The file's path, or empty (logged) when it could not be written whole.
    static std::string WriteSharedPicture(const std::string& saveFolder, const std::vector<std::uint8_t>& png);

private:
    std::string m_saveFolder;
    SystemLanguage m_language;
    Effects m_effects;
    std::map<std::string, ActivityMethod, std::less<>> m_activity;
    std::vector<Notification> m_scheduled;
    std::vector<std::string> m_sharedFiles;
    int m_lastNotificationId = 0;
};

}  // namespace Engine
