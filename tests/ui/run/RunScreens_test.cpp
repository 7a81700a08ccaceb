// The run's screens and the hub's menus, built from their shipped templates as the start-up builds them:
// what their buttons post, the relive countdown, the values they show, and a picture of each screen in both
// text banks (written to /tmp for a look) in which no label had to shrink below its smallest size.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "../UiTestWorld.h"
#include "app/GameComponents.h"
#include "data/CharacterData.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/SettingData.h"
#include "data/config/DataBalance.h"
#include "data/localization/LocalizationDataElement.h"
#include "data/record/RecordData.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/widgets/RegisterWidgetComponents.h"
#include "engine/widgets/WidgetButton.h"
#include "engine/widgets/WidgetRenderer.h"
#include "frame/messages/EventArgs.h"
#include "frame/startup/ClassFactory.h"
#include "frame/time/CustomTimeManager.h"
#include "run/states/RunStateManager.h"
#include "services/ads/AdManager.h"
#include "ui/labels/LabelComponents.h"
#include "ui/labels/UiLabel.h"
#include "ui/layout/AutoOffset.h"
#include "ui/menus/MenuUiLayers.h"
#include "ui/run/GameUiLayer.h"
#include "ui/run/RunPopUiLayers.h"
#include "ui/run/ScoreUiLayer.h"

namespace CustomGame {
namespace {

// Every fixture in this file calls this against the one global registry. The Contains checks keep
// the engine's sets from being registered a second time, while the game's set is registered on
// each call.
void RegisterComponents() {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Global();
    if (!registry.Contains("Canvas")) Engine::RegisterWidgetComponents(registry);
    if (!registry.Contains("Animator")) Engine::RegisterAnimationComponents(registry);
    RegisterGameComponents(registry);
}

// Counts every message it is bound to, but takes a state only from button clicks; other arguments
// leave it alone. The start value -100 differs from the -1 and from the states listed in the
// button table, so a missing click is not mistaken for one.
struct Heard {
    int count = 0;
    int state = -100;
    void OnMessage(void*, RecyclableEventArgs* args) {
        ++count;
        if (auto* click = dynamic_cast<ButtonClickEventArgs*>(args)) state = click->State;
    }
};

/// An advertising service with an answer always ready.
struct ReadyAds : AdService {
    // One switch answers both availability questions, so a test can change what a screen offers
    // just by setting it before the screen is shown. The play calls do nothing, so no
    // advertisement ever ends or pays out.
    bool ready = true;
    bool HasCacheAd() override { return ready; }
    bool HasCacheAd(AdPoint) override { return ready; }
    void WatchAd(int) override {}
    void PlayHZIncentivizedAd() override {}
};

// This list drives both the building of the fixture and the picture test. A screen added here must
// have a template at the path TemplateOf gives, and it is then opened, measured and photographed
// with the others.
constexpr UiLayerType kScreens[] = {UiLayerType::GameLayer,
                                    UiLayerType::SettingLayer,
                                    UiLayerType::PopularityLayer,
                                    UiLayerType::MissionLayer,
                                    UiLayerType::PauseLayer,
                                    UiLayerType::ReliveLayer,
                                    UiLayerType::ScoreLayer,
                                    UiLayerType::DoubleupLayer,
                                    UiLayerType::OpenBoxLayer,
                                    UiLayerType::SharePauseLayer,
                                    UiLayerType::FirstScoreLayer,
                                    UiLayerType::FreeReliveLayer,
                                    UiLayerType::StartShowMissionLayer};

// Turns a type into its template path through the name of the enumerator: SettingLayer gives
// Prefab/Ui/Menu/SettingLayer and PauseLayer gives Prefab/Ui/Run/PauseLayer. A menu type left out
// of the test below would be looked up in the Run folder.
std::string TemplateOf(UiLayerType type) {
    const std::string name(EnumName(type));
    const bool menu =
        type == UiLayerType::SettingLayer || type == UiLayerType::PopularityLayer || type == UiLayerType::MissionLayer;
    return std::string("Prefab/Ui/") + (menu ? "Menu/" : "Run/") + name;
}

/// Every screen built from its template under the canvas, with the player's data and the run's states, as
/// the start-up builds them.
struct Screens {
    // The order matters: components first, then the player's data, then the run's states, then the
    // templates and the layer list, and FirstInit last, when everything the layers may read
    // exists.
    explicit Screens(int bankEntry = 1) : w(bankEntry) {
        RegisterComponents();
        w.loop.AddSystem(Engine::FramePhase::Animate, animation);
        w.StartData();
        StateManager::Instance().RunState = std::make_unique<RunStateManager>();
        // The rating offer is built though the shipped game never makes it (the flag starts set).
        DataManager::Instance().GameData()->HasScoreGame = false;
        // The manager is given the address of a member, so the destructor has to take it back. The
        // service starts as not ready, and each test turns it on when it needs an offer.
        AdManager::SetService(&ads);
        ads.ready = false;
        background = Engine::Instantiate("Prefab/Ui/PopBgLayer", w.root);
        // Layers are appended to the list rather than replacing it, so entries the world may
        // already hold stay.
        w.ui->Config.LayerList.push_back({"Bg", UiLayerType::PopBgLayer, background, false});
        for (UiLayerType type : kScreens) {
            Engine::GameObject* o = Engine::Instantiate(TemplateOf(type), w.root);
            objects[type] = o;
            // The last field is true for every screen except the game layer. The background above
            // is also added with false.
            w.ui->Config.LayerList.push_back({"", type, o, type != UiLayerType::GameLayer});
        }
        w.Frame();
        w.ui->FirstInit();
        w.ui->HideLayer(UiLayerType::AppLoadingLayer);
        w.Frame();
        // This listener lives as long as the fixture and its count adds up over the whole test. A
        // test that needs a fresh count has to reset it.
        NotificationCenter::GetInstance().AddEventHandler(MessageType::GameReliveSkip,
                                                          EventHandler::Bind<&Heard::OnMessage>(&skip));
    }
    // The body runs before any member is destroyed, so the service is unset while the ads object
    // still exists and the run's states go before the world. The next fixture then starts without
    // either.
    ~Screens() {
        AdManager::SetService(nullptr);
        StateManager::Instance().RunState.reset();
    }

