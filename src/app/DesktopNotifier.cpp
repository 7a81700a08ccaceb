/*
 * Sends notifications over the D-Bus session bus without blocking the game, and calls a fallback
 * for those that fail. Notify sends at once when connected; otherwise it queues the text and
 * starts Connect, and Connected later empties the queue into Send or into the fallback. Answers
 * run on the private main context that Poll turns, so the shared Bus needs no lock. The
 * outstanding count joins the parts: Poll turns the context only while it is above zero, and the
 * destructor waits for it to reach zero.
 */
#include "app/DesktopNotifier.h"

#include <gio/gio.h>
#include <sys/stat.h>

#include <cstdlib>
#include <deque>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace CustomGame {
namespace {

// Limits the connection attempt, the wait for a notification's answer and the destructor's wait,
// separately.
constexpr int kTimeoutMs = 1000;
constexpr const char* kAppName = "Varrolin";
constexpr const char* kIconName = "varrolin";  // the installed icon's name

/// The error's message; frees the error.
std::string Message(GError* error) {
    std::string text = error ? error->message : "unknown error";
    g_clear_error(&error);
    return text;
}

}  // namespace

/// The bus's side. Its answers come on a main context of its own, which only Poll turns, so they arrive on the
/// game's thread between frames.
struct DesktopNotifier::Bus {
    std::function<void()> fallback;
    GMainContext* context = g_main_context_new();
    GCancellable* connectCancel = g_cancellable_new();  ///< the connection attempt; its time-out cancels it
    GCancellable* closeCancel = g_cancellable_new();    ///< every call, at destruction
    GSource* connectTimeout = nullptr;
    GDBusConnection* connection = nullptr;
    std::deque<std::pair<std::string, std::string>> waiting;  ///< title and text, until the bus is reached
    // Raised just before an asynchronous step starts and lowered first thing in its callback. A
    // step left uncounted would not be polled for, and could answer into a destroyed Bus.
    int outstanding = 0;                                      ///< steps whose answer has not come in
    bool connecting = false;
    // Set when there is no address or the connection attempt fails, and not cleared again.
    bool noBus = false;  ///< none this session: every notification falls back at once
    bool explained = false;
    // Silences FallBack during destruction, when cancelled steps still report errors.
    bool closing = false;

    // Runs the fallback for one failed notification; the reason is logged the first time only.
    void FallBack(std::string_view why) {
        if (closing) return;
        if (!explained) {
            Engine::Log::Info("No desktop notification ({}): the window asks for attention instead", why);
            explained = true;
        }
        if (fallback) fallback();
    }

    // Starts one connection attempt. Notify calls it only when there is neither a connection nor
    // an attempt under way, and after queueing its text, so that a missing address already finds
    // something to fail.
    void Connect() {
        const std::string address = SessionBusAddress();
        if (address.empty()) {
            noBus = true;
            FailWaiting("no session bus");
            return;
        }
        connecting = true;
        ++outstanding;
        // GIO delivers an asynchronous result on the context that was the thread's default when
        // the call began. Without the push, Connected would wait on the global context, which Poll
        // does not turn.
        g_main_context_push_thread_default(context);
        g_dbus_connection_new_for_address(address.c_str(),
                                          GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                               G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                          nullptr, connectCancel, &Bus::Connected, this);
        g_main_context_pop_thread_default(context);
        connectTimeout = g_timeout_source_new(kTimeoutMs);
        g_source_set_callback(
            connectTimeout,
            [](gpointer cancel) -> gboolean {
                // The timer does not report failure itself: cancelling makes Connected run with a
                // cancelled error, so there is one path for both outcomes.
                g_cancellable_cancel(G_CANCELLABLE(cancel));
                return G_SOURCE_REMOVE;
            },
            connectCancel, nullptr);
        g_source_attach(connectTimeout, context);
    }

    void FailWaiting(std::string_view why) {
        // One fallback for each queued notification, so three waiting texts ask for attention
        // three times.
        for (std::size_t n = waiting.size(); n > 0; --n) FallBack(why);
        waiting.clear();
    }

    void Send(const std::string& title, const std::string& text) {
        // GVariant strings must be valid UTF-8, so other text is turned away before a message is
        // built.
        if (!g_utf8_validate(title.c_str(), -1, nullptr) || !g_utf8_validate(text.c_str(), -1, nullptr)) {
            FallBack("the text is not UTF-8");
            return;
        }
        GVariantBuilder actions, hints;
        g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
        g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
        // The 0 asks for a new notification instead of replacing one, and -1 leaves the display
        // time to the service. g_variant_new uses up both builders, and the call below takes over
        // the floating args, so nothing here is freed.
        GVariant* args = g_variant_new("(susssasa{sv}i)", kAppName, 0u, kIconName, title.c_str(), text.c_str(),
                                       &actions, &hints, -1);
        ++outstanding;
        g_main_context_push_thread_default(context);
        g_dbus_connection_call(connection, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                               "org.freedesktop.Notifications", "Notify", args, G_VARIANT_TYPE("(u)"),
                               G_DBUS_CALL_FLAGS_NONE, kTimeoutMs, closeCancel, &Bus::Answered, this);
        g_main_context_pop_thread_default(context);
    }

