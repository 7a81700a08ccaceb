/*
 * Runs short scripts through the playtest driver and checks its exit code, its printed text and
 * its frame count. A component placed in the driver's world copies what the game sees (touches,
 * focus, clock, random numbers) into the preferences, and the scripts read these back as pref
 * values, so one path tests both input and reading. The fixture's Play opens a fresh driver for
 * each script, adds the recorder and any objects of the test, runs the script and returns the
 * outcome. Hooks, resource root and log counts are global, so the fixture sets or clears them
 * around each test.
 */
#include "app/playtest/PlaytestDriver.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/platform/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetCollider.h"
#include "engine/widgets/WidgetImage.h"
#include "frame/util/Util.h"

namespace CustomGame::Playtest {
namespace {

/// Writes what the game saw into the preferences, where a script can read it back.
class InputRecorder : public Engine::Component {
public:
    // The counters are kept in the preferences themselves: each is read, raised by one and written
    // back, and a key not yet there counts from 0. Presses, Moves and Backs are written only when
    // the event happens, so a script can tell "never pressed" by comparing with none.
    void Update() override {
        auto& prefs = Engine::Prefs::Current();
        prefs.SetInt("Frames", prefs.GetInt("Frames") + 1);
        // Stored as the distance from the start clock, so a script can compare it with a plain
        // number of seconds.
        prefs.SetFloat("Clock", float(Engine::Time::LocalWallClock() - StartClock()));
        if (Engine::Input::BackPressed()) prefs.SetInt("Backs", prefs.GetInt("Backs") + 1);
        for (std::size_t i = 0; i < Engine::Input::TouchCount(); ++i) {
            const Engine::Touch& t = Engine::Input::GetTouch(i);
            if (t.phase == Engine::TouchPhase::Began) prefs.SetInt("Presses", prefs.GetInt("Presses") + 1);
            if (t.phase == Engine::TouchPhase::Moved) prefs.SetInt("Moves", prefs.GetInt("Moves") + 1);
            // With several touches the last one in the list wins, and the value stays after the
            // finger lifts, so a script can read it later. The cast drops the fraction.
            prefs.SetInt("X", int(t.position.x));
            prefs.SetInt("Y", int(t.position.y));
        }
        // One draw a frame makes the last value depend on the seed and on how many numbers were
        // drawn before it, so a stray draw elsewhere changes the printed text.
        prefs.SetInt("Random", Engine::Random::Inclusive(0, 1000000));
    }
    void OnApplicationFocus(bool focused) override { Engine::Prefs::Current().SetInt("Focus", focused ? 1 : 0); }
};

/// Moves right for its first frames, then rests.
class Mover : public Engine::Component {
public:
    void Update() override {
        // The count is raised before the test, so it moves on exactly 30 frames, 30 units in all.
        if (++m_frames <= 30) transform().Translate({1, 0, 0});
    }
    int m_frames = 0;
};

/// Screen = world x, y.
class FlatProjector : public ScreenProjector {
public:
    // Depth is dropped and a point is always returned, so no camera is needed and nothing is ever
    // off the screen for want of one.
    std::optional<Engine::Vector2> ToScreen(Engine::Vector3 p) const override { return Engine::Vector2{p.x, p.y}; }
};

struct Outcome {
    // Stays -1 unless the script was run, so an outcome that was never filled passes neither the 0
    // nor the 1 checks.
    int code = -1;
    std::string out;
    std::uint64_t frames = 0;
};

class PlaytestDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::SetRoot(VARROLIN_TEST_FIXTURES);
        Engine::Time::Reset();
        GlobalHooks() = {};
    }
    void TearDown() override {
        // A test's hooks may refer to its local variables, which are gone by now, so they must not
        // be left for the next test to call.
        GlobalHooks() = {};
        Engine::Resources::SetRoot("assets");
        // The count of logged errors outlives a driver; the test that logs one on purpose would
        // otherwise leave it behind for later tests.
        Engine::Log::ResetCounts();
    }