    template <typename T>
    T& Layer(UiLayerType type) {
        // The cast is dereferenced unchecked, so the type asked for must be the real class of that
        // layer.
        return *dynamic_cast<T*>(w.ui->GetLayer(type));
    }
    RecordData& Records() { return *DataManager::Instance().RecordData(); }
    // Valid only while the fixture lives, since the constructor makes the states and the
    // destructor drops them.
    RunStateManager& Run() { return *StateManager::Instance().RunState; }

    /// The canvas centre of an object.
    Engine::Vector2 At(Engine::GameObject& o) {
        // The centre of the rectangle is converted rather than the object's position, so the
        // result is right for any pivot or anchor. Taps rely on this to land in the middle of a
        // button.
        auto* rt = o.GetComponent<Engine::RectTransform>();
        return rt->LocalToCanvas(rt->rect().center());
    }
    void TapObject(Engine::GameObject& o) { w.Tap(At(o)); }
    Testing::UiWorld w;
    Engine::AnimationSystem animation;
    ReadyAds ads;
    Engine::GameObject* background = nullptr;
    // Holds the screens of kScreens only; the background is kept apart in its own member.
    std::map<UiLayerType, Engine::GameObject*> objects;
    Heard skip;
};

// The handler is bound to the listener's address, so the count read later is that of the caller's
// own object.
void Listen(MessageType message, Heard& heard) {
    NotificationCenter::GetInstance().AddEventHandler(message, EventHandler::Bind<&Heard::OnMessage>(&heard));
}

/// Draws the canvas, saves it and answers how many distinct colours a coarse grid of the picture holds.
int Shoot(Testing::UiWorld& w, Engine::GraphicsDevice& device, const std::string& path) {
    // A local renderer draws the world's widgets into the current target, so the GL context must
    // be ready. Besides the picture, the draw brings the fitted label sizes up to date, which is
    // why callers measure labels after it.
    Engine::WidgetRenderer renderer(w.widgets);
    glViewport(0, 0, 540, 960);
    // A plain green stands in for the scene behind the screens. It counts as one colour itself:
    // 0.25, 0.55 and 0.45 become the steps 3, 8 and 6, so an empty picture answers 1.
    glClearColor(0.25f, 0.55f, 0.45f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer.Draw();
    const Engine::Texture shot = *device.ReadPixels();
    shot.SavePng(path);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < shot.height(); y += 24)
        for (int x = 0; x < shot.width(); x += 24) {
            const Engine::Color p = shot.GetPixel(x, y);
            // Sixteen steps per channel, packed side by side into one number, keep small shading
            // differences from raising the count. A 540 by 960 picture is sampled at 23 by 40
            // points, 920 in all.
            colours.insert(std::uint32_t(p.r * 15) << 8 | std::uint32_t(p.g * 15) << 4 | std::uint32_t(p.b * 15));
        }
    return static_cast<int>(colours.size());
}

/// Labels on screen whose text only fits at the smallest size allowed (or not at all).
std::vector<std::string> CrampedLabels(Engine::GameObject& root) {
    std::vector<Engine::WidgetLabel*> labels;
    root.GetComponentsInChildren(labels);
    std::vector<std::string> cramped;
    // A label that sits exactly at its minimum is listed too, because from there it cannot be told
    // whether the text fits. With a minimum of 20, a final size of 20 is cramped and 21 is not.
    // Empty labels are skipped. The path and the text are returned so that a failure names the
    // label.
    for (Engine::WidgetLabel* label : labels)
        if (!label->text().empty() && label->finalFontSize() <= label->minFontSize)
            cramped.push_back(label->gameObject().Path() + " \"" + std::string(label->text()) + "\"");
    return cramped;
}

TEST(RunScreens, EveryScreenOpensWithoutErrorsFitsBothBanksAndIsPhotographed) {
    std::string error;
    Engine::GraphicsDevice* device = Testing::ScreenDevice(error);
    ASSERT_TRUE(device) << error;
    for (int entry : {1, 0}) {
        // Taken before the fixture is built, so errors from the templates and from FirstInit count
        // as well as those from showing the screens.
        const int errors = Engine::Log::ErrorCount();
        Screens s(entry);
        // A run with something to show: coins to pay a relive, a caught dinosaur, two found ones.
        s.Records().SetGlobalCoinNum(5000);
        // The two distances differ so that the current run and the best one can be told apart in
        // the pictures.
        s.Records().SetValue(RecordDataType::CurDistance, 1234);
        s.Records().SetValue(RecordDataType::SingleMostDistance, 2345);
        s.Run().Game->LastNewCharacterId = 50;
        s.Run().Character->SaveCharacter(50);
        s.Run().Character->SaveCharacter(120);
        // The head-up display shows its distance and gauge only in play, so the state is set
        // before the screens are opened.
        s.Run().Game->State = RunGameStateType::Play;
        s.ads.ready = true;
        const std::string bank = entry == 1 ? "zh" : "en";
        for (UiLayerType type : kScreens) {
            s.w.ui->ShowLayer(type);
            if (type == UiLayerType::GameLayer) {
                // Set after the layer is shown and before time passes, so the display takes up the
                // ready charge and the short distance during the next 0.6 seconds.
                s.Run().Ability->CurAbilityCollectState = AbilityCollectState::Ready;
                s.Records().SetValue(RecordDataType::CurDistance, 30);
            }
            s.w.Seconds(0.6f);
            // Put back before the picture but with no frame in between, so the game screen is
            // drawn as it stood at 30 while the screens after it find 1234 again.
            if (type == UiLayerType::GameLayer) s.Records().SetValue(RecordDataType::CurDistance, 1234);
            EXPECT_TRUE(s.w.ui->GetLayer(type)->IsShow()) << EnumName(type);
            const std::string name(EnumName(type));
            EXPECT_GT(Shoot(s.w, *device, "/tmp/screen_" + name + "_" + bank + ".png"), 6) << name;
            // Runs after Shoot on purpose, since a label settles its final size when it is drawn.
            // Comparing with an empty list prints the cramped labels when it fails.
            EXPECT_EQ(CrampedLabels(*s.objects[type]), std::vector<std::string>{}) << name << " in " << bank;
            // Each screen is closed and given time to finish before the next one opens, so the
            // pictures do not overlap.
            s.w.ui->HideLayer(type);
            s.w.Seconds(0.5f);
            // The hide animation's end switched the screen off.
            EXPECT_FALSE(s.objects[type]->activeSelf()) << name;
        }
        // The shipped game's relive offer: coins only, no advertisement.
        s.ads.ready = false;
        // The offer picks its variant when it is shown, so the service was made unready first. The
        // 5000 coins set above still have to cover the price, or the offer would not open at all.
        s.w.ui->ShowLayer(UiLayerType::ReliveLayer);
        s.w.Seconds(0.6f);
        EXPECT_GT(Shoot(s.w, *device, "/tmp/screen_ReliveLayer_coins_" + bank + ".png"), 6);
        EXPECT_EQ(CrampedLabels(*s.objects[UiLayerType::ReliveLayer]), std::vector<std::string>{}) << bank;
        s.w.ui->HideLayer(UiLayerType::ReliveLayer);
        s.w.Seconds(0.5f);
        EXPECT_EQ(Engine::Log::ErrorCount(), errors);
    }
}

/// An object's rectangle in canvas units (bottom, top) once the screen is at rest.
std::pair<float, float> Span(Engine::GameObject& o) {
    // Both corners go through the same conversion, so spans of objects with different parents and
    // pivots can be compared directly. The first value is the lower edge and the second the upper
    // one; the gap between two stacked objects is the bottom of the upper minus the top of the
    // lower.
    auto* rt = o.GetComponent<Engine::RectTransform>();
    const Engine::WidgetRect r = rt->rect();
    return {rt->LocalToCanvas(r.min).y, rt->LocalToCanvas(r.max).y};
}

TEST(RunScreens, TheTutorialsPauseClosesUpWithoutItsSoundRowsAndTheRunsGetsThemBack) {
    std::string error;
    Engine::GraphicsDevice* device = Testing::ScreenDevice(error);
    ASSERT_TRUE(device) << error;
    for (int entry : {1, 0}) {
        Screens s(entry);
        Engine::GameObject& pause = *s.objects[UiLayerType::PauseLayer];
        // The scene is set before the layer is shown because the panel arranges itself for the
        // scene at that moment. The 0.6 seconds let the opening animation finish, so that Span
        // measures places at rest.
        auto show = [&](SceneType scene) {
            StateManager::Instance().CurSceneType = scene;
            s.w.ui->ShowLayer(UiLayerType::PauseLayer);
            s.w.Seconds(0.6f);
        };
        // The wait is needed: showing a screen that is still shown changes nothing, so the next
        // show must find this one fully closed.
        auto hide = [&] {
            s.w.ui->HideLayer(UiLayerType::PauseLayer);
            s.w.Seconds(0.5f);
        };
        // The run's layout is measured first and serves as the reference for both the tutorial's
        // layout and the later return.
        show(SceneType::RunScene);
        const auto runWindow = Span(*pause.Find("Window"));
        const auto runResume = Span(*pause.Find("ResumeButton"));
        const auto runQuit = Span(*pause.Find("QuitButton"));
        hide();
        show(SceneType::TutorialScene);
        const std::string bank = entry == 1 ? "zh" : "en";
        Shoot(s.w, *device, "/tmp/screen_PauseLayer_tutorial_" + bank + ".png");
        // Asked through the hierarchy, so the rows may be switched off themselves or through a
        // parent.
        EXPECT_FALSE(pause.Find("SoundButton")->activeInHierarchy());
        EXPECT_FALSE(pause.Find("MusicLabel")->activeInHierarchy());
        // No hole where the rows were: the resume button follows the steering choice as closely as the rows
        // follow each other, and the window ends as far below the last button as in the run.
        const auto steering = Span(*pause.Find("HandleSwitch"));
        const auto resume = Span(*pause.Find("ResumeButton"));
        const auto quit = Span(*pause.Find("QuitButton"));
        const auto window = Span(*pause.Find("Window"));
        // The gap between the steering choice and the resume button has to lie between 40 and 120
        // units. With the choice ending at 100 and the button's top at 20, the gap is 80 and
        // passes.
        EXPECT_LT(steering.first - resume.second, 120) << bank;
        EXPECT_GT(steering.first - resume.second, 40) << bank;
        // Compares the margin under the last button with that of the run, allowing one unit for
        // rounding.
        EXPECT_NEAR(quit.first - window.first, runQuit.first - runWindow.first, 1) << bank;
        // The window must really shrink, by more than 200 units, and not merely move along with
        // the buttons.
        EXPECT_LT(window.second - window.first, runWindow.second - runWindow.first - 200) << bank;
        EXPECT_EQ(CrampedLabels(pause), std::vector<std::string>{}) << bank;
        hide();
        // Back in a run, the whole panel returns where it was.
        show(SceneType::RunScene);
        EXPECT_TRUE(pause.Find("SoundButton")->activeInHierarchy());
        // Compared exactly, without a tolerance: if the moves made for the tutorial were added up
        // instead of being undone, the panel would come back shifted.
        EXPECT_EQ(Span(*pause.Find("ResumeButton")), runResume);
        EXPECT_EQ(Span(*pause.Find("Window")), runWindow);
        hide();
    }
}

TEST(RunScreens, EveryTutorialHintFitsTheHintLineInBothBanks) {
    std::string error;
    Engine::GraphicsDevice* device = Testing::ScreenDevice(error);
    ASSERT_TRUE(device) << error;
    for (int entry : {1, 0}) {
        Screens s(entry);
        s.w.ui->ShowLayer(UiLayerType::GameLayer);
        s.w.Frame();
        // The text is put straight into the hint line's label, so every hint can be tried without
        // bringing the run into the situation that calls for it.
        Engine::GameObject& line = *s.objects[UiLayerType::GameLayer]->Find("MessagePanel/Label");
        auto* label = line.GetComponent<Engine::WidgetLabel>();
        // Goes through eleven hints, 0 to 10. A hint added to the banks beyond that needs a higher
        // bound here to be measured.
        for (int hint = 0; hint <= 10; ++hint) {
            label->SetText(CurTextBank().GetTutorialMessage(hint));
            s.w.Frame();
            Engine::WidgetRenderer(s.w.widgets).Draw();  // the label fits its text when drawn
            // Strictly greater, as in CrampedLabels: a label that ends exactly at its minimum may
            // be holding a text that does not fit.
            EXPECT_GT(label->finalFontSize(), label->minFontSize) << "hint " << hint << " in bank " << entry;
        }
    }
}

TEST(RunScreens, ButtonsPostTheirMessagesWithTheirStates) {
    Screens s;
    // One row is a button, found by its path under the layer's object, and the message a tap on it
    // must post. A state of -1 means that the state is not compared.
    struct Case {
        UiLayerType layer;
        const char* path;
        MessageType message;
        int state;
    };
    // The ad buttons carry the ad point they ask for, and the change button of a mission carries
    // the index of its item, here 2. For these rows the state is checked as well as the message.
    const Case cases[] = {
        {UiLayerType::PauseLayer, "ResumeButton", MessageType::GameResume, -1},
        {UiLayerType::PauseLayer, "QuitButton", MessageType::ToEduGame, -1},
        {UiLayerType::PauseLayer, "SoundButton", MessageType::SoundSwitch, -1},
        {UiLayerType::ReliveLayer, "ReliveSkipButton", MessageType::GameReliveSkip, -1},
        {UiLayerType::ReliveLayer, "CoinMore/AdReliveButton", MessageType::GameAdRelive, -1},
        {UiLayerType::ReliveLayer, "CoinMore/CoinReliveButton", MessageType::GameCoinRelive, -1},
        {UiLayerType::DoubleupLayer, "WatchAdButton", MessageType::WatchAd, int(AdPoint::Doubleup)},
        {UiLayerType::DoubleupLayer, "WatchAdSkipButton", MessageType::WatchScoreTwiceCoinAdFail, -1},
        {UiLayerType::OpenBoxLayer, "WatchAdButton", MessageType::WatchAd, int(AdPoint::SpecialBox)},
        {UiLayerType::OpenBoxLayer, "OpenSpecialBoxSkipButton", MessageType::WatchSpecialBoxAdFail, -1},
        {UiLayerType::SharePauseLayer, "Panel/SharePauseClosedButton", MessageType::GameHidePauseLayer, -1},
        {UiLayerType::SharePauseLayer, "Panel/ShareCharacterButton", MessageType::ShareCharacter, -1},
        {UiLayerType::FirstScoreLayer, "BackHomeButton", MessageType::ToEduGame, -1},
        {UiLayerType::FreeReliveLayer, "FreeReliveButton", MessageType::FreeRelive, -1},
        {UiLayerType::FreeReliveLayer, "SkipTutorialButton", MessageType::SkipTutorial, -1},
        {UiLayerType::StartShowMissionLayer, "BackGameButton", MessageType::RealStartGame, -1},
        {UiLayerType::ScoreLayer, "ReplayButton", MessageType::GameRestart, -1},
        {UiLayerType::ScoreLayer, "BackHomeButton", MessageType::ToEduGame, -1},
        {UiLayerType::ScoreLayer, "ShareButton", MessageType::ShareGame, -1},
        {UiLayerType::ScoreLayer, "ScoreGamePanel/ScoreGameButton", MessageType::ScoreGame, -1},
        {UiLayerType::SettingLayer, "SettingCloseButton", MessageType::HideSetting, -1},
        {UiLayerType::SettingLayer, "MusicButton", MessageType::MusicSwitch, -1},
        {UiLayerType::SettingLayer, "QualityButton", MessageType::QualitySwitch, -1},
        {UiLayerType::SettingLayer, "LanguageButton", MessageType::LanguageSwitch, -1},
        {UiLayerType::PopularityLayer, "PopularityCloseButton", MessageType::HidePopularity, -1},
        {UiLayerType::MissionLayer, "MissionCloseButton", MessageType::HideMission, -1},
        {UiLayerType::MissionLayer, "MissionPanel/MissionItem2/MissionChangeButton", MessageType::ChangeMission, 2},
        {UiLayerType::GameLayer, "PauseButton", MessageType::GamePause, -1},
    };
    // Coins and a ready advertisement together open the relive offer in its CoinMore form, which
    // is where the table looks for the two relive buttons. The mission change button also needs
    // the coins to be enabled.
    s.Records().SetGlobalCoinNum(5000);
    s.ads.ready = true;
    for (const Case& c : cases) {
        Heard heard;
        Listen(c.message, heard);
        s.w.ui->ShowLayer(c.layer);
        // The tap goes to a place on the canvas, so the opening animation has to be over before
        // the button's centre is taken.
        s.w.Seconds(0.4f);
        Engine::GameObject* button = s.objects[c.layer]->Find(c.path);
        ASSERT_NE(button, nullptr) << c.path;
        // A real tap at the button's centre rather than a direct call, so a button that is
        // covered, disabled or off the screen fails the row.
        s.TapObject(*button);
        s.w.Frame();
        // At least one and not exactly one, because a message may also be repeated by the screen
        // itself, as the relive offer does with its skip.
        EXPECT_GE(heard.count, 1) << EnumName(c.layer) << "/" << c.path;
        if (c.state >= 0) {
            EXPECT_EQ(heard.state, c.state) << c.path;
        }
        // The screen is closed before the next row, so that it does not lie over the next button
        // and take its tap.
        s.w.ui->HideLayer(c.layer);
        s.w.Seconds(0.4f);
    }
    // The steering choice posts its sensitivity; the current one cannot be chosen again.
    s.w.ui->ShowLayer(UiLayerType::PauseLayer);
    s.w.Seconds(0.4f);
    // The steering choices are found by child order, so this index and the order of the three
    // children in the template must match the handle types 0 to 2.
    Engine::GameObject& handles = *s.objects[UiLayerType::PauseLayer]->child(4);
    const int current = int(DataManager::Instance().SettingData()->HandleType());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(handles.child(std::size_t(i))->GetComponent<Engine::WidgetButton>()->isEnabled(), i != current);
    Heard handle;
    Listen(MessageType::HandleSwitch, handle);
    // Takes the next choice and wraps around, so it is never the current, disabled one: from 2 it
    // goes to 0.
    const int other = (current + 1) % 3;
    s.TapObject(*handles.child(std::size_t(other)));
    s.w.Frame();
    // Exactly one message per tap, and its state is the index of the tapped choice.
    EXPECT_EQ(handle.count, 1);
    EXPECT_EQ(handle.state, other);
}

TEST(RunScreens, ShowingAShownScreenAgainChangesNothing) {
    Screens s;
    Engine::GameObject& box = *s.objects[UiLayerType::OpenBoxLayer];
    // Reads the two amounts from the screen itself, by child order, as copies that later redraws
    // cannot change.
    auto amounts = [&] {
        return std::pair{std::string(box.child(4)->child(0)->GetComponent<Engine::WidgetLabel>()->text()),
                         std::string(box.child(5)->child(0)->GetComponent<Engine::WidgetLabel>()->text())};
    };
    s.w.ui->ShowLayer(UiLayerType::OpenBoxLayer);
    s.w.Frame();
    const auto first = amounts();
    // Ties the first label to the amount the balance data remembers, so the comparison below
    // starts from a known value and not from an empty text.
    EXPECT_EQ(first.first, "+" + std::to_string(DataBalance::Instance().GetLastSpecialBoxItem(1)));
    // If showing the screen again picked new amounts, one repeat could match by chance; twenty in
    // a row hardly could.
    for (int i = 0; i < 20; ++i) {
        s.w.ui->ShowLayer(UiLayerType::OpenBoxLayer);
        s.w.Frame();
        EXPECT_EQ(amounts(), first);
    }
}

TEST(RunScreens, TheReliveOfferCountsDownOnRealTimeAndOffersWhatTheBalanceAndAdsAllow) {
    Screens s;
    auto& relive = s.Layer<ReliveLayer>(UiLayerType::ReliveLayer);
    Engine::GameObject& o = *s.objects[UiLayerType::ReliveLayer];
    const int price = DataBalance::Instance().RelivePrice();
    // A row gives the state of the advertisement, the coin balance and the one variant that must
    // be active.
    struct Case {
        bool ad;
        int coins;
        const char* shown;
    };
    // The rows sit on the edge of the price: a balance equal to the price still pays, one coin
    // less does not. With an advertisement that decides between CoinMore and CoinLess; without
    // one, enough coins give NoAd.
    for (const Case& c :
         {Case{true, price, "CoinMore"}, Case{true, price - 1, "CoinLess"}, Case{false, price, "NoAd"}}) {
        s.ads.ready = c.ad;
        s.Records().SetGlobalCoinNum(c.coins);
        s.w.ui->ShowLayer(UiLayerType::ReliveLayer);
        s.w.Frame();
        for (const char* variant : {"CoinMore", "CoinLess", "NoAd"})
            EXPECT_EQ(o.Find(variant)->activeSelf(), std::string(variant) == c.shown) << c.shown << " " << variant;
        // Each offer is closed long before its five seconds are out, which is why no skip may have
        // been heard after the three rows.
        s.w.ui->HideLayer(UiLayerType::ReliveLayer);
        s.w.Seconds(0.5f);
    }
    EXPECT_EQ(s.skip.count, 0);
    // Closing the offer also clears its countdown, so the next one starts afresh.
    EXPECT_EQ(relive.Countdown(), 0);

    // Neither: the offer never opens and the run goes straight on.
    s.ads.ready = false;
    // One coin short and no advertisement: nothing can be offered. The checks right after the show
    // run before any frame, so the layer must refuse to open at once, while the skip may take
    // until the next frame to arrive.
    s.Records().SetGlobalCoinNum(price - 1);
    s.w.ui->ShowLayer(UiLayerType::ReliveLayer);
    EXPECT_FALSE(relive.IsShow());
    EXPECT_FALSE(o.activeSelf());
    s.w.Frame();
    EXPECT_EQ(s.skip.count, 1);

    // A slowed game does not slow the countdown: 5, 4, ... 1, then the skip once the five seconds are out.
    s.Records().SetGlobalCoinNum(price);
    // The skip from the refused offer is already counted, so the count goes back to 0. The
    // listener keeps its address and stays registered.
    s.skip = {};
    // At a tenth of the speed, 303 frames would be only about half a second of game time. A
    // countdown on that clock would still read 5 when the loop ends.
    CustomTimeManager::SetFpsRate(0.1f);
    s.w.ui->ShowLayer(UiLayerType::ReliveLayer);
    auto* countdown = o.Find("CountdownLabel")->GetComponent<Engine::WidgetLabel>();
    std::vector<std::string> seen;
    // Five seconds at 60 frames each make 300, and three more leave room for the frame on which
    // the skip arrives. The loop ends as soon as one is heard.
    for (int frame = 0; frame < 60 * 5 + 3 && s.skip.count == 0; ++frame) {
        s.w.Frame();
        // Only changes are noted, so some 300 frames reduce to one entry per shown number, and a
        // number that was skipped or came back would be seen.
        if (seen.empty() || seen.back() != countdown->text()) seen.emplace_back(countdown->text());
    }
    // The rate is static and outlives the fixture, so it goes back to 1 before the results are
    // compared.
    CustomTimeManager::SetFpsRate(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_EQ(s.skip.count, 1);
    // It repeats until the controller closes the offer.
    s.w.Frame();
    // With the offer still open, one more frame brings one more skip.
    EXPECT_EQ(s.skip.count, 2);
    s.w.ui->HideLayer(UiLayerType::ReliveLayer);
    s.w.Frames(3);
    // Once the layer is hidden, three further frames add nothing: hiding is what stops the
    // repeats.
    EXPECT_EQ(s.skip.count, 2);
}

TEST(RunScreens, TheScorePanelGrowsWithTheMissionsListedAndShowsTheFoundDinosaurs) {
    Screens s;
    auto& score = s.Layer<ScoreUiLayer>(UiLayerType::ScoreLayer);
    Engine::GameObject& o = *s.objects[UiLayerType::ScoreLayer];
    MissionData& missions = *DataManager::Instance().MissionData();
    // The expected sizes are worked out from these two numbers, so the test follows the mission
    // data instead of fixing a count. At least one mission must be listed, or the panel would have
    // nothing to grow by.
    const int listed = missions.GetShowMissionNumber();
    const int completed = missions.GetScoreMissionNumber();
    ASSERT_GT(listed, 0);
    // The places are recorded before the first show, since showing the layer is what moves these
    // objects.
    std::vector<std::pair<AutoOffset*, Engine::Vector2>> before;
    std::vector<AutoOffset*> offsets;
    o.GetComponentsInChildren(offsets, true);
    for (AutoOffset* offset : offsets)
        before.emplace_back(offset, offset->gameObject().GetComponent<Engine::RectTransform>()->anchoredPosition);
    // The same steps run twice, and the variable only counts the passes. The second pass would
    // fail if anything from the first were left behind.
    for (int SixFound = 0; SixFound < 2; ++SixFound) {
        // Six are saved but the panel has five slots, so the last one, 160, must not appear below.
        for (int id : {50, 120, 130, 140, 150, 160}) s.Run().Character->SaveCharacter(id);
        s.w.ui->ShowLayer(UiLayerType::ScoreLayer);
        s.w.Seconds(0.5f);
        // Each listed mission adds 140 units to a base of 642; three of them give 1062.
        EXPECT_EQ(score.PanelHeight(), float(listed) * 140 + 642);
        for (auto& [offset, place] : before) {
            const Engine::Vector2 now = offset->gameObject().GetComponent<Engine::RectTransform>()->anchoredPosition;
            float shift = 0;
            // Group 0 moves by half of the panel's growth, 70 for each listed mission: three give
            // 210.
            if (offset->GroupId == 0) shift = float(listed) * 70;
            // Group 1 moves further by 140 for every completed mission short of three. With three
            // listed and one completed that is 210 plus 280, so 490. Any other group has a shift
            // of 0 and must stay where it was.
            if (offset->GroupId == 1) shift = float(listed) * 70 + float(3 - completed) * 140;
            // An offset that subtracts goes the same distance the other way.
            if (!offset->IsAdd) shift = -shift;
            // Shown twice: the offset is taken from the first place each time, never added up.
            EXPECT_EQ(now.y, place.y + shift) << offset->gameObject().Path();
        }
        for (int i = 0; i < 5; ++i) {
            // The slots are filled in the order the dinosaurs were saved, starting from the first.
            EXPECT_EQ(score.SaveCharacterPanel().Slot(i).ShownId(),
                      (std::vector{50, 120, 130, 140, 150})[std::size_t(i)]);
            EXPECT_TRUE(o.Find("SaveCharacterPanel")->child(std::size_t(i))->child(1)->activeSelf()) << i;
        }
        // No distance was set in this test, so the label shows 0 followed by the unit of the
        // current bank.
        EXPECT_EQ(o.Find("CurScoreLabel")->GetComponent<Engine::WidgetLabel>()->text(),
                  "0" + CurTextBank().GetStaticLabelText(UiStaticLabelTextType::Meter));
        s.w.ui->HideLayer(UiLayerType::ScoreLayer);
        s.w.Seconds(0.5f);
        // Empties the list of found dinosaurs. Without it the second pass would add to the first,
        // and the silhouettes below would never be shown.
        s.Run().Character->Reset();
    }
    // A run that found none shows five black silhouettes with the "not found yet" text, and no star.
    s.w.ui->ShowLayer(UiLayerType::ScoreLayer);
    s.w.Seconds(0.5f);
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject& slot = *o.Find("SaveCharacterPanel")->child(std::size_t(i));
        // An empty slot reports -1 as its id, while its picture stays and is tinted black.
        EXPECT_EQ(score.SaveCharacterPanel().Slot(i).ShownId(), -1);
        EXPECT_EQ(slot.child(0)->GetComponent<Engine::WidgetSprite>()->color(), (Engine::Color{0, 0, 0, 1}));
        EXPECT_FALSE(slot.child(1)->activeSelf()) << i;
        EXPECT_EQ(slot.child(2)->GetComponent<Engine::WidgetLabel>()->text(),
                  CurTextBank().GetStaticLabelText(UiStaticLabelTextType::CharacterUnlock));
    }
}

TEST(RunScreens, MissionItemsShowTheirFormAndTheChangeButtonFollowsTheBalance) {
    Screens s;
    const int price = DataBalance::Instance().Config.MissionChangePrice;
    auto& layer = s.Layer<MissionUiLayer>(UiLayerType::MissionLayer);
    Engine::GameObject& o = *s.objects[UiLayerType::MissionLayer];
    MissionData& missions = *DataManager::Instance().MissionData();
    // The balance is exactly the price, the smallest amount for which the change buttons must be
    // enabled.
    s.Records().SetGlobalCoinNum(price);
    s.w.ui->ShowLayer(UiLayerType::MissionLayer);
    s.w.Frames(2);
    for (int i = 0; i < layer.Panel().ItemCount(); ++i) {
        // Items are matched by child order: child i of the panel shows the active mission i.
        Engine::GameObject& item = *o.Find("MissionPanel")->child(std::size_t(i));
        const int id = missions.GetActivityMissionElementId(i);
        EXPECT_EQ(layer.Panel().Item(i).MissionId(), id);
        // The life cycle decides which of two labels carries the text; the other one must be off,
        // so exactly one is visible.
        const bool whole = missions.GetMissionElementData(id).LifeCycle == MissionLifeCycle::WholeTime;
        EXPECT_EQ(item.Find("DescribeLabel1")->activeSelf(), whole);
        EXPECT_EQ(item.Find("DescribeLabel2")->activeSelf(), !whole);
        const std::string text(
            item.Find(whole ? "DescribeLabel1" : "DescribeLabel2")->GetComponent<Engine::WidgetLabel>()->text());
        // Looks for the description inside the label's text, since the label may put something
        // around it.
        EXPECT_NE(text.find(missions.GetMissionElementData(id).Describe(CurTextBank())), std::string::npos);
        EXPECT_TRUE(item.Find("MissionChangeButton")->GetComponent<Engine::WidgetButton>()->isEnabled());
        EXPECT_EQ(item.Find("MissionChangeButton")->child(1)->GetComponent<Engine::WidgetLabel>()->text(),
                  std::to_string(price));
    }
    // One coin less than the price, with the layer left open: the buttons must follow the balance
    // within a frame, not only when the screen is shown.
    s.Records().SetGlobalCoinNum(price - 1);
    s.w.Frame();
    for (int i = 0; i < layer.Panel().ItemCount(); ++i)
        EXPECT_FALSE(o.Find("MissionPanel")
                         ->child(std::size_t(i))
                         ->Find("MissionChangeButton")
                         ->GetComponent<Engine::WidgetButton>()
                         ->isEnabled());
}

TEST(RunScreens, ACompletedMissionPaysWhatTheRunsFlagsSay) {
    Screens s;
    MissionData& missions = *DataManager::Instance().MissionData();
    const int id = missions.GetActivityMissionElementId(0);
    // The expected rewards are multiples of this amount, so it must be above zero; otherwise all
    // four rows would expect the same number.
    const int base = missions.GetMissionAchieve(id);
    ASSERT_GT(base, 0);
    // Three flags of the run and the reward they must lead to.
    struct Case {
        bool mustAd, twice, twiceCharacter;
        int reward;
    };
    // Without the first flag nothing is paid, whatever the others say. With it, each of the other
    // two doubles the amount: a base of 50 gives 0, 50, 100 and 200 over the four rows.
    for (const Case& c : {Case{false, true, true, 0}, Case{true, false, false, base}, Case{true, true, false, 2 * base},
                          Case{true, true, true, 4 * base}}) {
        // The item is put together by hand with the two labels the score item fills in, so the
        // rule is tested without the score screen. Each row gets a new one.
        Engine::GameObject& item = s.w.world.CreateObject("Item", s.w.root);
        item.AddComponent<Engine::RectTransform>();
        Engine::GameObject* labels[2];
        for (const char* path : {"MissionDescribeLabel", "MissionAddIconLabel"}) {
            Engine::GameObject& l = s.w.world.CreateObject(path, &item);
            l.AddComponent<Engine::WidgetLabel>();
            auto& dyn = l.AddComponent<AutoCreateDynamicLabel>();
            // The reward label takes an integer behind the AddIcon prefix, which shows as a plus
            // sign; the description label takes a string without one.
            dyn.Config = std::string(path) == "MissionAddIconLabel"
                             ? UiDynamicLabelConfig{{"AddIcon", "Null"}, {UiDynamicLabelTextType::intText}, 16}
                             : UiDynamicLabelConfig{{"Null", "Null"}, {UiDynamicLabelTextType::stringText}, 128};
            // The two names first differ at index 7, A in MissionAddIconLabel and D in
            // MissionDescribeLabel, so the reward label goes to slot 1.
            labels[path[7] == 'A' ? 1 : 0] = &l;
        }
        // The flags are set before Update, which is where the reward is worked out and written to
        // the label.
        s.Run().Game->WatchMustReliveAd = c.mustAd;
        s.Run().Game->TwiceScore = c.twice;
        DataManager::Instance().CharacterData()->GetCharacterElementData(0).Finded = c.twiceCharacter;
        MissionScoreItem scoreItem(item);
        scoreItem.Update(id);
        EXPECT_TRUE(item.activeSelf());
        EXPECT_EQ(labels[1]->GetComponent<Engine::WidgetLabel>()->text(), "+" + std::to_string(c.reward));
        // An id of -1 means no mission for this line, and the item switches itself off.
        scoreItem.Update(-1);
        EXPECT_FALSE(item.activeSelf());
    }
}

// Kept for a service that offers doubled coins after a run; no screen builds it.
TEST(RunScreens, TheDoubleCoinsOfferHidesOnceTakenAndHoldsTheRunsCoinsUntilRedrawn) {
    Screens s;
    Engine::GameObject& offer = s.w.world.CreateObject("TwiceCoin", s.w.root);
    Engine::GameObject& describe = s.w.world.CreateObject("DescribeLabel", &offer);
    auto& text = describe.AddComponent<Engine::WidgetLabel>();
    // The amount is drawn by a dynamic label with the same plus prefix, separate from the panel
    // that shows and hides the offer.
    describe.AddComponent<AutoCreateDynamicLabel>().Config =
        UiDynamicLabelConfig{{"AddIcon", "Null"}, {UiDynamicLabelTextType::intText}, 16};
    ScoreWatchAdTwiceCoin panel(offer);
    s.Records().SetValue(RecordDataType::CurCoinNum, 37);
    // With the coins already doubled there is nothing left to offer, so Update switches the object
    // off. Clearing the flag and updating again brings it back.
    s.Run().Game->TwiceScore = true;
    panel.Update();
    EXPECT_FALSE(offer.activeSelf());
    s.Run().Game->TwiceScore = false;
    const std::string before(text.text());
    panel.Update();
    EXPECT_TRUE(offer.activeSelf());
    EXPECT_EQ(text.text(), before);  // the amount waits for the next redraw
    // Redrawing the label by hand is what finally reads the 37 coins of the run from the record.
    DynamicLabelOf(&describe)->Update();
    EXPECT_EQ(text.text(), "+37");
}

TEST(RunScreens, TheHeadUpDisplayRollsCoinsCountsDistanceAndHintsTheTutorial) {
    Screens s;
    auto& hud = s.Layer<GameUiLayer>(UiLayerType::GameLayer);
    RunStateManager& run = s.Run();
    // The hints belong to the tutorial and are shown only while it is unfinished.
    DataManager::Instance().GameData()->HasFinishTutorial = false;
    CustomTimeManager::SetFpsRate(1);
    // Set before the layer is shown, so the counter starts at 1000 instead of rolling up to it.
    s.Records().SetGlobalCoinNum(1000);
    run.Game->State = RunGameStateType::Play;
    s.w.ui->ShowLayer(UiLayerType::GameLayer);
    EXPECT_EQ(hud.IconPanel().ShownNumber(), 1000);
    // 100 more: 6, then smaller steps of at least 3, landing exactly.
    s.Records().SetGlobalCoinNum(1100);
    // The first frame covers 6 of the 100 coins, so the number rolls instead of jumping.
    s.w.Frame();
    EXPECT_EQ(hud.IconPanel().ShownNumber(), 1006);
    int last = 1006;
    // After the first step 94 coins remain. At 3 or more per frame that takes 32 frames at most,
    // so 40 are enough to arrive and then to show that the number stays.
    for (int i = 0; i < 40; ++i) {
        s.w.Frame();
        const int now = hud.IconPanel().ShownNumber();
        // The step that lands on 1100 is left out of the check, because it may be smaller than 3.
        if (now != 1100) {
            EXPECT_GE(now - last, 3);
        }
        last = now;
    }
    EXPECT_EQ(last, 1100);

    // The distance label reads the record every tenth count, with the unit of the language.
    s.Records().SetValue(RecordDataType::CurDistance, 77);
    // The label does not follow the record on every frame; six frames are enough here to reach its
    // next reading.
    s.w.Frames(6);
    auto* distance = s.objects[UiLayerType::GameLayer]->child(1)->child(1)->GetComponent<Engine::WidgetLabel>();
    EXPECT_EQ(distance->text(), "77米");

    // A situation in the tutorial, and the hint state and message visibility it must give.
    struct Hint {
        int distance;
        RunLevelStateType section;
        AbilityCollectState collect;
        int state;
        bool message;
    };
    using L = RunLevelStateType;
    using A = AbilityCollectState;
    // In the normal section a ready charge gives hint 2, and collecting gives hint 1 at 10 m but
    // none at 60 m. In the rescue section 85 m still gives none and 86 m is the first to do so.
    // The rows run on one display, so each also checks the change from the row before.
    for (const Hint& h :
         {Hint{10, L::Normal, A::Collect, 1, true}, Hint{60, L::Normal, A::Collect, 0, false},
          Hint{60, L::Normal, A::Ready, 2, true}, Hint{85, L::SaveCharacter, A::Ready, 0, false},
          Hint{86, L::SaveCharacter, A::Collect, 1, true}, Hint{86, L::SaveCharacter, A::Ready, 2, true}}) {
        s.Records().SetValue(RecordDataType::CurDistance, h.distance);
        run.Ability->AbilityType = h.section;
        run.Ability->CurAbilityCollectState = h.collect;
        s.w.Frame();
        EXPECT_EQ(hud.HintState(), h.state) << h.distance;
        EXPECT_EQ(hud.MessagePanel().IsShow(), h.message) << h.distance;
    }
    // The hint line names the trapped dinosaur past 85 m, and the tap once the cage can be opened.
    EXPECT_EQ(hud.MessagePanel().CurMessageIndex(), 2);

    // Recording is never offered; the tutorial's end hides the hints.
    EXPECT_FALSE(hud.RecordPanel().IsShow());
    // The flag alone must take the hints away within a frame, although the last row's distance and
    // ready charge still stand.
    DataManager::Instance().GameData()->HasFinishTutorial = true;
    s.w.Frame();
    EXPECT_EQ(hud.HintState(), 0);
    EXPECT_FALSE(hud.MessagePanel().IsShow());

    // The gauge: parked while the charge rests below full, shown while it moves, full or running.
    run.Ability->AbilityType = L::Normal;
    run.Ability->CurAbilityCollectState = A::Collect;
    s.Records().SetValue(RecordDataType::CurCollectSkillElement, 0);
    // A second at rest with nothing collected is long enough for the gauge to leave. It is parked
    // at x 6000, far outside the canvas.
    s.w.Seconds(1);
    EXPECT_FALSE(hud.AbilityPanel().IsVisible());
    EXPECT_EQ(hud.AbilityPanel().GaugePosition().x, 6000);
    run.Ability->CurAbilityCollectState = A::Ready;
    s.w.Frame();
    EXPECT_TRUE(hud.AbilityPanel().IsVisible());
    // One frame after the charge is ready the gauge must be back near the screen; any value below
    // 2000 will do, as the exact place is not the point here.
    EXPECT_LT(hud.AbilityPanel().GaugePosition().x, 2000);
    // The fill moves over time, so it gets two seconds before it must be exactly full with its
    // effect shown.
    s.w.Seconds(2);
    EXPECT_EQ(hud.AbilityPanel().FillAmount(), 1);
    EXPECT_TRUE(hud.AbilityPanel().IsEffectShown());
    // Out of play the distance and the gauge go.
    run.Game->State = RunGameStateType::Pause;
    // One frame after leaving play both panels must be gone, even though the charge is still full.
    s.w.Frame();
    EXPECT_FALSE(hud.MenuPanel().IsShow());
    EXPECT_FALSE(hud.AbilityPanel().IsVisible());
}

}  // namespace
}  // namespace CustomGame