    static void Connected(GObject*, GAsyncResult* result, gpointer data) {
        Bus& bus = *static_cast<Bus*>(data);
        --bus.outstanding;
        bus.connecting = false;
        // Needed even if the timer has fired: the source is then detached, but the reference from
        // g_timeout_source_new is still held.
        if (bus.connectTimeout) {
            g_source_destroy(bus.connectTimeout);
            g_source_unref(bus.connectTimeout);
            bus.connectTimeout = nullptr;
        }
        GError* error = nullptr;
        bus.connection = g_dbus_connection_new_for_address_finish(result, &error);
        if (!bus.connection) {
            const bool late = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
            const std::string message = Message(error);
            const std::string why = late ? "the session bus did not answer in time" : "no session bus: " + message;
            // Also keeps connectCancel from being used for another attempt once the time-out has
            // cancelled it.
            bus.noBus = true;
            bus.FailWaiting(why);
            return;
        }
        // Send does not touch the queue, so it can be walked here and cleared afterwards. Two
        // waiting texts raise outstanding by two.
        for (const auto& [title, text] : bus.waiting) bus.Send(title, text);
        bus.waiting.clear();
    }

    static void Answered(GObject* source, GAsyncResult* result, gpointer data) {
        Bus& bus = *static_cast<Bus*>(data);
        --bus.outstanding;
        GError* error = nullptr;
        if (GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error)) {
            g_variant_unref(reply);
            return;
        }
        bus.FallBack("the notification service answered: " + Message(error));
        // Dropping a closed connection lets the next Notify connect anew. The null test is needed
        // because several calls can fail together and the first answer may already have dropped
        // it.
        if (bus.connection && g_dbus_connection_is_closed(bus.connection)) bus.Drop();
    }

    // Closes without a callback, so outstanding is not raised; the null pointer afterwards is what
    // tells Notify to reconnect.
    void Drop() {
        g_dbus_connection_close(connection, nullptr, nullptr, nullptr);
        g_object_unref(connection);
        connection = nullptr;
    }
};

DesktopNotifier::DesktopNotifier(std::function<void()> fallback) : m_bus(std::make_unique<Bus>()) {
    m_bus->fallback = std::move(fallback);
}

DesktopNotifier::~DesktopNotifier() {
    Bus& bus = *m_bus;
    // Has to precede the cancelling, or the answers that follow would run the fallback while its
    // owner is being torn down.
    bus.closing = true;
    g_cancellable_cancel(bus.connectCancel);
    g_cancellable_cancel(bus.closeCancel);
    // Cancelled steps still answer; wait for them a little, so that no answer is left pointing at a freed Bus.
    const gint64 deadline = g_get_monotonic_time() + gint64(kTimeoutMs) * 1000;
    while (bus.outstanding > 0 && g_get_monotonic_time() < deadline) {
        // The turn does not block, so the deadline is checked again; the 1 ms sleep keeps the loop
        // from spinning.
        if (!g_main_context_iteration(bus.context, FALSE)) g_usleep(1000);
    }
    if (bus.outstanding > 0) {
        (void)m_bus.release();  // a step that never answered keeps its Bus: no one turns its context again
        return;
    }
    // With nothing outstanding, Connected has run for any attempt that was begun, so the timer is
    // already released.
    if (bus.connection) bus.Drop();
    g_object_unref(bus.connectCancel);
    g_object_unref(bus.closeCancel);
    g_main_context_unref(bus.context);
}

void DesktopNotifier::Notify(const std::string& title, const std::string& text) {
    Bus& bus = *m_bus;
    const std::string shown = title.empty() ? kAppName : title;
    if (bus.noBus) {
        bus.FallBack("no session bus");
        return;
    }
    // The bus may have gone away since the last notification; this text then goes through the
    // queue and a new connection.
    if (bus.connection && g_dbus_connection_is_closed(bus.connection)) bus.Drop();
    if (bus.connection) {
        bus.Send(shown, text);
        return;
    }
    // Queued before Connect, which can fail at once and then runs the fallback for what is in the
    // queue.
    bus.waiting.emplace_back(shown, text);
    if (!bus.connecting) bus.Connect();
}

void DesktopNotifier::Poll() {
    // A bounded turn: a flood of answers cannot hold up the frame.
    for (int i = 0; i < 64 && m_bus->outstanding > 0 && g_main_context_iteration(m_bus->context, FALSE); ++i) {
    }
}

// Filters the variable if it is set, and looks for a socket otherwise. "autolaunch:;unix:path=/x"
// becomes "unix:path=/x"; a list of nothing but autolaunch entries gives an empty string and does
// not go on to XDG_RUNTIME_DIR.
std::string DesktopNotifier::SessionBusAddress() {
    if (const char* set = std::getenv("DBUS_SESSION_BUS_ADDRESS"); set && *set) {
        // An address is a list of ';'-separated choices; an autolaunch one starts a program to find the bus.
        std::string kept;
        std::string_view rest = set;
        while (!rest.empty()) {
            const std::size_t end = rest.find(';');
            const std::string_view entry = rest.substr(0, end);
            if (!entry.empty() && !entry.starts_with("autolaunch:")) {
                if (!kept.empty()) kept += ';';
                kept += entry;
            }
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        }
        return kept;
    }
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::string socket = std::string(runtime) + "/bus";
        struct stat info {};
        // The path must be an actual socket, so a missing or ordinary file means no bus here,
        // without a connection attempt.
        if (stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) {
            // Some characters have a meaning in a D-Bus address, so the path is escaped; GLib
            // allocates the result and it is freed here.
            gchar* escaped = g_dbus_address_escape_value(socket.c_str());
            std::string address = std::string("unix:path=") + escaped;
            g_free(escaped);
            return address;
        }
    }
    return {};
}

}  // namespace CustomGame
