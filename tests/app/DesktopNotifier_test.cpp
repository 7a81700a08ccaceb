/*
 * Runs the notifier against real D-Bus daemons, a socket that never answers and addresses that
 * lead nowhere, and counts the window's flashes. The fake bus is started first, its address goes
 * into the environment, and only then is the notifier built. Notifier and fake service share the
 * test's thread, so nothing arrives unless PumpUntil or Settle turns them.
 */
#include "app/DesktopNotifier.h"

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace CustomGame {
namespace {

namespace fs = std::filesystem;

/// Sets an environment variable (or removes it, for nullopt) for one test, and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name) {
        // Copied into a string at once, because the setenv or unsetenv below may invalidate the
        // pointer.
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

/// What the fake service was sent.
struct NotifyCall {
    std::string app, icon, summary, body;
    // The starting values differ from those the test expects (0 for the three counts, -1 for the
    // timeout), so a field that was never filled in cannot pass by accident.
    guint32 replaces = 99;
    gsize actions = 99, hints = 99;
    gint32 timeout = 0;
};

/// A private session bus (its own dbus-daemon, no activatable services), optionally with a fake notification
/// service on it that records each Notify and answers with an id or with an error.
class FakeSessionBus {
public:
    // None leaves the bus without an owner for the notification name. Answers and Refuses both
    // record the call; they differ only in the reply.
    enum class Service { None, Answers, Refuses };

    explicit FakeSessionBus(Service service) : m_service(service) {}
    // Every step is guarded because Start may have stopped halfway. The connection closes while
    // its daemon still runs, and the folder goes last, once the daemon that has its socket in
    // there has ended.
    ~FakeSessionBus() {
        if (m_connection) {
            g_dbus_connection_close_sync(m_connection, nullptr, nullptr);
            g_object_unref(m_connection);
        }
        if (m_daemon) {
            g_subprocess_force_exit(m_daemon);
            // Waits for the killed process to be gone before its folder is removed.
            g_subprocess_wait(m_daemon, nullptr, nullptr);
            g_object_unref(m_daemon);
        }
        std::error_code ignored;
        if (!m_dir.empty()) fs::remove_all(m_dir, ignored);
    }

    static bool Available() {
        gchar* path = g_find_program_in_path("dbus-daemon");
        g_free(path);
        return path != nullptr;
    }

    /// The bus address; empty (with a test failure) when it could not be started.
    std::string Start() {
        // A writable array and not a literal, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/varrolin-bus-XXXXXX";
        if (!mkdtemp(pattern)) return {};
        m_dir = pattern;
        const fs::path config = m_dir / "bus.conf";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the daemon reads it. With unix:dir the daemon picks a socket name of
        // its own inside the private folder.
        std::ofstream(config) << "<busconfig><type>session</type><listen>unix:dir=" << m_dir.string()
                              << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                                 "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                 "<allow own=\"*\"/></policy></busconfig>\n";
        GError* error = nullptr;
        const std::string configArg = "--config-file=" + config.string();
        m_daemon =
            g_subprocess_new(GSubprocessFlags(G_SUBPROCESS_FLAGS_STDOUT_PIPE | G_SUBPROCESS_FLAGS_STDERR_SILENCE),
                             &error, "dbus-daemon", configArg.c_str(), "--nofork", "--print-address", nullptr);
        if (!m_daemon) {
            ADD_FAILURE() << "dbus-daemon: " << error->message;
            g_error_free(error);
            return {};
        }
        GDataInputStream* out = g_data_input_stream_new(g_subprocess_get_stdout_pipe(m_daemon));
        // Blocks until the daemon prints its address, which cannot be known beforehand because the
        // daemon chose the socket's name.
        gchar* line = g_data_input_stream_read_line(out, nullptr, nullptr, &error);
        g_object_unref(out);
        // The line is also null at a plain end of output, where no error is set; g_clear_error
        // accepts that, g_error_free would not.
        if (!line) {
            ADD_FAILURE() << "dbus-daemon printed no address";
            g_clear_error(&error);
            return {};
        }
        const std::string address = line;
        g_free(line);
        // The service takes its name before the address is handed out, so a notifier built
        // afterwards finds it already there.
        if (m_service != Service::None && !Serve(address)) return {};
        return address;
    }

    std::vector<NotifyCall> calls;

private:
    bool Serve(const std::string& address) {
        GError* error = nullptr;
        // Opens a connection of the fake service's own, not the process-wide shared one. The
        // message bus flag makes GLib introduce itself to the daemon, which must happen before a
        // name can be requested.
        m_connection =
            g_dbus_connection_new_for_address_sync(address.c_str(),
                                                   GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                                   nullptr, nullptr, &error);
        if (!m_connection) {
            ADD_FAILURE() << "fake service cannot connect: " << error->message;
            g_error_free(error);
            return false;
        }
        // GDBus compares incoming arguments with this signature before it calls the handler, so
        // OnCall can unpack them without checking types. The argument order here must match the
        // format string there.
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(
            "<node><interface name='org.freedesktop.Notifications'><method name='Notify'>"
            "<arg type='s' direction='in'/><arg type='u' direction='in'/><arg type='s' direction='in'/>"
            "<arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='as' direction='in'/>"
            "<arg type='a{sv}' direction='in'/><arg type='i' direction='in'/><arg type='u' direction='out'/>"
            "</method></interface></node>",
            nullptr);
        static const GDBusInterfaceVTable vtable = {&FakeSessionBus::OnCall, nullptr, nullptr, {}};
        // Registered before the name is requested, so no call can reach the name while nothing
        // handles it. The raw this pointer is handed to the callback, so the bus object must not
        // move while connected; the tests build it in place.
        const guint id = g_dbus_connection_register_object(m_connection, "/org/freedesktop/Notifications",
                                                           node->interfaces[0], &vtable, this, nullptr, nullptr);
        // The registration keeps its own reference to the interface description, so the parsed
        // tree can go.
        g_dbus_node_info_unref(node);
        GVariant* owned = g_dbus_connection_call_sync(
            m_connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
            g_variant_new("(su)", "org.freedesktop.Notifications", 4u), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE,
            2000, nullptr, &error);
        if (id == 0 || !owned) {
            ADD_FAILURE() << "fake service cannot take its name";
            g_clear_error(&error);
            return false;
        }
        g_variant_unref(owned);
        return true;
    }

    // Runs on the test's own thread, while PumpUntil turns the main context, so the call list
    // needs no lock.
    static void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* args,
                       GDBusMethodInvocation* invocation, gpointer data) {
        auto& bus = *static_cast<FakeSessionBus*>(data);
        NotifyCall call;
        const gchar *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
        GVariant *actions = nullptr, *hints = nullptr;
        // The strings fetched with & point into args and are copied below, before the handler
        // returns. The two containers fetched with @ are new references, which is why they are
        // released after counting.
        g_variant_get(args, "(&su&s&s&s@as@a{sv}i)", &app, &call.replaces, &icon, &summary, &body, &actions, &hints,
                      &call.timeout);
        call.app = app, call.icon = icon, call.summary = summary, call.body = body;
        call.actions = g_variant_n_children(actions);
        call.hints = g_variant_n_children(hints);
        g_variant_unref(actions);
        g_variant_unref(hints);
        // Recorded before the reply is chosen, so refused calls are counted too; the refusing case
        // below expects 2.
        bus.calls.push_back(call);
        // Either reply function consumes the invocation, so exactly one of them must run.
        if (bus.m_service == Service::Refuses)
            g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.Failed", "busy");
        else
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", 7u));
    }

    Service m_service;
    fs::path m_dir;
    GSubprocess* m_daemon = nullptr;
    GDBusConnection* m_connection = nullptr;
};

/// A socket that takes connections and never says a word: a bus that hangs.
class SilentSocket {
public:
    SilentSocket() : m_path("/tmp/varrolin-silent-bus-" + std::to_string(getpid())) {
        // Removes a leftover socket file from an earlier process with the same id; bind fails on a
        // path that exists.
        unlink(m_path.c_str());
        m_fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copies at most one byte less than the field holds, so the zeroed structure keeps its
        // terminator.
        m_path.copy(address.sun_path, sizeof(address.sun_path) - 1);
        // The socket listens but accept is never called: the kernel completes the connection from
        // its backlog, and the client then waits for a reply that does not come.
        const bool ok = m_fd >= 0 && bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                        listen(m_fd, 4) == 0;
        EXPECT_TRUE(ok) << "cannot listen on " << m_path;
    }
    ~SilentSocket() {
        if (m_fd >= 0) close(m_fd);
        // Closing the descriptor does not remove the socket's file, so it is unlinked as well.
        unlink(m_path.c_str());
    }
    std::string Address() const { return "unix:path=" + m_path; }

private:
    std::string m_path;
    int m_fd = -1;
};

/// Turns the notifier and the fake service until done() holds, for at most five seconds.
template <typename Done>
bool PumpUntil(DesktopNotifier& notifier, Done done) {
    const gint64 deadline = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
    // The condition is tested before the clock and before any turn, so one that already holds
    // returns true without polling.
    while (!done()) {
        if (g_get_monotonic_time() > deadline) return false;
        notifier.Poll();
        // Dispatches whatever is ready without blocking; the fake service's OnCall runs from here.
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        // One millisecond of sleep gives the daemon process time to work and keeps this loop from
        // spinning.
        g_usleep(1000);
    }
    return true;
}

/// Turns both for a fifth of a second: long enough for any answer still on its way.
void Settle(DesktopNotifier& notifier) {
    const gint64 end = g_get_monotonic_time() + G_USEC_PER_SEC / 5;
    // The result is not needed: the condition turns true after 200 ms, well inside the five-second
    // limit.
    PumpUntil(notifier, [&] { return g_get_monotonic_time() > end; });
}

TEST(DesktopNotifier, TheReminderReachesTheNotificationServiceAndTheWindowStaysQuiet) {
    if (!FakeSessionBus::Available()) GTEST_SKIP() << "dbus-daemon is not installed";
    FakeSessionBus bus(FakeSessionBus::Service::Answers);
    const std::string address = bus.Start();
    ASSERT_FALSE(address.empty());
    ScopedEnv env("DBUS_SESSION_BUS_ADDRESS", address);
    int flashes = 0;
    // Declared after the bus and the environment, so it is destroyed before either of them.
    DesktopNotifier notifier([&] { ++flashes; });

    notifier.Notify("Party time", "The party starts on the island: place your bet!");
    notifier.Notify("", "派对开始了");  // the reminder's own title is empty: the game's name stands in
    ASSERT_TRUE(PumpUntil(notifier, [&] { return bus.calls.size() == 2; }));
    // The second call has been recorded, but a late flash or a third call could still follow; the
    // exact checks below need this wait.
    Settle(notifier);

    const NotifyCall& first = bus.calls[0];
    EXPECT_EQ(first.app, "Varrolin");
    EXPECT_EQ(first.replaces, 0u);
    EXPECT_EQ(first.icon, "varrolin");
    EXPECT_EQ(first.summary, "Party time");
    EXPECT_EQ(first.body, "The party starts on the island: place your bet!");
    EXPECT_EQ(first.actions, 0u);
    EXPECT_EQ(first.hints, 0u);
    EXPECT_EQ(first.timeout, -1);
    EXPECT_EQ(bus.calls[1].summary, "Varrolin");
    EXPECT_EQ(bus.calls[1].body, "派对开始了");
    EXPECT_EQ(flashes, 0);
}

// Whatever the cause of the failure, each Notify must lead to exactly one flash. The cases differ
// in how far the message gets: only the refusing service sees the calls.
TEST(DesktopNotifier, WithoutAWorkingServiceTheWindowAsksForAttention) {
    if (!FakeSessionBus::Available()) GTEST_SKIP() << "dbus-daemon is not installed";
    struct Case {
        const char* name;
        std::optional<FakeSessionBus::Service> service;  ///< nullopt: no bus is started
        std::optional<std::string> address;              ///< when no bus is started; nullopt: unset
        std::size_t callsSeen;
    };
    // Built before the table, which uses its address, and alive until all the cases are done.
    const SilentSocket silent;
    const Case cases[] = {
        {"the service refuses", FakeSessionBus::Service::Refuses, {}, 2},
        {"no one owns the service's name", FakeSessionBus::Service::None, {}, 0},
        {"the address leads nowhere", std::nullopt, "unix:path=/nonexistent/varrolin-bus", 0},
        {"no address, no user bus", std::nullopt, std::nullopt, 0},
        {"only a program could find the bus", std::nullopt, "autolaunch:", 0},
        {"the bus never answers (given up after a second)", std::nullopt, silent.Address(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<FakeSessionBus> bus;
        std::optional<std::string> address = c.address;
        // A case with a service gets its address from the started bus; the others use the one in
        // the table, where nullopt unsets the variable.
        if (c.service) {
            bus.emplace(*c.service);
            address = bus->Start();
            ASSERT_FALSE(address->empty());
        }
        ScopedEnv busEnv("DBUS_SESSION_BUS_ADDRESS", address);
        ScopedEnv runtimeEnv("XDG_RUNTIME_DIR", "/nonexistent/varrolin-runtime");  // no user bus there
        int flashes = 0;
        DesktopNotifier notifier([&] { ++flashes; });
        notifier.Notify("", "first");
        // The first flash is awaited before the second message is sent, so the second meets a
        // notifier that has already failed once.
        EXPECT_TRUE(PumpUntil(notifier, [&] { return flashes == 1; }));
        notifier.Notify("", "second");  // a refusal is tried again; a missing bus is not looked for again
        EXPECT_TRUE(PumpUntil(notifier, [&] { return flashes == 2; }));
        Settle(notifier);
        // Compared only after settling, so a message that flashed twice would show up as 3.
        EXPECT_EQ(flashes, 2);
        EXPECT_EQ(bus ? bus->calls.size() : 0u, c.callsSeen);
    }
}

// Only the address text is tested and no bus is started, so this test runs without dbus-daemon
// installed.
TEST(DesktopNotifier, TheBusAddressNeverStartsAProgram) {
    struct Case {
        // Every row must give an expected value, as it is dereferenced below without a check.
        std::optional<std::string> set, expected;
    };
    // Entries are separated by semicolons and the autolaunch ones are dropped: from
    // "autolaunch:;unix:path=/tmp/b" only the second entry is left, and from "autolaunch:" alone
    // nothing is.
    const Case cases[] = {
        {"unix:path=/run/user/1000/bus", "unix:path=/run/user/1000/bus"},
        {"autolaunch:;unix:path=/tmp/b", "unix:path=/tmp/b"},
        {"unix:path=/tmp/a;autolaunch:scope=x", "unix:path=/tmp/a"},
        {"autolaunch:", ""},
        {std::nullopt, ""},  // and no user bus in the runtime folder
    };
    // Keeps a real user bus on the test machine from being found in the last two cases.
    ScopedEnv runtimeEnv("XDG_RUNTIME_DIR", "/nonexistent/varrolin-runtime");
    for (const Case& c : cases) {
        ScopedEnv env("DBUS_SESSION_BUS_ADDRESS", c.set);
        EXPECT_EQ(DesktopNotifier::SessionBusAddress(), *c.expected) << c.set.value_or("(unset)");
    }
}

}  // namespace
}  // namespace CustomGame
