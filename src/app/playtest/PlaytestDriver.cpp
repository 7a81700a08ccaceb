/*
 * Plays the game from a text script on a virtual clock and reports the first line that goes wrong.
 * Open prepares the save folder, log sink, host and engine and must succeed before Run. Run splits
 * each line into words for State::Command, and commands move the game through State::Step, which
 * advances the clock by one frame, feeds the input in, runs the engine and records timings. A
 * command answers with a Failure or nothing. Errors logged along the way are gathered by the sink
 * and fail a script that otherwise reached its end.
 */
#include "app/playtest/PlaytestDriver.h"

#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>

#include "app/AppWindow.h"
#include "app/GameComponents.h"
#include "app/PublisherActivity.h"
#include "app/playtest/Autopilot.h"
#include "app/playtest/CourseWatch.h"
#include "app/playtest/FrameValues.h"
#include "app/playtest/HubValues.h"
#include "app/playtest/RunValues.h"
#include "app/playtest/UiValues.h"
#include "app/playtest/WidgetTapTargetFinder.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/platform/LocalPhoneServices.h"
#include "engine/platform/TouchTracker.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/SaveFolderLock.h"
#include "engine/storage/SqlitePrefs.h"
#include "engine/widgets/WidgetSystem.h"

namespace CustomGame::Playtest {
namespace {

constexpr const char* kFirstScene = "Scene/AppLoaddingScene";
// Every frame lasts the same game time however long it takes to compute, so a script's frame
// counts are also durations: 60 frames are one second.
constexpr double kFrame = 1.0 / 60;
// The limit of an `until` without N: 3600 frames are one minute of game time.
constexpr int kUntilFrames = 3600;
// How long `tap` waits for its target: 300 frames are five seconds of game time.
constexpr int kTapWaitFrames = 300;

/// Days from 1970-01-01 to a civil date (proleptic Gregorian).
constexpr long DaysFromCivil(int y, unsigned m, unsigned d) {
    // The year is counted from March, which puts the leap day at its end, so January and February
    // belong to the year before. January is then month 10, and (153 * 10 + 2) / 5 = 306 days lie
    // between 1 March and its first day.
    y -= m <= 2;
    // Integer division rounds toward zero; the shift by 399 makes negative years round down, so
    // `yoe` stays within 0..399.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + long(doe) - 719468;
}

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The whole text must be a number: "12x" leaves `end` on the x and is refused. Empty text needs
// its own test, because there `end` points at the terminator as it does after a full parse.
std::optional<double> Number(const std::string& text) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0') return std::nullopt;
    return v;
}

// Goes through Number, so any spelling of a whole number passes: "3e2" is 300 and "4.0" is 4,
// while "-1" and "2.5" are refused.
std::optional<int> Count(const std::string& text) {
    const auto v = Number(text);
    if (!v || *v < 0 || *v != double(int(*v))) return std::nullopt;
    return int(*v);
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto i = std::size_t(std::min(double(values.size() - 1), std::ceil(p * double(values.size())) - 1));
    return values[i];
}

/// The playtest's side of the host: the clock, the seed, the services. The frames themselves are made by the
/// driver from the script.
class PlaytestHost final : public Engine::Host {
public:
    PlaytestHost(std::uint64_t seed, std::string saveFolder, double clock)
        : m_seed(seed),
          m_saveFolder(saveFolder),
          m_clock(clock),
          m_phone(std::move(saveFolder), Engine::SystemLanguage::Other,
                  {[](const std::string& url) { Engine::Log::Info("The phone would open {}", url); },
                   [](const std::string& title, const std::string& text) {
                       Engine::Log::Info("The phone shows a notification: {} {}", title, text);
                   }}) {
        // The exit question is declined unless the script said to accept it (`answer yes`).
        AddPublisherActivity(m_phone, [this] {
            // The flag is read when the question comes up, so `answer yes` has to precede the
            // command that raises it.
            if (acceptExit)
                Engine::Log::Info("The exit dialog was accepted");
            else
                Engine::Log::Info("The exit dialog was declined");
            return acceptExit;
        });
        Host::SetCurrent(this);
    }
    ~PlaytestHost() override {
        // Unregisters only itself: if another host has become current since, that one stays.
        if (Host::Current() == this) Host::SetCurrent(nullptr);
    }
    std::uint64_t RandomSeed() const override { return m_seed; }
    // Stands still between frames; Advance is what moves it, so the game's time of day does not
    // depend on the real one.
    double LocalWallClock() const override { return m_clock; }
    void NextFrame(Engine::HostFrame&) override {}
    void EndFrame(const Engine::HostFrame&) override {}
    Engine::PhoneServices& Phone() override { return m_phone; }
    // Ends nothing by itself. The driver looks at the flag after a command, and inside `until` and
    // `monkey`, and decides whether the quit was wanted.
    void RequestQuit() override { quitRequested = true; }
    void DrawForCapture() override {
        if (drawForCapture) drawForCapture();
    }
    const std::string& SaveFolder() const override { return m_saveFolder; }

