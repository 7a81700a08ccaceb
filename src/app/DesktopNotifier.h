#pragma once
/// The phone's local notification on a computer: a desktop notification sent over the session bus to the
/// desktop's notification service. Nothing blocks: the bus is reached on the first notification, each step
/// answers in a later Poll, and a step that takes more than a second counts as failed. Without a session bus,
/// or when the service is absent or refuses, the fallback runs instead (the window asks for attention); why
/// is logged once.
#include <functional>
#include <memory>
#include <string>

namespace CustomGame {

class DesktopNotifier {
public:
    explicit DesktopNotifier(std::function<void()> fallback);
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    /// Shows title and text; an empty title shows the game's name.
    void Notify(const std::string& title, const std::string& text);
    /// Takes the bus's answers that have come in; cheap when nothing is under way. Once a frame.
    void Poll();

    /// The bus address to use: DBUS_SESSION_BUS_ADDRESS, else the user's bus socket in XDG_RUNTIME_DIR when
    /// there is one; empty when there is none, or when the address would have a program started to find it.
    static std::string SessionBusAddress();

private:
    struct Bus;
    std::unique_ptr<Bus> m_bus;
};

}  // namespace CustomGame
