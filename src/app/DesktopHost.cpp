/*
 * Plays the phone for the engine, with one NextFrame and one EndFrame around the drawing of a
 * frame. NextFrame waits for the frame's moment, drains SDL's events into the touch tracker and
 * the frame, lets the notifier take its answers and clears the window; EndFrame shows the result.
 * Poll stores the letterbox and scale before it reads events, because the mouse conversions depend
 * on them. The constructor ties the window, notifier and phone services together and makes this
 * object the current host.
 */
#include "app/DesktopHost.h"

#include <SDL.h>

#include <chrono>
#include <clocale>
#include <ctime>
#include <random>

#include "app/PublisherActivity.h"
#include "engine/core/Log.h"

namespace CustomGame {
namespace {

/// Simplified Chinese when the system's first preferred language is Chinese written in simplified characters.
Engine::SystemLanguage SystemLanguageOf() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        Engine::SystemLanguage language = Engine::SystemLanguage::Other;
        if (locales[0].language && std::string_view(locales[0].language) == "zh") {
            const std::string_view country = locales[0].country ? locales[0].country : "";
            // Chinese without a country counts as simplified, as do CN and SG; zh with TW or HK
            // gives Other.
            if (country.empty() || country == "CN" || country == "SG")
                language = Engine::SystemLanguage::SimplifiedChinese;
        }
        SDL_free(locales);
        return language;
    }
    return Engine::SystemLanguage::Other;
}

}  // namespace

// Members are built in the order the class declares them: m_saveFolder copies the parameter before
// m_phone moves from it. Swapping those two declarations would leave m_saveFolder with a
// moved-from string.
DesktopHost::DesktopHost(AppWindow& window, std::string saveFolder)
    : m_window(window),
      m_saveFolder(saveFolder),
      m_notifier([&window] { window.Flash(); }),
      m_phone(std::move(saveFolder), SystemLanguageOf(),
              {[](const std::string& url) {
                   if (SDL_OpenURL(url.c_str()) != 0) Engine::Log::Warning("Cannot open {}: {}", url, SDL_GetError());
               },
               [this](const std::string& title, const std::string& text) { m_notifier.Notify(title, text); }}) {
    std::random_device device;
    // random_device yields 32 bits a call, so two draws fill the upper and lower halves. The clock
    // is mixed in to vary the seed even where the device's numbers repeat.
    m_seed = (std::uint64_t(device()) << 32) ^ std::uint64_t(device()) ^
             std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    AddPublisherActivity(m_phone, [this] {
        const bool chinese = m_phone.Language() == Engine::SystemLanguage::SimplifiedChinese;
        return m_window.Ask("Varrolin", chinese ? "要退出游戏吗？" : "Leave the game?");
    });
    Host::SetCurrent(this);
    // Both start at the present, so the first realDelta does not span the time since the counter
    // began.
    m_lastFrame = m_nextFrame = SDL_GetPerformanceCounter();
}

DesktopHost::~DesktopHost() {
    // Another host may have been made current since; that one is left in place.
    if (Host::Current() == this) Host::SetCurrent(nullptr);
}

double DesktopHost::LocalWallClock() const {
    const auto now = std::chrono::system_clock::now();
    const double utc = std::chrono::duration<double>(now.time_since_epoch()).count();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Seconds since the epoch shifted by the local offset, daylight saving included: two hours
    // east of UTC adds 7200.
    return utc + double(local.tm_gmtoff);
}