    // May be negative: the monkey and `clock` can both set the time back.
    void Advance(double seconds) { m_clock += seconds; }
    bool quitRequested = false;
    bool acceptExit = false;
    // Filled in by Driver::Open; while it is empty a capture request does nothing.
    std::function<void()> drawForCapture;

private:
    std::uint64_t m_seed;
    std::string m_saveFolder;
    double m_clock;
    // Must stay declared after m_saveFolder: members are initialised in declaration order, and
    // this one moves from the constructor argument that m_saveFolder copies.
    Engine::LocalPhoneServices m_phone;
};

/// Loads the GL driver once for the whole process: the playtests of one process (the tests make many) then
/// share one driver, and what the driver keeps for itself stays reachable until exit.
void KeepGraphicsLoaded() {
    // SDL reads SDL_VIDEODRIVER when the video subsystem starts, so EnsureWindow sets the variable
    // before it calls here. The static makes later calls free, and nothing undoes the load.
    static const bool loaded = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    (void)loaded;
}

// What a command hoped for and what it met; Run prints both under the script line. Commands return
// an empty optional when all went well.
struct Failure {
    std::string expected, found;
};

}  // namespace

// One set for the whole process. `tapFinder` is looked up once in Driver::Open and so must be set
// before it; `allocations` is consulted in every Step.
Hooks& GlobalHooks() {
    static Hooks hooks;
    return hooks;
}

// The same start for every run: day 20454 since 1970 at noon, which is 1767268800 seconds.
double StartClock() {
    return double(DaysFromCivil(2026, 1, 1)) * 86400.0 + 12 * 3600.0;
}

struct Driver::State {
    Options options;
    std::ostream& out;
    std::string saveFolder;
    bool temporary = false;
    // Held until the driver is destroyed, so the folder stays claimed while the engine can still
    // write to it.
    std::unique_ptr<Engine::SaveFolderLock> lock;
    std::unique_ptr<PlaytestHost> host;
    std::unique_ptr<Engine::EngineRuntime> engine;
    std::unique_ptr<TapTargetFinder> finder;
    std::unique_ptr<AppWindow> window;
    Engine::TouchTracker touch;
    Engine::HostFrame frame;
    Engine::Random::Stream monkey;
    // Texts gathered by the log sink; a single one is enough to fail the script at its end.
    std::vector<std::string> errors;
    // Counted from launch and not reset by `mark`, so the frame numbers in `stats` refer to the
    // whole run.
    std::uint64_t frames = 0;
    Autopilot autopilot;
    CourseWatch watch;
    bool scriptTouch = false;  // a command of the script holds the finger
    bool drawn = false;        // the frame that runs now has been drawn

    // Since `mark`.
    std::vector<double> updateMs;
    std::vector<double>
        updateCpuMs;  // the CPU time of this thread in each update: what the machine's load does not add
    struct Worst {
        std::uint64_t frame;
        double ms, cpuMs;
        std::string state;  // the scene and the run's state after it
    };
    std::vector<Worst> worst;     // the longest updates, longest first
    Worst worstCpu{};             // the update that took the most CPU time
    double markCpuMs = 0;         // this thread's CPU time at `mark`
    std::vector<double> frameMs;  // with --draw: the clear, the frame and the wait until it is drawn
    // Updates during which the allocation hook's counter moved; it stays 0 without that hook.
    std::uint64_t allocatingFrames = 0;
    std::chrono::steady_clock::time_point markTime = std::chrono::steady_clock::now();
    int trianglesMax = 0, drawCallsMax = 0;

    // The monkey's stream is seeded from the member `options`, not from `o`, which has been moved
    // from by then; `options` must therefore stay declared before `monkey`. A seed of 0 becomes 1,
    // and equal seeds replay the same monkey.
    State(Options o, std::ostream& s) : options(std::move(o)), out(s), monkey(options.seed * 2654435761u + 1) {}

    Engine::Vector2 Screen() const { return {float(options.width), float(options.height)}; }

