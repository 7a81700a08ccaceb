/*
 * Sets up the global services that screen tests need and puts them back afterwards. Building a
 * UiWorld redirects preferences and resources, loads the text banks and creates the canvas root,
 * the camera and the UI manager, but does not start the manager: a test fills its Config and calls
 * its FirstInit itself. Player data is optional and comes from StartData. Time passes only through
 * Frame, on which Frames, Seconds and Tap are built. Since the state is process-wide, one UiWorld
 * should exist at a time.
 */
#pragma once
// A world with the widget system, the text bank, the state holder's screen state and a UI manager, driven
// frame by frame on a wall clock the test moves.
#include <memory>
#include <string>

#include "../data/DataTestWorld.h"
#include "data/localization/LocalizationManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetSystem.h"
#include "frame/messages/NotificationCenter.h"
#include "frame/state/StateManager.h"
#include "ui/UiManager.h"
#include "ui/UiStateManager.h"

namespace CustomGame::Testing {

/// One offscreen 540x960 drawing context for the screens' pictures, made on first use and kept for the
/// process; null, with the reason in `error`, where none can be made.
inline Engine::GraphicsDevice* ScreenDevice(std::string& error) {
    // Must be declared before device, whose initialiser writes to it.
    static std::string reason;
    // Runs once per process, so a failure is remembered as well: later calls return null with the
    // same reason and do not try again.
    static Engine::GraphicsDevice* device = [] {
        auto created = Engine::GraphicsDevice::Create(540, 960, false, "screens");
        reason = created.error;
        // Ownership is given up on purpose of the process-long lifetime: no destructor runs for
        // the device at exit.
        return created.device.release();
    }();
    error = reason;
    return device;
}

struct UiWorld {
    // Taken before the constructor body sets the shipped assets root; the destructor restores it.
    std::string oldRoot = Engine::Resources::Root();
    std::unique_ptr<Engine::Prefs> prefs = Engine::MakeMemoryPrefs();
    // Declared before loop, which is built on it, so the loop is also destroyed first.
    Engine::World world;
    Engine::WidgetSystem widgets;
    Engine::FrameLoop loop{world};
    Engine::Vector2 screen{540, 960};
    double wallClock = 1'000'000;  ///< seconds
    Engine::GameObject* root = nullptr;
    LocalizationManager* localization = nullptr;
    UiManager* ui = nullptr;

    explicit UiWorld(int languageEntry = 1) {
        // Clears what an earlier test may have left in the globals. The preferences and the root
        // must be set before localization starts, because the bank paths below are relative to
        // that root.
        Engine::Time::Reset();
        Engine::Prefs::SetCurrent(prefs.get());
        Engine::Resources::SetRoot(ShippedAssetsRoot());
        NotificationCenter::GetInstance().Reset();
        // One widget system serves two phases of the frame, so it is registered twice.
        loop.AddSystem(Engine::FramePhase::Input, widgets);
        loop.AddSystem(Engine::FramePhase::Animate, widgets);
        Engine::GameObject& app = world.CreateObject("App");
        LocalizationConfig config;
        config.TextBankPathArray = {"Localization/English Text Bank", "Localization/Chinese Text Bank"};
        // Entry 0 puts the Chinese bank first in the array; other values leave the English bank
        // first.
        if (languageEntry == 0) std::swap(config.TextBankPathArray[0], config.TextBankPathArray[1]);
        localization = &app.AddComponent<LocalizationManager>(config);
        localization->FirstInit();
        app.AddComponent<StateManager>().UiState = std::make_unique<UiStateManager>();
        root = &world.CreateObject("UiRoot");
        root->AddComponent<Engine::RectTransform>();
        root->AddComponent<Engine::Canvas>();
        Engine::GameObject& camera = world.CreateObject("UICamera");
        camera.SetTag("UICamera");
        ui = &world.CreateObject("UiManager").AddComponent<UiManager>();
        Engine::Input::BeginFrame({{}, false, screen});
        // Gives the canvas a first layout at 540 x 960 before any frame has run.
        widgets.Layout(screen);
    }
    ~UiWorld() {
        // True only if the test started the data. The object is looked up through Instance(), so
        // it has to be destroyed before the instance is released; the singletons then start anew
        // in the next test.
        if (DataManager::HasInstance()) {
            world.Destroy(&DataManager::Instance().gameObject());
            DataManager::ReleaseInstance();
            DataBalance::ReleaseInstance();
            GameGlobalConfig::ReleaseInstance();
        }
        NotificationCenter::GetInstance().Reset();
        // The store belongs to this object and is freed after this body, so the global pointer
        // must be cleared first.
        Engine::Prefs::SetCurrent(nullptr);
        Engine::Resources::SetRoot(oldRoot);
        Engine::Time::Reset();
    }

    /// The player's data, built as the start-up does, from a fresh store.
    DataManager& StartData() {
        DataManager& manager = world.CreateObject("DataManager").AddComponent<DataManager>();
        manager.Config.ConfigArray = ShippedConfigArray();
        manager.FirstInitStart();
        // One stage per call until it reports true; FirstInitStart must come before the loop and
        // FirstInitEnd after it.
        while (!manager.FirstInitData()) {
        }
        manager.FirstInitEnd();
        return manager;
    }

    /// A layer's root under the canvas, stretched over it.
    Engine::GameObject& LayerObject(const std::string& name, bool active) {
        Engine::GameObject& o = world.CreateObject(name, root);
        o.AddComponent<Engine::RectTransform>().Stretch();
        o.SetActive(active);
        return o;
    }
    void Frame(float dt = 1.0f / 60, std::vector<Engine::Touch> touches = {}) {
        // The wall clock moves by the same dt as the frame, so the two cannot drift apart.
        wallClock += dt;
        loop.RunFrame(dt, wallClock, {std::move(touches), false, screen}, false);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(float s) {
        // Rounds to the nearest whole frame, so a product just under an integer loses none: 0.3 s
        // gives 18.5, cut to 18 frames.
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) Frame();
    }
    void Tap(Engine::Vector2 canvasPoint) {
        // Canvas points have their origin at the screen's centre and are two units to the pixel:
        // {-300, 0} becomes {-150 + 270, 0 + 480} = {120, 480}.
        const Engine::Vector2 pixel = canvasPoint * 0.5f + screen * 0.5f;
        // Press and release take a frame each, with the same finger id and position, so a tap
        // advances time by two frames.
        Frame(1.0f / 60, {Engine::Touch{0, pixel, {0, 0}, Engine::TouchPhase::Began}});
        Frame(1.0f / 60, {Engine::Touch{0, pixel, {0, 0}, Engine::TouchPhase::Ended}});
    }
};

}  // namespace CustomGame::Testing
