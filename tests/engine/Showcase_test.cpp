// The engine as a whole on one small scene (tests/fixtures/showcase): an animated model, a trigger that a
// moving ball passes through, particles, a tweened panel with a Chinese label, and a button, drawn offscreen.
// The same scene is what the window check of CI clicks with a real mouse (tests/window/).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/platform/LocalPhoneServices.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/widgets/WidgetButton.h"

namespace Engine {
namespace {

constexpr int kWidth = 540, kHeight = 960;

class TriggerProbe : public Component {
public:
    void OnTriggerEnter(Collider&) override { ++entered; }
    int entered = 0;
};

struct Showcase : ::testing::Test {
    static inline std::unique_ptr<GraphicsDevice> device;
    static inline GraphicsDevice* keptDevice = nullptr;  // kept reachable to the end: the driver leaks on unload
    static void SetUpTestSuite() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        auto created = GraphicsDevice::Create(kWidth, kHeight, false, "showcase");
        device = std::move(created.device);
    }
    static void TearDownTestSuite() { keptDevice = device.release(); }

    std::string root = Resources::Root();
    std::filesystem::path save =
        std::filesystem::temp_directory_path() / ("varrolin-showcase-" + std::to_string(::getpid()));
    std::unique_ptr<LocalPhoneServices> phone;
    std::unique_ptr<EngineRuntime> engine;
    HostFrame frame;

    void SetUp() override {
        ASSERT_TRUE(device) << "no offscreen ES 3 context";
        Resources::SetRoot(VARROLIN_TEST_FIXTURES "/showcase");
        std::filesystem::create_directories(save);
        phone =
            std::make_unique<LocalPhoneServices>(save.string(), SystemLanguage::Other, LocalPhoneServices::Effects{});
        engine = std::make_unique<EngineRuntime>(MakeMemoryPrefs(), *phone, 7, false);
        engine->EnableDrawing();
        ASSERT_TRUE(engine->Start("Scene/AppLoaddingScene"));
        frame.input.screenSize = {float(kWidth), float(kHeight)};
        frame.picture = {0, 0, kWidth, kHeight};
    }
    void TearDown() override {
        engine.reset();
        phone.reset();
        Resources::SetRoot(root);
        std::filesystem::remove_all(save);
    }
    void Frames(int n, bool draw = false) {
        for (int i = 0; i < n; ++i) {
            frame.draw = draw;
            engine->RunFrame(frame);
            frame.input.touches.clear();
        }
    }
    GameObject& Find(std::string_view path) {
        GameObject* o = engine->world().Find(path);
        EXPECT_TRUE(o) << path;
        return *o;
    }
    /// Pixels within a rect (from the bottom left) whose colour is near c.
    static int Count(const Texture& t, int x0, int y0, int x1, int y1, Color c) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Color p = t.GetPixel(x, t.height() - 1 - y);
                if (std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) < 0.25f) ++n;
            }
        return n;
    }
};

TEST_F(Showcase, EverythingMovesAndTheWholeSceneIsDrawn) {
    const int errors = Log::ErrorCount();
    Frames(2);
    auto& probe = Find("Gate").AddComponent<TriggerProbe>();
    const Quaternion head0 = Find("Toy/Head").transform().localRotation();
    Frames(150);  // 2.5 s: the ball goes through the gate and back
    EXPECT_EQ(Log::ErrorCount(), errors);
    EXPECT_GE(probe.entered, 1) << "the ball passed the trigger";
    EXPECT_NE(Find("Toy/Head").transform().localRotation(), head0) << "the idle clip moves the head";
    EXPECT_GT(Find("Sparks").GetComponent<ParticleSystem>()->ParticleCount(), 10u);
    EXPECT_NEAR(Find("UiRoot/Panel").transform().localScale().x, 1.0f, 1e-3) << "the panel popped in";

    Frames(1, true);
    TexturePtr shot = Renderer::Current()->Capture();
    ASSERT_TRUE(shot);
    shot->SavePng("/tmp/varrolin-showcase.png");
    // The label's brown glyphs on the cream panel, the button's yellow, the green model, the sky.
    EXPECT_GT(Count(*shot, 60, 820, 480, 900, {0.35f, 0.23f, 0.12f}), 500) << "the Chinese title";
    EXPECT_GT(Count(*shot, 170, 740, 370, 800, {1.0f, 0.75f, 0.1f}), 2000) << "the button";
    EXPECT_GT(Count(*shot, 0, 250, kWidth, 600, {0.1f, 0.4f, 0.1f}), 2000) << "the model";
    EXPECT_GT(Count(*shot, 0, 930, kWidth, 960, {0.35f, 0.6f, 0.9f}) +
                  Count(*shot, 0, 930, kWidth, 960, {0.55f, 0.75f, 0.95f}),
              1000)
        << "the sky";
    EXPECT_LE(engine->renderStats()->drawCalls, 40);
}

TEST_F(Showcase, ATouchOnTheButtonPressesIt) {
    Frames(40);
    auto* button = Find("UiRoot/Panel/PlayButton").GetComponent<WidgetButton>();
    ASSERT_TRUE(button);
    const Vector2 centre{kWidth / 2.0f, kHeight - 200.0f};
    frame.input.touches.push_back({0, centre, {0, 0}, TouchPhase::Began});
    Frames(1);
    for (int i = 0; i < 10; ++i) {
        frame.input.touches.push_back({0, centre, {0, 0}, TouchPhase::Stationary});
        Frames(1);
    }
    EXPECT_TRUE(button->pressed());
    frame.input.touches.push_back({0, centre, {0, 0}, TouchPhase::Ended});
    Frames(1);
    EXPECT_FALSE(button->pressed());
}

}  // namespace
}  // namespace Engine