    /// Runs a script with the recorder in the world; setUp may add more.
    Outcome Play(const std::string& script, Options options = {},
                 const std::function<void(Engine::World&)>& setUp = nullptr) {
        // The stream is declared outside the inner block because the driver writes to it. The
        // driver is destroyed at the end of that block, before the text is taken, so anything it
        // writes while closing is included.
        std::ostringstream out;
        Outcome run;
        {
            Driver driver(options, out);
            std::string error;
            // Opening comes first, as the world that the recorder and the test's objects go into
            // belongs to the driver's engine.
            EXPECT_TRUE(driver.Open(error)) << error;
            driver.engine().world().CreateObject("Recorder").AddComponent<InputRecorder>();
            if (setUp) setUp(driver.engine().world());
            run.code = driver.Run(script);
            run.frames = driver.frames();
        }
        run.out = out.str();
        return run;
    }
};

TEST_F(PlaytestDriverTest, ValuesAreReadComparedAndPrinted) {
    // Only frames and until advance the game here: 3 frames, then 7 more until the counter reads
    // 10, the first value above 9. The total of 10 also shows that print and expect cost no frame.
    const Outcome run = Play(R"(
# comments and blank lines are skipped
frames 3
print pref.Frames
expect pref.Frames == 3
expect pref.Frames >= 2.5
expect pref.Nothing == none
until pref.Frames > 9
expect pref.Frames == 10   # until stops on the first frame where it holds
)");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("pref.Frames=3\n"), std::string::npos);
    EXPECT_EQ(run.frames, 10u);
}

TEST_F(PlaytestDriverTest, AFailureNamesTheLineWhatWasExpectedAndWhatWasFound) {
    // A script that must fail, and three pieces of text that must all be in the output: where it
    // failed, what was wanted and what was there instead.
    struct Case {
        const char* script;
        const char* line;
        const char* expected;
        const char* found;
    };
    // Lines count from 1. The number that ends an until is its limit in frames, so waiting for -1
    // gives up with the counter at 20; the tap for a missing object gives up after 300.
    const Case cases[] = {
        {"frames 2\nexpect pref.Frames == 5\n", "line 2: expect pref.Frames == 5", "pref.Frames == 5", "pref.Frames=2"},
        {"until pref.Frames == -1 20\n", "line 1", "within 20 frames", "pref.Frames=20"},
        {"print no.such.value\n", "line 1", "a value named no.such.value", "no such value"},
        {"expect pref.Frames < abc\n", "line 1", "pref.Frames < abc", "cannot compare"},
        {"frames x\n", "line 1", "frames N", "other words"},
        {"jump 3\n", "line 1", "a command", "\"jump\""},
        {"autopilot maybe\n", "line 1", "autopilot on|off|on resume", "other words"},
        {"tap Nobody\n", "line 1", "within 300 frames", "no active object"},
    };
    for (const Case& c : cases) {
        const Outcome run = Play(c.script);
        EXPECT_EQ(run.code, 1) << c.script;
        for (const char* part : {c.line, c.expected, c.found})
            EXPECT_NE(run.out.find(part), std::string::npos) << c.script << " -> " << run.out << " lacks " << part;
    }
}

TEST_F(PlaytestDriverTest, AnErrorThatTheGameLogsFailsTheRun) {
    class Complainer : public Engine::Component {
        void Start() override { Engine::Log::Error("the course has no end"); }
    };
    // The script itself has nothing to fail on, so the exit code 1 can come only from the logged
    // error.
    const Outcome run =
        Play("frames 2\n", {}, [](Engine::World& w) { w.CreateObject("C").AddComponent<Complainer>(); });
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.out.find("the course has no end"), std::string::npos);
}

TEST_F(PlaytestDriverTest, TouchesDragsBackFocusAndClockReachTheGameAsOnAPhone) {
    // Script positions are shares of the screen: 0.5 of 540 is 270, 0.25 of 960 is 240, and the
    // drag ends at 0.9 of 540, which is 486. A drag counts as one more press, hence 2. After the
    // clock is moved by 3600 seconds, the upper bound leaves less than a second for the frames
    // played.
    const Outcome run = Play(R"(
touch 0.5 0.25
expect pref.Presses == 1
expect pref.X == 270
expect pref.Y == 240
drag 0.1 0.1 0.9 0.1 8
expect pref.Presses == 2
expect pref.X == 486
expect pref.Moves >= 7
back
expect pref.Backs == 1
focus off
expect pref.Focus == 0
focus on
expect pref.Focus == 1
clock 3600
frames 1
expect pref.Clock > 3600
expect pref.Clock < 3601
)",
                             {.width = 540, .height = 960});
    EXPECT_EQ(run.code, 0) << run.out;
}

