#pragma once
/// The desktop presenting itself as the phone: a resizable window showing the 9:16 picture letterboxed and
/// sharp under display scaling, 60 frames a second whatever the monitor, the left mouse button as touch 0,
/// Escape as the back key, focus from the window, and the phone's services played by the computer (a reminder
/// that falls due becomes a desktop notification).
#include <cstdint>
#include <memory>
#include <string>

#include "app/AppWindow.h"
#include "app/DesktopNotifier.h"
#include "engine/platform/Host.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/LocalPhoneServices.h"
#include "engine/platform/TouchTracker.h"

namespace CustomGame {

class DesktopHost final : public Engine::Host {
public:
    DesktopHost(AppWindow& window, std::string saveFolder);
    ~DesktopHost() override;

    std::uint64_t RandomSeed() const override { return m_seed; }
    double LocalWallClock() const override;
    void NextFrame(Engine::HostFrame& frame) override;
    void EndFrame(const Engine::HostFrame& frame) override;
    Engine::PhoneServices& Phone() override { return m_phone; }
    void RequestQuit() override { m_quit = true; }
    const std::string& SaveFolder() const override { return m_saveFolder; }

    /// Frames run per second.
    static constexpr double kFrameRate = 60.0;

private:
    void Pace(Engine::HostFrame& frame);
    void Poll(Engine::HostFrame& frame);
    Engine::Vector2 ToPicture(int windowX, int windowY) const;

    AppWindow& m_window;
    std::string m_saveFolder;
    DesktopNotifier m_notifier;  ///< before the phone, whose notifications go through it
    Engine::LocalPhoneServices m_phone;
    Engine::TouchTracker m_touch;
    Engine::Letterbox m_box;
    int m_drawableHeight = 1;
    Engine::Vector2 m_scale{1, 1};
    std::uint64_t m_seed = 0;
    std::uint64_t m_lastFrame = 0, m_nextFrame = 0;  ///< performance-counter ticks
    bool m_quit = false;
};

}  // namespace CustomGame