// Keeps a schedule of deadlines instead of sleeping a fixed time, so a frame that comes a little
// late is followed by a shorter wait and the average rate holds. With a counter of 1,000,000,000
// ticks a second, the period is 16,666,666 ticks.
void DesktopHost::Pace(Engine::HostFrame& frame) {
    const std::uint64_t rate = SDL_GetPerformanceFrequency();
    const auto period = std::uint64_t(double(rate) / kFrameRate);
    m_nextFrame += period;
    std::uint64_t now = SDL_GetPerformanceCounter();
    // More than one period off in either direction drops the schedule. Up to one period late there
    // is simply no wait.
    if (now + period < m_nextFrame || now > m_nextFrame + period) {
        m_nextFrame = now;  // far behind (a stall) or the clock jumped: start the schedule again, no burst
    } else {
        // Sleep most of the wait, then spin the last two milliseconds: sleeps overshoot.
        while (now < m_nextFrame) {
            // Whole milliseconds, rounded down: 16,666,666 ticks left at that rate give 16, so the
            // sleep is 14 ms.
            const std::uint64_t left = (m_nextFrame - now) * 1000 / rate;
            if (left > 2) SDL_Delay(Uint32(left - 2));
            now = SDL_GetPerformanceCounter();
        }
    }
    // Measured after the wait, so it covers the whole time between two frames and not just the
    // work done.
    frame.realDelta = float(double(now - m_lastFrame) / double(rate));
    m_lastFrame = now;
}

Engine::Vector2 DesktopHost::ToPicture(int windowX, int windowY) const {
    // A finger cannot leave the phone's screen: a drag onto the bars stays at the picture's edge.
    const Engine::Vector2 p = m_box.ToPicture({float(windowX), float(windowY)}, m_scale, m_drawableHeight);
    // The far edges are exclusive: a picture 540 pixels wide accepts x from 0 to 539.
    return glm::clamp(p, Engine::Vector2{0, 0}, Engine::Vector2{float(m_box.width - 1), float(m_box.height - 1)});
}

void DesktopHost::Poll(Engine::HostFrame& frame) {
    int dw = 1, dh = 1, ww = 1, wh = 1;
    m_window.DrawableSize(dw, dh);
    m_window.WindowSize(ww, wh);
    m_box = Engine::Letterbox::Fit(dw, dh);
    m_drawableHeight = dh;
    // Mouse events come in window points while the picture is in pixels: 1080 pixels across 540
    // points give 2. The max avoids dividing by zero for a window without size.
    m_scale = {float(dw) / float(std::max(ww, 1)), float(dh) / float(std::max(wh, 1))};

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                m_quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) m_quit = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) frame.focusChanges.push_back(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // The button may be let go over another window, whose release would not arrive
                    // here; cancelling keeps the touch from staying down.
                    m_touch.Cancel();
                    frame.focusChanges.push_back(false);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    const Engine::Vector2 p =
                        m_box.ToPicture({float(e.button.x), float(e.button.y)}, m_scale, m_drawableHeight);
                    if (m_box.Contains(p)) m_touch.Press(p);  // the bars are not part of the phone's screen
                }
                break;
            case SDL_MOUSEMOTION:
                m_touch.MoveTo(ToPicture(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                // The position is clamped rather than tested, so letting go over a bar still ends
                // the touch.
                if (e.button.button == SDL_BUTTON_LEFT) m_touch.Release(ToPicture(e.button.x, e.button.y));
                break;
            case SDL_KEYDOWN:
                // Key repeats are ignored, so holding Escape is a single back press.
                if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) frame.input.backPressed = true;
                break;
            default:
                break;
        }
    }
}

// The order matters. Leftovers of the last frame go first, since Poll adds to the same lists; Pace
// comes before Poll so that the input is read after the wait and is as fresh as possible; Report
// follows Poll, which feeds the tracker.
void DesktopHost::NextFrame(Engine::HostFrame& frame) {
    frame.input.touches.clear();
    frame.focusChanges.clear();
    frame.input.backPressed = false;
    Pace(frame);
    Poll(frame);
    m_notifier.Poll();
    m_touch.Report(frame.input);
    frame.input.screenSize = {float(m_box.width), float(m_box.height)};
    frame.localWallClock = LocalWallClock();
    frame.draw = true;
    frame.picture = m_box;
    // m_quit is not reset, so a close or RequestQuit made during a frame reaches the engine in the
    // next one.
    frame.quit = m_quit;
    if (frame.draw && !frame.quit) m_window.Clear(m_box.x, m_box.y, m_box.width, m_box.height);
}

void DesktopHost::EndFrame(const Engine::HostFrame& frame) {
    if (frame.draw) m_window.Present();
}

}  // namespace CustomGame