TEST_F(PlaytestDriverTest, TapWaitsUntilTheObjectRestsThenTouchesIt) {
    FlatProjector projector;
    // The hook gives the driver a finder that uses the flat projector, so world positions are
    // pixels. The finder keeps a pointer to the projector, which therefore has to outlive the run.
    GlobalHooks().tapFinder = [&](const Engine::World& world, Engine::Vector2 screen) {
        auto finder = std::make_unique<WorldTapTargetFinder>(world, screen);
        finder->SetProjector(&projector);
        return finder;
    };
    // The button starts at x 100 and moves 30 before it rests. A touch at 130 shows that the tap
    // waited; one made on the way would record a smaller x.
    const Outcome run = Play("tap Panel/Button\nexpect pref.X == 130\nexpect pref.Y == 200\nexpect pref.Presses == 1\n",
                             {}, [](Engine::World& w) {
                                 auto& panel = w.CreateObject("Panel");
                                 auto& button = w.CreateObject("Button", &panel);
                                 button.transform().SetPosition({100, 200, 0});
                                 button.AddComponent<Mover>();
                             });
    EXPECT_EQ(run.code, 0) << run.out;
}

TEST_F(PlaytestDriverTest, TheSameSeedGivesTheSamePlayDrawnOrNot) {
    const std::string script = "monkey 300\nprint pref.Random\nprint pref.X\nprint pref.Y\nprint pref.Frames\n";
    const Outcome a = Play(script, {.seed = 7});
    // Drawing must neither take random numbers nor add frames, or the printed values would differ
    // from the undrawn run.
    const Outcome b = Play(script, {.seed = 7, .draw = true});
    const Outcome c = Play(script, {.seed = 8});
    EXPECT_EQ(a.code, 0) << a.out;
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_GE(a.frames, 300u);
    EXPECT_NE(a.out, c.out);
}

TEST_F(PlaytestDriverTest, ATapOnAWidgetThatSlidesIntoPlaceComesOnTheSameFrameDrawnOrNot) {
    // The button slides in over its first frames; the tap waits until it rests.
    class Slider : public Engine::Component {
    public:
        void Update() override {
            // Twenty steps of 10 move the button 200 in all before it rests.
            if (++m_frames <= 20) gameObject().GetComponent<Engine::RectTransform>()->anchoredPosition.x += 10;
        }
        int m_frames = 0;
    };
    const auto setUp = [](Engine::World& w) {
        auto& root = w.CreateObject("UiRoot");
        root.AddComponent<Engine::RectTransform>();
        root.AddComponent<Engine::Canvas>();
        auto& button = w.CreateObject("Button", &root);
        button.AddComponent<Engine::RectTransform>().sizeDelta = {200, 200};
        button.AddComponent<Engine::WidgetCollider>();
        button.AddComponent<Slider>();
    };
    // The printed frame count tells when the tap was done and the x where it landed, so equal
    // output means the same frame and the same place.
    const std::string script = "tap Button\nexpect pref.Presses == 1\nprint pref.Frames\nprint pref.X\n";
    const Outcome a = Play(script, {}, setUp);
    const Outcome b = Play(script, {.draw = true}, setUp);
    EXPECT_EQ(a.code, 0) << a.out;
    EXPECT_EQ(a.out, b.out);
}

