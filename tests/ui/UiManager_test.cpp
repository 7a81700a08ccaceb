#include "ui/UiManager.h"

#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/core/Log.h"
#include "engine/widgets/WidgetLabel.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/UiEventController.h"
#include "ui/UiSubLayer.h"
#include "ui/labels/UiLabel.h"
#include "ui/loading/LoadingUiLayer.h"

namespace CustomGame {
namespace {

using Testing::UiWorld;

/// A screen that follows the tweened convention: on and forward to show, reverse to hide.
class TweenedLayer : public UiLayer {
public:
    explicit TweenedLayer(const UiLayerConfig& config)
        : UiLayer(config), m_tween(m_gameObject->GetComponent<Engine::WidgetTweenScale>()) {}
    void Show() override {
        if (m_show) return;
        m_show = true;
        m_gameObject->SetActive(true);
        m_tween->PlayForward(0);
    }
    void Hide() override {
        if (!m_show) return;
        m_show = false;
        m_tween->PlayReverse(0);
    }

private:
    Engine::WidgetTweenScale* m_tween;
};

struct UiManagerTest : ::testing::Test {
    UiWorld w;

    UiLayerConfig Entry(UiLayerType type, Engine::GameObject& object, bool pop = false) {
        return {std::string(EnumName(type)), type, &object, pop};
    }
    /// A tweened layer of the given type with a 0.3 s pop-in and its hide-end controller.
    Engine::GameObject& TweenedObject(const std::string& name, UiLayerType type) {
        Engine::GameObject& o = w.LayerObject(name, false);
        auto& tween = o.AddComponent<Engine::WidgetTweenScale>();
        tween.from = {0.5f, 0.5f, 1};
        tween.to = {1, 1, 1};
        tween.duration = 0.3f;
        o.AddComponent<LayerEventController>().LayerType = type;
        return o;
    }
};

TEST_F(UiManagerTest, StagedBuildTakesOneCallPerEntryAndOneMoreThenShowsTheStartUpScreen) {
    Engine::GameObject& appLoading = w.LayerObject("AppLoading", true);
    Engine::GameObject& loading = w.LayerObject("Loading", false);
    Engine::GameObject& popBg = w.LayerObject("PopBg", true);
    Engine::GameObject& main = w.LayerObject("Main", false);
    w.ui->Config.LayerList = {Entry(UiLayerType::AppLoadingLayer, appLoading),
                              Entry(UiLayerType::LoadingLayer, loading), Entry(UiLayerType::PopBgLayer, popBg),
                              Entry(UiLayerType::UiLayerTypeCount, main)};
    w.ui->FirstInitStart();
    const int errorsBefore = Engine::Log::ErrorCount();
    int calls = 0;
    while (!w.ui->FirstInitUi()) {
        ++calls;
        EXPECT_EQ(w.ui->InitStep(), calls);  // one layer per call
    }
    ++calls;
    EXPECT_EQ(calls, 4 + 1);
    EXPECT_TRUE(w.ui->FirstInitUi());  // done: builds nothing more
    EXPECT_EQ(w.ui->InitStep(), 4);
    // A type outside the factory's table is logged and leaves its slot empty.
    EXPECT_EQ(Engine::Log::ErrorCount(), errorsBefore + 1);
    EXPECT_EQ(w.ui->GetLayer(UiLayerType::UiLayerTypeCount), nullptr);
    ASSERT_NE(w.ui->GameLoading(), nullptr);
    EXPECT_FALSE(popBg.activeSelf());  // the background starts hidden

    EXPECT_FALSE(w.ui->IsInit());
    w.ui->FirstInitEnd();
    EXPECT_TRUE(w.ui->IsInit());
    EXPECT_TRUE(w.ui->GetLayer(UiLayerType::AppLoadingLayer)->IsShow());
    EXPECT_FALSE(w.ui->GetLayer(UiLayerType::LoadingLayer)->IsShow());
    ASSERT_TRUE(w.ui->UICamera);
    EXPECT_EQ(w.ui->UICamera->name(), "UICamera");
}

TEST_F(UiManagerTest, HideEndSwitchesOffOnlyAHiddenLayerOfThatType) {
    Engine::GameObject& setting = TweenedObject("Setting", UiLayerType::SettingLayer);
    Engine::GameObject& mission = TweenedObject("Mission", UiLayerType::MissionLayer);
    TweenedLayer settingLayer(Entry(UiLayerType::SettingLayer, setting));
    TweenedLayer missionLayer(Entry(UiLayerType::MissionLayer, mission));

    settingLayer.Show();
    missionLayer.Show();
    w.Seconds(0.5f);
    settingLayer.Hide();
    w.Seconds(0.1f);
    EXPECT_TRUE(setting.activeSelf());  // on while the hide animation plays
    w.Seconds(0.3f);
    EXPECT_FALSE(setting.activeSelf());  // the reverse play's end is the hide-object event
    EXPECT_TRUE(mission.activeSelf());   // the event named another type

    // Shown again before the event arrives: the late event leaves it on.
    settingLayer.Show();
    RaiseHideLayerObj(UiLayerType::SettingLayer);
    EXPECT_TRUE(setting.activeSelf());
    // Hidden and the event comes: off; and the pooled arguments went back.
    settingLayer.Hide();
    RaiseHideLayerObj(UiLayerType::SettingLayer);
    EXPECT_FALSE(setting.activeSelf());
    EXPECT_TRUE(mission.activeSelf());
    EXPECT_EQ(NotificationCenter::GetInstance().pool().Size(), 1u);
}

TEST_F(UiManagerTest, APopLayerBringsTheOneBackgroundAndHidingAnyPopLayerTakesItAway) {
    Engine::GameObject& appLoading = w.LayerObject("AppLoading", true);
    Engine::GameObject& loading = w.LayerObject("Loading", false);
    Engine::GameObject& popBg = w.LayerObject("PopBg", false);
    w.ui->Config.LayerList = {Entry(UiLayerType::AppLoadingLayer, appLoading, true),
                              Entry(UiLayerType::LoadingLayer, loading, true), Entry(UiLayerType::PopBgLayer, popBg)};
    w.ui->FirstInit();
    EXPECT_TRUE(popBg.activeSelf());  // the start-up screen is a pop layer here
    w.ui->ShowLayer(UiLayerType::LoadingLayer);
    EXPECT_TRUE(loading.activeSelf());
    EXPECT_TRUE(popBg.activeSelf());
    // One shown flag: hiding one pop layer hides the background while the other still shows.
    w.ui->HideLayer(UiLayerType::LoadingLayer);
    EXPECT_FALSE(loading.activeSelf());
    EXPECT_TRUE(w.ui->GetLayer(UiLayerType::AppLoadingLayer)->IsShow());
    EXPECT_FALSE(popBg.activeSelf());
}

TEST_F(UiManagerTest, LanguageRefreshRedrawsLabelsAndHoldsTheFlagToTheFrameEnd) {
    Engine::GameObject& text = w.LayerObject("Text", true);
    auto& widget = text.AddComponent<Engine::WidgetLabel>();
    UiStaticLabel early(&widget, UiStaticLabelTextType::Setting);
    w.ui->AddLabel(&early);
    EXPECT_EQ(widget.text(), "");  // not yet initialised: localized by the start-up's refreshes
    w.ui->FirstInit();
    EXPECT_EQ(widget.text(), CurTextBank().GetStaticLabelText(UiStaticLabelTextType::Setting));

    Engine::GameObject& text2 = w.LayerObject("Text2", true);
    auto& widget2 = text2.AddComponent<Engine::WidgetLabel>();
    UiStaticLabel late(&widget2, UiStaticLabelTextType::Mission);
    w.ui->AddLabel(&late);
    EXPECT_EQ(widget2.text(), CurTextBank().GetStaticLabelText(UiStaticLabelTextType::Mission));  // at once

    w.Frame();
    UiStateManager& state = *StateManager::Instance().UiState;
    EXPECT_FALSE(state.IsChangeingLanguage);
    int raised = 0;
    w.ui->OnLanguageChange.Add(&raised, [](void* n, void*, RecyclableEventArgs*) { ++*static_cast<int*>(n); });
    w.ui->OnChangeScene();
    w.ui->OnChangeScene();  // registered once however often a scene switch calls it
    NotificationCenter::GetInstance().PostNotification(MessageType::ChangeLanguage);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(state.IsChangeingLanguage);
    w.Frame();  // the refresh's own frame ends
    EXPECT_FALSE(state.IsChangeingLanguage);
}

TEST_F(UiManagerTest, NoLayerUpdatesWithoutFocus) {
    Engine::GameObject& appLoading = w.LayerObject("AppLoading", true);
    w.ui->Config.LayerList = {Entry(UiLayerType::AppLoadingLayer, appLoading)};
    w.ui->FirstInit();
    StateManager::Instance().FinishLoding = true;
    w.ui->OnApplicationFocus(false);
    w.Frames(3);
    EXPECT_TRUE(appLoading.activeSelf());
    w.ui->OnApplicationFocus(true);
    w.Frame();
    EXPECT_FALSE(appLoading.activeSelf());  // it closes itself once the loading flag is set
}

TEST(UiSubLayerTest, DelaysAtOrBelowMinusOneHideAndFromZeroShow) {
    UiWorld w;
    struct Panel : UiSubLayer {
        using UiSubLayer::UiSubLayer;
        float shown = -100, hidden = -100;
        std::size_t Count() const { return m_tweenArray.size(); }
        void Update() override {}
        void Show(float d) override { shown = d; }
        void Hide(float d) override { hidden = d; }
    };
    Engine::GameObject& root = w.LayerObject("Panel", true);
    root.AddComponent<Engine::WidgetTweenAlpha>();  // on the root: not collected
    Engine::GameObject& a = w.world.CreateObject("A", &root);
    a.AddComponent<Engine::WidgetTweenScale>();
    a.AddComponent<Engine::WidgetTweenAlpha>();
    Engine::GameObject& deep = w.world.CreateObject("Deep", &a);
    deep.AddComponent<Engine::WidgetTweenAlpha>();  // deeper: not collected
    w.world.CreateObject("B", &root).AddComponent<Engine::WidgetTweenPosition>();
    Panel panel(root);
    EXPECT_EQ(panel.Count(), 3u);

    panel.UpdateShowState(-0.5f);
    EXPECT_EQ(panel.shown, -100);
    EXPECT_EQ(panel.hidden, -100);
    panel.UpdateShowState(-1);
    EXPECT_EQ(panel.hidden, -2);
    panel.UpdateShowState(0);
    EXPECT_EQ(panel.shown, 0);
}

}  // namespace
}  // namespace CustomGame
