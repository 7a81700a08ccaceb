// The shipped loading screens, built from their templates and drawn offscreen in both text banks; the
// pictures go to /tmp for a look.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <set>

#include "../UiTestWorld.h"
#include "app/GameComponents.h"
#include "data/consts/GlobalIntConst.h"
#include "data/localization/LocalizationDataElement.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/widgets/RegisterWidgetComponents.h"
#include "engine/widgets/WidgetRenderer.h"
#include "engine/widgets/WidgetTweens.h"
#include "frame/messages/EventArgs.h"
#include "ui/UiEventController.h"
#include "ui/labels/UiLabel.h"
#include "ui/loading/LoadingUiLayer.h"

namespace CustomGame {
namespace {

/// The engine's components, as the runtime registers them, and the game's.
void RegisterComponents() {
    // The registry is global to the process and both tests in this file call this function, so
    // each engine set is registered only if one of its components, Canvas or Animator, is not
    // there yet. The game's own set is registered on every call.
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Global();
    if (!registry.Contains("Canvas")) Engine::RegisterWidgetComponents(registry);
    if (!registry.Contains("Animator")) Engine::RegisterAnimationComponents(registry);
    RegisterGameComponents(registry);
}

/// Both layers built from the shipped templates under the canvas, in the bank of this entry.
struct Screens {
    // The world is built in the chosen bank before the body runs. The body then registers the
    // components before it instantiates anything, because the templates are built out of
    // registered components.
    explicit Screens(int bankEntry) : w(bankEntry) {
        RegisterComponents();
        w.loop.AddSystem(Engine::FramePhase::Animate, animation);
        appLoading = Engine::Instantiate("Prefab/Ui/AppLoadingLayer", w.root);
        loading = Engine::Instantiate("Prefab/Ui/LoadingLayer", w.root);
        // The layer list must name both objects before FirstInit runs. One frame passes in
        // between, so the layers are initialised in a world that has already ticked once.
        w.ui->Config.LayerList = {{"App", UiLayerType::AppLoadingLayer, appLoading, false},
                                  {"Loading", UiLayerType::LoadingLayer, loading, false}};
        w.Frame();
        w.ui->FirstInit();
    }
    Testing::UiWorld w;
    Engine::AnimationSystem animation;
    Engine::GameObject* appLoading = nullptr;
    Engine::GameObject* loading = nullptr;
};

/// Draws the canvas and saves it; answers how many distinct colours a coarse grid of the picture holds.
int Shoot(Testing::UiWorld& w, Engine::GraphicsDevice& device, const std::string& path) {
    // Drawing needs the current GL context, so a test must have obtained its device before calling
    // this. The picture is read back after the draw and dereferenced at once, so the read has to
    // succeed.
    Engine::WidgetRenderer renderer(w.widgets);
    glViewport(0, 0, 540, 960);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer.Draw();
    const Engine::Texture shot = *device.ReadPixels();
    shot.SavePng(path);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < shot.height(); y += 24)
        for (int x = 0; x < shot.width(); x += 24) {
            const Engine::Color p = shot.GetPixel(x, y);
            // Each channel is cut to 16 steps and packed into four bits, so nearly equal shades
            // count as one colour. Red 1, green 0.5, blue 0 gives 15, 7, 0 and the key 3952. A
            // blank picture yields a single key.
            colours.insert(std::uint32_t(p.r * 15) << 8 | std::uint32_t(p.g * 15) << 4 | std::uint32_t(p.b * 15));
        }
    return static_cast<int>(colours.size());
}

TEST(LoadingScreens, TheStartUpScreenPlaysItsLanguageAndBothScreensDrawInBothBanks) {
    std::string error;
    // Without a device the pointer is null and the assertion ends the test with the reason, before
    // any GL call is made.
    Engine::GraphicsDevice* device = Testing::ScreenDevice(error);
    ASSERT_TRUE(device) << error;
    for (int entry : {1, 0}) {
        // The count is taken before the screens are built, so an error logged while instantiating
        // a template also fails the comparison at the end of the pass.
        const int errors = Engine::Log::ErrorCount();
        Screens s(entry);
        // The game runs the language of entry 1 whatever bank sits there, so the Chinese version plays.
        const bool chinese = s.w.localization->GetLanguageType() == LanguageType::SimpleChinese;
        EXPECT_TRUE(chinese);
        auto* animator = s.appLoading->GetComponent<Engine::Animator>();
        ASSERT_NE(animator, nullptr);
        // The integer is read before the 1.2 seconds run, so it must already have been set by the
        // first frame or by FirstInit. The Chinese version expects -1.
        EXPECT_EQ(animator->GetInteger(GlobalIntConst::State), chinese ? -1 : 1);
        s.w.Seconds(1.2f);
        Engine::GameObject* logo = s.appLoading->Find("Logo");
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->Find("logo1TagChina")->activeSelf(), chinese);
        EXPECT_EQ(logo->Find("logo1TagGlobal")->activeSelf(), !chinese);
        const std::string bank = entry == 1 ? "zh" : "en";
        // More than 12 different keys on the coarse grid shows that a real picture was drawn,
        // without tying the test to exact pixels.
        EXPECT_GT(Shoot(s.w, *device, "/tmp/app_loading_" + bank + ".png"), 12);

        // The flag is all the start-up layer waits for: one frame later its object must be off,
        // without a HideLayer call from the test.
        StateManager::Instance().FinishLoding = true;
        s.w.Frame();
        EXPECT_FALSE(s.appLoading->activeSelf());
        s.w.ui->ShowLayer(UiLayerType::LoadingLayer);
        // The first tip comes about one second after the layer is shown, so 1.2 seconds is just
        // enough for the text to be there.
        s.w.Seconds(1.2f);
        auto* tip = s.loading->child(0)->GetComponent<Engine::WidgetLabel>();
        EXPECT_FALSE(tip->text().empty());
        // The longest tip of the bank fits its box at a readable size.
        std::string longest;
        // Length is compared in bytes, not in characters. That is good enough to rank the 18 tips
        // because they all come from the same bank.
        for (int i = 0; i < 18; ++i)
            if (CurTextBank().GetTipText(i).size() > longest.size()) longest = std::string(CurTextBank().GetTipText(i));
        tip->SetText(longest, true);
        s.w.Frame();
        EXPECT_GE(tip->finalFontSize(), 36) << longest;
        EXPECT_GT(Shoot(s.w, *device, "/tmp/loading_" + bank + ".png"), 12);
        EXPECT_EQ(Engine::Log::ErrorCount(), errors);
    }
}

}  // namespace
}  // namespace CustomGame