TEST_F(PlaytestDriverTest, TheGamesOwnCaptureIsOfTheFrameItIsTakenInWithoutAShotOrAfterOne) {
    // A picture over the whole screen turns from red to green at frame 10; at frame 12 the game reads the
    // screen back at the frame's end, as a share does.
    class Sharer : public Engine::Component {
    public:
        // The picture is written into the test's own vector, as the component is gone with the
        // driver before the test decodes it.
        explicit Sharer(std::vector<std::uint8_t>& png) : m_png(png) {}
        void Start() override {
            auto& image = gameObject().AddComponent<Engine::WidgetImage>();
            // A plain white texture lets the colour set on the image be the colour on the screen.
            image.SetTexture(std::make_shared<Engine::Texture>(4, 4, Engine::Color{1, 1, 1, 1}));
            image.SetColor({1, 0, 0, 1});
        }
        void Update() override {
            if (++m_frame == 10) gameObject().GetComponent<Engine::WidgetImage>()->SetColor({0, 1, 0, 1});
            if (m_frame == 12) StartRoutine(Capture());
        }
        Engine::Routine Capture() {
            // Waiting for the end of the frame puts the capture after this frame's updates, when
            // the green set two frames earlier must be what is read.
            co_await Engine::EndOfFrame{};
            m_png = Util::CaptureScreenshotAll();
        }
        std::vector<std::uint8_t>& m_png;
        int m_frame = 0;
    };
    const std::string shot = "/tmp/varrolin-playtest-capture-" + std::to_string(::getpid()) + ".png";
    // The second script takes its shot as its first command, while the cover is still red. A
    // capture that gave back that older picture would fail the checks for green.
    for (const std::string& script : {std::string("frames 20\n"), "shot " + shot + "\nframes 20\n"}) {
        std::vector<std::uint8_t> png;
        const Outcome run = Play(script, {.width = 90, .height = 160}, [&](Engine::World& w) {
            auto& root = w.CreateObject("UiRoot");
            root.AddComponent<Engine::RectTransform>();
            root.AddComponent<Engine::Canvas>();
            auto& cover = w.CreateObject("Cover", &root);
            cover.AddComponent<Engine::RectTransform>().Stretch();
            cover.AddComponent<Sharer>(png);
        });
        EXPECT_EQ(run.code, 0) << run.out;
        const auto picture = Engine::Texture::DecodePng(png);
        ASSERT_TRUE(picture) << script;
        EXPECT_EQ(picture->width(), 90);
        // The middle of the 90 by 160 picture, well inside the stretched cover; the limits leave
        // room for rounding in colour.
        const Engine::Color c = picture->GetPixel(45, 80);
        EXPECT_LT(c.r, 0.1f) << script;
        EXPECT_GT(c.g, 0.9f) << script;
    }
    std::filesystem::remove(shot);
}

TEST_F(PlaytestDriverTest, AGivenSaveIsPlayedAndKeptAndStatsCountAllocatingFrames) {
    // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
    // string literal.
    char pattern[] = "/tmp/varrolin-playtest-test-XXXXXX";
    const std::string dir = ::mkdtemp(pattern);
    {
        sqlite3* db = nullptr;
        sqlite3_open((dir + "/prefs.db").c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('Coins', 250)",
                     nullptr, nullptr, nullptr);
        // Closed before the run, so that the row is in the file and no second connection is open
        // when the driver reads it.
        sqlite3_close(db);
    }
    std::uint64_t allocations = 0;
    // The driver takes its allocation count from this hook, so the test decides exactly which
    // frames seem to allocate.
    GlobalHooks().allocations = [&] { return allocations; };
    class Allocator : public Engine::Component {
    public:
        explicit Allocator(std::uint64_t& n) : m_n(n) {}
        void Update() override {
            // The measured 40 frames follow 5 others, so they are frames 6 to 45. The multiples of
            // 4 among them run from 8 to 44, which makes the 10 allocating frames expected below.
            if (++m_frame % 4 == 0) ++m_n;  // a quarter of the frames allocate
        }
        std::uint64_t& m_n;
        int m_frame = 0;
    };
    const Outcome run = Play("expect pref.Coins == 250\nframes 5\nmark\nframes 40\nstats\n", {.saveDir = dir},
                             [&](Engine::World& w) { w.CreateObject("A").AddComponent<Allocator>(allocations); });
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("\"frames\": 40"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"allocating_frames\": 10"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"update_ms_p99\""), std::string::npos);
    // A directory given by the caller is still there after the driver has closed, so the test
    // removes it itself.
    EXPECT_TRUE(std::filesystem::exists(dir + "/prefs.db"));
    std::filesystem::remove_all(dir);
}

TEST_F(PlaytestDriverTest, AnAutopilotOutsideARunTouchesNothingAndShotWritesAPicture) {
    const std::string png = "/tmp/varrolin-playtest-shot-" + std::to_string(::getpid()) + ".png";
    // The recorder writes Presses only when a touch begins, so none proves that the autopilot made
    // no touch in either of its modes.
    const Outcome run = Play(
        "autopilot on\nframes 5\nautopilot on resume\nframes 5\nautopilot off\nexpect pref.Presses == none\nshot " +
            png + "\n",
        {.width = 90, .height = 160});
    EXPECT_EQ(run.code, 0) << run.out;
    auto picture = Engine::Texture::LoadFile(png);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 90);
    EXPECT_EQ(picture->height(), 160);
    std::filesystem::remove(png);
}

}  // namespace
}  // namespace CustomGame::Playtest