    // The window is made on first need, so a script that neither draws, takes a shot nor uses the
    // monkey runs without one. `error` is written only when this returns false.
    bool EnsureWindow(std::string& error) {
        if (window) return true;
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        KeepGraphicsLoaded();
        auto made = AppWindow::Create(options.width, options.height, false, "playtest");
        if (auto* e = std::get_if<std::string>(&made)) {
            error = *e;
            return false;
        }
        window = std::move(std::get<std::unique_ptr<AppWindow>>(made));
        // Comes after the window exists, and happens once, as later calls return at the top.
        engine->EnableDrawing();
        return true;
    }

    /// One frame of the virtual clock; the touch and keys set before it are reported in it.
    void Step(bool draw = false) {
        draw = draw || options.draw;
        // The clock moves before it is copied into the frame, so the game sees the time at the end
        // of this step.
        host->Advance(kFrame);
        frame.realDelta = float(kFrame);
        frame.localWallClock = host->LocalWallClock();
        frame.input.screenSize = Screen();
        frame.draw = draw;
        frame.picture = {0, 0, options.width, options.height};
        // The bot acts before Report, so a touch it makes goes into this very frame. While a
        // command holds the finger the bot is left out.
        if (!scriptTouch) autopilot.BeforeFrame(touch, Screen(), *finder);
        touch.Report(frame.input);
        const auto frameStart = std::chrono::steady_clock::now();
        // Set anew each frame, because DrawForCapture uses it to tell whether this frame already
        // has a picture. It is false too when no window could be made.
        drawn = draw && ClearForDrawing();
        // The counters and clocks are read right around RunFrame, so the bot's work and the clear
        // stay out of the update's figures.
        const auto allocs = GlobalHooks().allocations ? GlobalHooks().allocations() : 0;
        const double cpuStart = ThreadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        engine->RunFrame(frame);
        const auto end = std::chrono::steady_clock::now();
        const double cpu = ThreadCpuMs() - cpuStart;
        // Compared before the lists below grow, since their own allocations could otherwise be
        // charged to the game.
        if (GlobalHooks().allocations && GlobalHooks().allocations() != allocs) ++allocatingFrames;
        updateMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        updateCpuMs.push_back(cpu);
        // `frames` has not been raised yet, so the first frame is number 0. The state is left
        // empty here and filled in by NoteWorst only for an update it keeps, which spares building
        // the text every frame.
        NoteWorst({frames, updateMs.back(), cpu, {}});
        if (cpu > worstCpu.cpuMs) worstCpu = {frames, updateMs.back(), cpu, StateNow()};
        // The interface is laid out at a frame's input and again where it is drawn, before the frame's end (a
        // scene loaded meanwhile comes later). The finder, the bot and the monkey look between frames: laid out
        // here, they see the screen as the next frame will, drawn or not.
        if (Engine::WidgetSystem* widgets = Engine::WidgetSystem::Current()) widgets->Layout();
        if (options.draw && window) {
            // Waits for the graphics device to complete its work; without it the time would cover
            // just the issuing of the draw calls.
            window->device().Finish();
            const auto drawn = std::chrono::steady_clock::now();
            frameMs.push_back(std::chrono::duration<double, std::milli>(drawn - frameStart).count());
        }
        // Looks at `draw`, not `options.draw`, so the frame drawn for a `shot` counts towards the
        // maxima as well.
        if (const Engine::RenderStats* stats = draw ? engine->renderStats() : nullptr) {
            trianglesMax = std::max(trianglesMax, stats->triangles);
            drawCallsMax = std::max(drawCallsMax, stats->drawCalls);
        }
        ++frames;
        if (options.watchCourse && autopilot.mode() != Autopilot::Mode::Off) watch.AfterFrame();
        // Input lasts one frame. Without this, a back press or focus change set by a command would
        // be reported again in the next frame.
        frame.input.touches.clear();
        frame.input.backPressed = false;
        frame.focusChanges.clear();
    }