namespace CustomGame {
namespace {

TEST(SharedTemplates, EveryScreenPieceBuildsWithoutErrorsAndThePopUpReportsItsHideEnd) {
    std::string error;
    Engine::GraphicsDevice* device = Testing::ScreenDevice(error);
    ASSERT_TRUE(device) << error;
    const int errors = Engine::Log::ErrorCount();
    Testing::UiWorld w;
    RegisterComponents();
    Engine::Instantiate("Prefab/Ui/PopBgLayer", w.root);
    Engine::GameObject* popUp = Engine::Instantiate("Prefab/Ui/PopUp", w.root);
    ASSERT_NE(popUp, nullptr);
    // The pop-up template is shared, so the test gives it a type. The hide event at the end must
    // carry this same value.
    popUp->GetComponent<LayerEventController>()->LayerType = UiLayerType::SettingLayer;
    popUp->Find("Window/Title")
        ->GetComponent<Engine::WidgetLabel>()
        ->SetText(CurTextBank().GetStaticLabelText(UiStaticLabelTextType::Setting), true);
    // Each piece is a template path and the place it takes inside the pop-up's window, spread out
    // so that all of them can be seen in one picture.
    struct Piece {
        const char* path;
        Engine::Vector2 at;
    };
    for (const Piece& piece : {Piece{"Prefab/Ui/MainButton", {0, -300}}, Piece{"Prefab/Ui/SecondaryButton", {0, -100}},
                               Piece{"Prefab/Ui/Bar", {0, 100}}, Piece{"Prefab/Ui/IconNumber", {-200, 260}},
                               Piece{"Prefab/Ui/RoundButton", {200, 260}}}) {
        Engine::GameObject* o = Engine::Instantiate(piece.path, popUp->Find("Window"));
        ASSERT_NE(o, nullptr) << piece.path;
        o->GetComponent<Engine::RectTransform>()->anchoredPosition = piece.at;
        // Not every piece has to have a Label child; one without it is placed and left as it is.
        if (Engine::GameObject* label = o->Find("Label"))
            label->GetComponent<Engine::WidgetLabel>()->SetText(
                CurTextBank().GetStaticLabelText(UiStaticLabelTextType::StartGame), true);
    }
    // The pop-up is switched on only after its type, title and pieces are in place, and the two
    // tweens are started after that.
    popUp->SetActive(true);
    auto* tween = popUp->GetComponent<Engine::WidgetTweenScale>();
    tween->PlayForward(0);
    popUp->GetComponent<Engine::WidgetTweenAlpha>()->PlayForward(0);
    w.Seconds(0.5f);
    Shoot(w, *device, "/tmp/shared_templates.png");
    // The reverse play's end reports the hide to the layers, with the controller's type.
    UiLayerType reported = UiLayerType::UiLayerTypeCount;
    // The lambda captures nothing; the address of the local variable is handed back to it as the
    // first argument. The variable starts at UiLayerTypeCount, which stands for no report yet.
    w.ui->OnHideLayerObj.Add(&reported, [](void* out, void*, RecyclableEventArgs* args) {
        *static_cast<UiLayerType*>(out) = static_cast<HideLayerObjEventArgs*>(args)->Type;
    });
    // Only the scale tween is reversed, so the report has to come from its end. After 0.1 seconds
    // it is still running and nothing may be reported; after 0.5 seconds in total the type must
    // have arrived.
    tween->PlayReverse(0);
    w.Seconds(0.1f);
    EXPECT_EQ(reported, UiLayerType::UiLayerTypeCount);
    w.Seconds(0.4f);
    EXPECT_EQ(reported, UiLayerType::SettingLayer);
    EXPECT_EQ(Engine::Log::ErrorCount(), errors);
}

}  // namespace
}  // namespace CustomGame
