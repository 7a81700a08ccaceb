/*
 * Stands in for the phone on a computer: it writes shared pictures to disk, keeps notifications in
 * a list and hands web addresses to the host's effects. Share does its file work at once but
 * queues the answer through Later, so the caller hears of it in an Input phase. RunPhase first
 * lets the base class run the queued answers and then fires the notifications whose time has come.
 * Either effect may be left empty, and is then skipped.
 */
#include "engine/platform/LocalPhoneServices.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// True only when every byte was written and fsync succeeded. write may take fewer bytes than
// asked, so the loop goes on from done.
bool WriteWhole(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal interrupted the call before anything was written: try the same bytes again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return ::fsync(fd) == 0;
}

// Lowers only the text, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return std::tolower(static_cast<unsigned char>(t)) == p;
           });
}

}  // namespace

LocalPhoneServices::LocalPhoneServices(std::string saveFolder, SystemLanguage language, Effects effects)
    : m_saveFolder(std::move(saveFolder)), m_language(language), m_effects(std::move(effects)) {}

void LocalPhoneServices::SetActivityMethod(std::string name, ActivityMethod method) {
    // Setting a name again replaces its earlier method.
    m_activity.insert_or_assign(std::move(name), std::move(method));
}

void LocalPhoneServices::CallActivity(std::string_view method, const std::vector<std::string>& args) {
    auto it = m_activity.find(method);
    if (it == m_activity.end()) {
        Log::Warning("The activity has no method {}", method);
        return;
    }
    it->second(args);
}

bool LocalPhoneServices::IsWebAddress(std::string_view url) {
    std::size_t schemeEnd = 0;
    if (StartsWithNoCase(url, "https://"))
        schemeEnd = 8;
    else if (StartsWithNoCase(url, "http://"))
        schemeEnd = 7;
    else
        return false;
    if (url.size() == schemeEnd || url[schemeEnd] == '/') return false;  // no host
    // The cast keeps bytes from 0x80 up from counting as negative, so UTF-8 text is not taken for
    // control characters.
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

void LocalPhoneServices::OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Not opening \"{}\": only http and https addresses are opened", url);
        return;
    }
    if (m_effects.openUrl) m_effects.openUrl(std::string(url));
}

std::string LocalPhoneServices::WriteSharedPicture(const std::string& saveFolder,
                                                   const std::vector<std::uint8_t>& png) {
    const std::string folder = saveFolder + "/shared";
    // A folder left from an earlier share is fine; only other failures stop here.
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
        Log::Error("Cannot make {}: {}", folder, std::strerror(errno));
        return {};
    }
    for (int n = 1; n < 100000; ++n) {
        // Four digits is the least width: 7 gives share-0007.png, 12345 gives share-12345.png.
        std::string file = fmt::format("{}/share-{:04}.png", folder, n);
        // O_EXCL makes the test for a free name and the creation one step, so an existing picture
        // is not overwritten even if another process takes the name first.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            Log::Error("Cannot write the shared picture {}: {}", file, std::strerror(errno));
            return {};
        }
        const bool ok = WriteWhole(fd, png);
        // Saved at once, because close and unlink may change errno before it is logged.
        const int error = errno;
        ::close(fd);
        if (!ok) {
            ::unlink(file.c_str());  // never leave half a picture behind
            Log::Error("Cannot write the shared picture {}: {}", file, std::strerror(error));
            return {};
        }
        return file;
    }
    Log::Error("{} is full of shared pictures", folder);
    return {};
}

void LocalPhoneServices::Share(std::string_view caption, std::string_view text, std::vector<std::uint8_t> png,
                               std::string_view /*targetPackage*/, ShareAnswer answer) {
    std::string file;
    // Checks only the 8-byte PNG signature, not the rest of the data. The size test comes first so
    // that memcmp does not read past a short buffer.
    if (png.size() >= 8 && std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8) == 0)
        file = WriteSharedPicture(m_saveFolder, png);
    else
        Log::Error("Nothing shared: the picture is not a PNG");
    if (!file.empty()) {
        Log::Info("Shared \"{}: {}\" as {}", caption, text, file);
        m_sharedFiles.push_back(file);
    }
    const bool ok = !file.empty();
    // Failure is answered the same way as success, so the caller gets its answer after Share has
    // returned in both cases.
    Later([answer = std::move(answer), ok] {
        if (answer) answer(ok, {});
    });
}

void LocalPhoneServices::ScheduleNotification(int id, std::string_view title, std::string_view text, int delaySeconds) {
    // Stored as an absolute time: a delay of 0 or less is due at the next Input phase.
    m_scheduled.push_back({id, std::string(title), std::string(text), Time::LocalWallClock() + delaySeconds});
}

void LocalPhoneServices::CancelAllNotifications() {
    m_scheduled.clear();
}

void LocalPhoneServices::RunPhase(FramePhase phase) {
    // Comes first, so a notification that an answer schedules with no delay can fire in this same
    // phase.
    PhoneServices::RunPhase(phase);
    if (phase != FramePhase::Input || m_scheduled.empty()) return;
    const double now = Time::LocalWallClock();
    // Due entries fire in the order they were scheduled, not by due time; erase returns the next
    // entry, so none is skipped.
    for (auto it = m_scheduled.begin(); it != m_scheduled.end();) {
        if (it->due > now) {
            ++it;
            continue;
        }
        Log::Info("Notification: {} {}", it->title, it->text);
        if (m_effects.notify) m_effects.notify(it->title, it->text);
        it = m_scheduled.erase(it);
    }
}

}  // namespace Engine