    static double ThreadCpuMs() {
        timespec t{};
        // Counts the calling thread alone, so work the engine might hand to other threads would
        // not show here.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }

    static std::string StateNow() {
        const ValueRegistry& values = ValueRegistry::Global();
        return values.Read("scene").value_or("-") + " " + values.Read("run.state").value_or("-");
    }

    void NoteWorst(Worst w) {
        constexpr std::size_t kKept = 5;
        // A full list takes a new update only if it is longer than the shortest one kept; a tie
        // leaves the list as it is.
        if (worst.size() == kKept && w.ms <= worst.back().ms) return;
        w.state = StateNow();
        // Keeps the list in falling order, with equal times in order of arrival: 7 put into 9, 7,
        // 4 lands just before the 4.
        worst.insert(
            std::upper_bound(worst.begin(), worst.end(), w, [](const Worst& a, const Worst& b) { return a.ms > b.ms; }),
            w);
        if (worst.size() > kKept) worst.pop_back();
    }

    bool ClearForDrawing() {
        std::string error;
        if (!EnsureWindow(error)) {
            // Logged as an error, so the sink notes it and the script fails even though the frame
            // itself still runs.
            Engine::Log::Error("Cannot draw: {}", error);
            return false;
        }
        window->Clear(0, 0, options.width, options.height);
        return true;
    }

    /// The game reads the picture back (a share) in a frame that was not drawn: it is drawn now, as it stands
    /// after its updates, so the picture is this frame's and not the last one drawn.
    void DrawForCapture() {
        // A second capture in the same frame finds `drawn` set and reuses the picture.
        if (drawn || !ClearForDrawing()) return;
        engine->SetPictureRect(0, 0, options.width, options.height);
        engine->DrawNow();
        drawn = true;
    }

    /// The script takes the finger: the bot's drag, if any, ends first.
    void TakeFinger() {
        // Set before the Step below, so that the bot cannot press again in the frame that reports
        // its release. The caller clears it when its gesture is over.
        scriptTouch = true;
        if (touch.held()) {
            touch.Release(Screen() * 0.5f);
            Step();
        }
        autopilot.FingerTaken();
    }

    // Press and release go into separate frames, so the game sees a finger down and then up. It
    // takes two frames, or three when the bot's finger had to be lifted first.
    void Tap(Engine::Vector2 p) {
        TakeFinger();
        touch.Press(p);
        Step();
        touch.Release(p);
        Step();
        scriptTouch = false;
    }

    void Drag(Engine::Vector2 from, Engine::Vector2 to, int n) {
        TakeFinger();
        touch.Press(from);
        Step();
        for (int i = 1; i <= n; ++i) {
            // Equal steps along a straight line: with n = 4 the finger stands at 1/4, 2/4, 3/4 and
            // the end. With n = 0 the loop is skipped and the finger is released straight at `to`;
            // a drag takes n + 2 frames, plus one if a held finger was lifted.
            touch.MoveTo(from + (to - from) * (float(i) / float(std::max(n, 1))));
            Step();
        }
        touch.Release(to);
        Step();
        scriptTouch = false;
    }

    // Looks a value up for the commands; `value` is left alone when the name is unknown.
    std::optional<Failure> Value(const std::string& name, std::string& value) {
        if (name == "quit") {  // the game asked to end, which only an accepted exit dialog lets it do
            value = host->quitRequested ? "1" : "0";
            return std::nullopt;
        }
        auto v = ValueRegistry::Global().Read(name);
        if (!v) return Failure{"a value named " + name, "no such value"};
        value = *v;
        return std::nullopt;
    }

    // Needs at least four words, so callers check the form first. A Failure here means the
    // comparison could not be made; a comparison that is merely false is reported through `holds`.
    std::optional<Failure> Check(const std::vector<std::string>& w, bool& holds) {
        std::string value;
        if (auto f = Value(w[1], value)) return f;
        const auto result = Compare(value, w[2], w[3]);
        if (!result) return Failure{w[1] + " " + w[2] + " " + w[3], "an operator that cannot compare " + value};
        holds = *result;
        return std::nullopt;
    }

    std::optional<Failure> Monkey(int n) {
        // The monkey may press a share button: the game's capture needs something to read, even between the
        // frames that are drawn.
        std::string error;
        if (!EnsureWindow(error)) return Failure{"a picture for the game's captures", error};
        std::vector<Engine::Vector2> buttons;
        // The braces evaluate left to right, so x is drawn before y and a seed gives the same
        // points each time.
        const auto fraction = [&] { return Engine::Vector2{monkey.Value(), monkey.Value()} * Screen(); };
        // `n` is a budget, not an exact length: an action that has begun is finished, so the last
        // one may run past it. Each branch runs at least one frame, which is what makes the loop
        // end.
        for (int done = 0; done < n;) {
            // One draw picks the action by bands: below 0.3 a tap anywhere, up to 0.45 a drag, up
            // to 0.75 a button, and so on. A pick of 0.8 is a back press.
            const float pick = monkey.Value();
            const std::uint64_t before = frames;
            if (pick < 0.3f) {
                Tap(fraction());
            } else if (pick < 0.45f) {
                Drag(fraction(), fraction(), 2 + int(monkey.Value() * 20));
            } else if (pick < 0.75f) {
                finder->VisibleButtons(buttons);
                if (buttons.empty()) {
                    Step();
                } else {
                    const Engine::Vector2 b = buttons[std::size_t(monkey.Value() * float(buttons.size()))];
                    Tap(b);
                    if (monkey.Value() < 0.3f) Tap(b);  // twice in a row
                }
            } else if (pick < 0.82f) {
                frame.input.backPressed = true;  // an exit question that follows is declined by the host
                Step();
            } else if (pick < 0.87f) {
                // The focus is always given back within the same action, so the next one does not
                // start with the game in the background.
                frame.focusChanges.push_back(false);
                Step();
                for (int i = int(monkey.Value() * 30); i > 0; --i) Step();
                frame.focusChanges.push_back(true);
                Step();
            } else if (pick < 0.9f) {
                host->Advance(double(int(monkey.Value() * 172800) - 86400));  // a day forward or back
                Step();
            } else {
                for (int i = 1 + int(monkey.Value() * 10); i > 0; --i) Step();
            }
            // Actions cost different numbers of frames, so the real count is taken from the frame
            // counter.
            done += int(frames - before);
            // Stricter than the other commands: here even an exit that `answer yes` allowed is a
            // failure.
            if (host->quitRequested) return Failure{"the game to go on", "it quit"};
        }
        return std::nullopt;
    }

    /// A quit that follows an accepted exit question ends the launch; any other quit is a fault.
    bool QuitAsAsked() const { return host->quitRequested && host->acceptExit; }

    // Runs one script line, whose first word must exist. Arguments are checked before anything
    // moves, so a misspelt command leaves the game as it was.
    std::optional<Failure> Command(const std::vector<std::string>& w) {
        const std::string& c = w[0];
        const auto args = w.size() - 1;
        const auto usage = [&](const char* form) { return Failure{std::string("the form ") + form, "other words"}; };
        if (c == "frames") {
            const auto n = args == 1 ? Count(w[1]) : std::nullopt;
            if (!n) return usage("frames N");
            for (int i = 0; i < *n; ++i) Step();
        } else if (c == "until") {
            // The number of words is tested before w[4] is touched; three arguments mean the
            // default limit.
            const auto n = args == 4 ? Count(w[4]) : args == 3 ? std::optional<int>(kUntilFrames) : std::nullopt;
            if (!n) return usage("until VALUE OP X [N]");
            // The condition is checked before the first step, so one that already holds costs no
            // frame. With N = 10 there are up to 11 checks and 10 frames.
            for (int i = 0;; ++i) {
                bool holds = false;
                if (auto f = Check(w, holds)) return f;
                if (holds) break;
                if (i == *n) {
                    std::string value;
                    // Read once more just for the report, so the message shows the value at the
                    // moment of giving up.
                    Value(w[1], value);
                    return Failure{fmt::format("{} {} {} within {} frames", w[1], w[2], w[3], *n),
                                   fmt::format("{}={}", w[1], value)};
                }
                Step();
                // An accepted exit ends the wait as a success even if the condition never came
                // true, since no more frames should follow.
                if (QuitAsAsked()) return std::nullopt;
                if (host->quitRequested) return Failure{"the game to go on", "it quit"};
            }
        } else if (c == "expect") {
            if (args != 3) return usage("expect VALUE OP X");
            bool holds = false;
            if (auto f = Check(w, holds)) return f;
            if (!holds) {
                std::string value;
                Value(w[1], value);
                return Failure{w[1] + " " + w[2] + " " + w[3], w[1] + "=" + value};
            }
        } else if (c == "print") {
            if (args != 1) return usage("print VALUE");
            std::string value;
            if (auto f = Value(w[1], value)) return f;
            out << w[1] << '=' << value << '\n';
        } else if (c == "tap") {
            const auto k = args == 2 ? Count(w[2]) : args == 1 ? std::optional<int>(0) : std::nullopt;
            if (!k) return usage("tap OBJECT [K]");
            std::string why;
            std::optional<Engine::Vector2> last;
            for (int i = 0;; ++i) {
                const auto point = finder->Find(w[1], *k, why);
                // Two finds in a row must give the same point, so even a still target costs one
                // frame. A frame in which it is not found empties `last` and the wait for rest
                // starts over.
                if (point && last && *point == *last) break;  // at rest: where it was a frame ago
                if (i == kTapWaitFrames) {
                    // The target was found but never settled, so this replaces whatever reason an
                    // earlier search left.
                    if (point) why = "it is still moving";
                    return Failure{fmt::format("{} {} on screen, at rest and uncovered within {} frames", w[1], *k,
                                               kTapWaitFrames),
                                   why};
                }
                last = point;
                Step();
            }
            Tap(*last);
        } else if (c == "touch") {
            const auto x = args == 2 ? Number(w[1]) : std::nullopt, y = args == 2 ? Number(w[2]) : std::nullopt;
            if (!x || !y) return usage("touch X Y");
            // X and Y are fractions of the screen, so scripts do not depend on its size: 0.5 0.5
            // on 400 by 800 is the point 200, 400.
            Tap(Engine::Vector2{float(*x), float(*y)} * Screen());
        } else if (c == "drag") {
            std::optional<double> v[4];
            // The test of `args` sits in the loop condition so that a short line leaves all four
            // empty and is not read past its end.
            for (int i = 0; i < 4 && args == 5; ++i) v[i] = Number(w[std::size_t(i) + 1]);
            const auto n = args == 5 ? Count(w[5]) : std::nullopt;
            if (!n || !v[0] || !v[1] || !v[2] || !v[3]) return usage("drag X1 Y1 X2 Y2 N");
            Drag(Engine::Vector2{float(*v[0]), float(*v[1])} * Screen(),
                 Engine::Vector2{float(*v[2]), float(*v[3])} * Screen(), *n);
        } else if (c == "back") {
            if (args != 0) return usage("back");
            frame.input.backPressed = true;
            Step();
        } else if (c == "focus") {
            if (args != 1 || (w[1] != "on" && w[1] != "off")) return usage("focus on|off");
            frame.focusChanges.push_back(w[1] == "on");
            Step();
        } else if (c == "answer") {
            if (args != 1 || (w[1] != "yes" && w[1] != "no")) return usage("answer yes|no");
            // Runs no frame and stays in force for later exit questions until another `answer`.
            host->acceptExit = w[1] == "yes";
        } else if (c == "clock") {
            const auto s = args == 1 ? Number(w[1]) : std::nullopt;
            if (!s) return usage("clock SECONDS");
            // No frame runs here; the game meets the new time in the next one, a frame's length
            // later.
            host->Advance(*s);
        } else if (c == "autopilot") {
            std::string mode;
            // Joins the words again so that "on resume" can be compared as one mode.
            for (std::size_t i = 1; i < w.size(); ++i) mode += (i > 1 ? " " : "") + w[i];
            if (mode != "on" && mode != "off" && mode != "on resume") return usage("autopilot on|off|on resume");
            if (touch.held()) {
                touch.Release(Screen() * 0.5f);
                Step();
            }
            autopilot.SetMode(mode == "off"  ? Autopilot::Mode::Off
                              : mode == "on" ? Autopilot::Mode::On
                                             : Autopilot::Mode::OnResume);
            autopilot.FingerTaken();
        } else if (c == "monkey") {
            const auto n = args == 1 ? Count(w[1]) : std::nullopt;
            if (!n) return usage("monkey N");
            // Returns past the quit test at the end of this method; Monkey makes its own.
            return Monkey(*n);
        } else if (c == "shot") {
            if (args != 1) return usage("shot FILE");
            std::string error;
            if (!EnsureWindow(error)) return Failure{"a picture", error};
            // Draws this one frame even without --draw, so a shot moves the game on by a frame and
            // shows the state after it.
            Step(true);
            if (!window->Capture(0, 0, options.width, options.height)->SavePng(w[1]))
                return Failure{"a picture written to " + w[1], "it could not be written"};
        } else if (c == "mark") {
            // Clears the figures that `stats` reports and restarts both clocks. The frame counter
            // and the gathered errors are kept.
            updateMs.clear();
            updateCpuMs.clear();
            worst.clear();
            worstCpu = {};
            markCpuMs = ThreadCpuMs();
            frameMs.clear();
            markTime = std::chrono::steady_clock::now();
            allocatingFrames = 0;
            trianglesMax = drawCallsMax = 0;
        } else if (c == "stats") {
            // Builds one JSON object on a single line; doubled braces are how fmt writes a literal
            // brace.
            std::string line = fmt::format(
                "{{\"frames\": {}, \"update_ms_p50\": {:.3f}, \"update_ms_p99\": {:.3f}, \"update_ms_max\": {:.3f}",
                updateMs.size(), Percentile(updateMs, 0.5), Percentile(updateMs, 0.99), Percentile(updateMs, 1.0));
            // Wall time and this thread's CPU time side by side: a long update whose CPU time is short was the
            // machine's (the thread waited), not the game's.
            auto frameJson = [](const Worst& w) {
                return fmt::format("{{\"frame\": {}, \"ms\": {:.3f}, \"cpu_ms\": {:.3f}, \"in\": \"{}\"}}", w.frame,
                                   w.ms, w.cpuMs, w.state);
            };
            line += fmt::format(
                ", \"update_cpu_ms_p50\": {:.3f}, \"update_cpu_ms_p99\": {:.3f}, \"update_cpu_ms_max\": {:.3f}, "
                "\"update_worst_cpu\": {}, \"update_worst\": [",
                Percentile(updateCpuMs, 0.5), Percentile(updateCpuMs, 0.99), Percentile(updateCpuMs, 1.0),
                frameJson(worstCpu));
            for (std::size_t i = 0; i < worst.size(); ++i) line += (i ? ", " : "") + frameJson(worst[i]);
            double updateCpuS = 0;
            for (double ms : updateCpuMs) updateCpuS += ms / 1e3;
            // `cpu_s` is all of this thread's work since `mark`, `update_cpu_s` just the part
            // inside RunFrame; the gap is the driver's own cost, such as the bot and the extra
            // layout. Without a `mark`, `cpu_s` counts from the start of the thread.
            line += fmt::format("], \"cpu_s\": {:.3f}, \"update_cpu_s\": {:.3f}", (ThreadCpuMs() - markCpuMs) / 1e3,
                                updateCpuS);
            // The key is left out when nothing counts allocations, so a 0 means that none were
            // seen.
            if (GlobalHooks().allocations) line += fmt::format(", \"allocating_frames\": {}", allocatingFrames);
            line += fmt::format(", \"wall_s\": {:.3f}",
                                std::chrono::duration<double>(std::chrono::steady_clock::now() - markTime).count());
            if (options.draw && engine->renderStats())
                line += fmt::format(
                    ", \"triangles_max\": {}, \"draw_calls_max\": {}, \"frame_ms_p50\": {:.3f}, "
                    "\"frame_ms_p99\": {:.3f}, \"frame_ms_max\": {:.3f}",
                    trianglesMax, drawCallsMax, Percentile(frameMs, 0.5), Percentile(frameMs, 0.99),
                    Percentile(frameMs, 1.0));
            out << line << "}\n";
        } else {
            return Failure{"a command", "\"" + c + "\""};
        }
        // The accepted exit is tested first, since it sets `quitRequested` as well and would
        // otherwise be reported as a fault.
        if (QuitAsAsked()) return std::nullopt;
        if (host->quitRequested) return Failure{"the game to go on", "it quit"};
        return std::nullopt;
    }
};

Driver::Driver(Options options, std::ostream& out) : m(std::make_unique<State>(std::move(options), out)) {}

Driver::~Driver() {
    // The order matters: the engine was given the host's phone and so goes before the host, and
    // the lock is let go only after everything that works in the folder is gone. After a failed
    // Open some of these are still null, which reset allows.
    m->engine.reset();
    m->finder.reset();
    m->host.reset();
    m->window.reset();
    m->lock.reset();
    // The sink captures this driver, so it has to be removed before the driver's state is freed.
    Engine::Log::SetSink(nullptr);
    // Set only once mkdtemp has made the folder, so a folder named in the options is never
    // deleted.
    if (m->temporary) {
        std::error_code ec;
        std::filesystem::remove_all(m->saveFolder, ec);
    }
}

bool Driver::Open(std::string& error) {
    if (m->options.saveDir.empty()) {
        char pattern[] = "/tmp/varrolin-playtest-XXXXXX";
        // mkdtemp writes the name it chose over the Xs, so `pattern` holds the real path
        // afterwards.
        if (!::mkdtemp(pattern)) {
            error = "cannot make a temporary save folder";
            return false;
        }
        m->saveFolder = pattern;
        m->temporary = true;
    } else {
        m->saveFolder = m->options.saveDir;
        std::error_code ec;
        std::filesystem::create_directories(m->saveFolder, ec);
        // This test decides, not `ec`: a folder that already existed is as good as a new one.
        if (!std::filesystem::is_directory(m->saveFolder)) {
            error = "cannot make the save folder " + m->saveFolder;
            return false;
        }
    }
    // The registries are global, so a static fills them once per process however many drivers are
    // opened. The comma operator chains the calls in order and yields the final true.
    static const bool values =
        (AddPrefValues(ValueRegistry::Global()), AddFrameValues(ValueRegistry::Global()),
         AddUiValues(ValueRegistry::Global()), AddRunValues(ValueRegistry::Global()),
         AddHubValues(ValueRegistry::Global()), RegisterGameComponents(Engine::ComponentRegistry::Global()), true);
    (void)values;
    // Taken before the preferences are opened, so that two runs do not work in one folder.
    m->lock = std::make_unique<Engine::SaveFolderLock>(m->saveFolder);
    if (!m->lock->ok()) {
        error = m->lock->error();
        return false;
    }
    Engine::SaveFolder::Set(m->saveFolder);
    // Installed before the host and engine are made, so errors during their start-up count too.
    Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
        // An empty pool or a full behaviour table is only a warning or a note in the game's log, but a fault here.
        if (level == Engine::LogLevel::Error || CourseWatch::CountsAsError(level, text)) m->errors.emplace_back(text);
    });
    // The log's counter outlives a driver; without the reset, errors of an earlier playtest in the
    // same process would fail this one.
    Engine::Log::ResetCounts();
    // Sound is mixed nowhere: the script runs faster than real time, and the sources keep game time anyway.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Comes before the engine, whose constructor takes the host's phone.
    m->host = std::make_unique<PlaytestHost>(m->options.seed, m->saveFolder, StartClock());
    m->host->drawForCapture = [this] { m->DrawForCapture(); };
    m->engine = std::make_unique<Engine::EngineRuntime>(std::make_unique<Engine::SqlitePrefs>(m->saveFolder),
                                                        m->host->Phone(), m->options.seed);
    // A hook may supply another finder; otherwise the widget one is used. Both look into the
    // engine's world, so the engine has to exist first.
    const auto& make = GlobalHooks().tapFinder;
    m->finder = make ? make(m->engine->world(), m->Screen())
                     : std::make_unique<WidgetTapTargetFinder>(m->engine->world(), m->Screen());
    m->engine->Start(kFirstScene);
    return true;
}

// Returns 0 when the whole script passed without a logged error, otherwise 1. It stops at the
// first failing line, as later ones would build on a state that was never reached.
int Driver::Run(std::string_view script) {
    std::istringstream in{std::string(script)};
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // A # starts a comment wherever it stands, even inside a word; without one, find gives
        // npos and the whole line is kept.
        const std::string text = line.substr(0, line.find('#'));
        const auto words = Words(text);
        if (words.empty()) continue;
        // Blank and comment lines have been skipped by now, so only a further command after the
        // accepted exit is a failure.
        if (m->QuitAsAsked()) {
            m->out << fmt::format(
                "playtest: line {}: {}\n  expected: the script to end where the game quit\n"
                "  found: more lines\n",
                number, line);
            return 1;
        }
        if (auto failure = m->Command(words)) {
            m->out << fmt::format("playtest: line {}: {}\n  expected: {}\n  found: {}\n", number, line,
                                  failure->expected, failure->found);
            if (m->options.watchCourse) m->out << "course watch: " << m->watch.Summary() << '\n';
            for (const auto& e : m->errors) m->out << "  error: " << e << '\n';
            return 1;
        }
    }
    // Reached only when every line passed; a failed script returns earlier without this commit.
    m->engine->Commit();
    if (m->options.watchCourse) m->out << "course watch: " << m->watch.Summary() << '\n';
    if (Engine::Log::ErrorCount() > 0 || !m->errors.empty()) {
        // The two counts overlap, so the larger is shown and not the sum: two errors and one pool
        // warning give a counter of 2 and a list of 3, reported as 3.
        m->out << fmt::format("playtest: the script ran to its end, but the game logged {} error(s):\n",
                              std::max<std::size_t>(m->errors.size(), std::size_t(Engine::Log::ErrorCount())));
        for (const auto& e : m->errors) m->out << "  error: " << e << '\n';
        return 1;
    }
    return 0;
}

// Valid after a successful Open; before that there is no engine to refer to.
Engine::EngineRuntime& Driver::engine() {
    return *m->engine;
}
std::uint64_t Driver::frames() const {
    return m->frames;
}
// The virtual clock, in seconds since 1970; like engine(), it needs a successful Open, which makes
// the host.
double Driver::clock() const {
    return m->host->LocalWallClock();
}
const std::string& Driver::saveFolder() const {
    return m->saveFolder;
}

}  // namespace CustomGame::Playtest
