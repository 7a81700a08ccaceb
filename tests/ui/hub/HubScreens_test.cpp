// The hub's main screen built from its shipped templates over the player's data, driven through the hub's
// views and party steps as the hub controller would, and drawn offscreen in both text banks on a new save
// and a complete one; the pictures go to /tmp for a look.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>

#include "../UiTestWorld.h"
#include "app/GameComponents.h"
#include "data/CharacterData.h"
#include "data/GameData.h"
#include "data/PopularityData.h"
#include "data/ThemeData.h"
#include "data/localization/LocalizationDataElement.h"
#include "data/record/RecordData.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/widgets/RegisterWidgetComponents.h"
#include "engine/widgets/WidgetButton.h"
#include "engine/widgets/WidgetCenterOnChild.h"
#include "engine/widgets/WidgetCollider.h"
#include "engine/widgets/WidgetRenderer.h"
#include "engine/widgets/WidgetSprite.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/state/EduStateManager.h"
#include "hub/EduGameController.h"
#include "hub/PartyData.h"
#include "services/ads/AdStateManager.h"
#include "services/textures/TextureCache.h"
#include "ui/hub/CharacterSelectLayer.h"
#include "ui/hub/MainUiLayer.h"
#include "ui/hub/ThemeSelectLayer.h"
#include "ui/hub/VendingMachineLayer.h"
#include "ui/labels/UiLabel.h"
#include "ui/party/MainPartyLayer.h"

namespace CustomGame {
namespace {

// The registry is global and outlives a Hub, so the widget set is added only while "Canvas" is
// absent. The game's components are registered again for each Hub.
void RegisterComponents() {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Global();
    if (!registry.Contains("Canvas")) Engine::RegisterWidgetComponents(registry);
    RegisterGameComponents(registry);
}

/// The main layer under the canvas with the player's data, the texture cache and the state holders.
struct Hub {
    // The order matters: components are registered before the prefab that uses them is
    // instantiated, and data, state holders and texture cache exist before the layer runs its
    // first frame. bankEntry picks the text bank; the drawing test tags 1 as zh and 0 as en.
    explicit Hub(int bankEntry = 1) : w(bankEntry) {
        RegisterComponents();
        w.StartData();
        StateManager& states = StateManager::Instance();
        states.EduState = std::make_unique<EduStateManager>();
        states.AdState = std::make_unique<AdStateManager>();
        TextureCache::ReleaseInstance();  // one an earlier test may have left, with its pictures
        Engine::Resources::Clear();
        Engine::Assets::Clear();
        TextureCache& cache = w.world.CreateObject("TextureCache").AddComponent<TextureCache>();
        cache.CacheConfig = {"Texture/Theme",   9,  "Texture/ThemeFornotice", 9, "Texture/Character", 51,
                             "Texture/Vending", 27, "Texture/Ability",        9, "Texture/Share",     3,
                             "Texture/Poster",  5,  "Texture/PosterView",     5};
        // FirstInit is called again until it returns true, so the cache has finished its setup
        // before the main layer is built.
        while (!cache.FirstInit()) {
        }
        layer = Engine::Instantiate("Prefab/Ui/Hub/MainLayer", w.root);
        // This entry ties the instantiated object to UiLayerType::MainLayer, the key that
        // ShowLayer and HideLayer use in the tests. It is set before FirstInit, and MainUi is read
        // only after that.
        w.ui->Config.LayerList = {{"Main", UiLayerType::MainLayer, layer, false}};
        w.Frame();
        w.ui->FirstInit();
        main = w.ui->MainUi();
    }
    // A destructor's body runs before the members are destroyed, so the cache is let go while the
    // world in w that holds its component still exists.
    ~Hub() { TextureCache::ReleaseInstance(); }

    DataManager& Data() { return DataManager::Instance(); }
    EduStateManager& Edu() { return *StateManager::Instance().EduState; }
    GameData& Game() { return *Data().GameData(); }
    // Writes the state and lets frames run. No view is called directly: they notice the new value
    // while the frames pass. The default 0.8 s is long enough for the panels to finish moving, so
    // scale checks can expect the end value.
    void Enter(EduState s, float seconds = 0.8f) {
        Edu().State = s;
        w.Seconds(seconds);
    }
    // Does for the party step what Enter does for the hub state. It leaves EduState alone, so a
    // test that wants the party panels enters EduState::Party first.
    void Party(PartyState s, float seconds = 0.8f) {
        Edu().PartyState = s;
        w.Seconds(seconds);
    }
    // Paths start below the main layer's root, for example "KeepShow/TopBar". Most callers use the
    // result without a null check, so renaming a node in the template means changing the paths
    // here too.
    Engine::GameObject* Find(std::string_view path) const { return layer->Find(path); }
    /// Makes this a complete save: every island open at its top level, every dinosaur found at its top
    /// level, plenty of coins.
    void Complete() {
        ThemeData& themes = *Data().ThemeData();
        CharacterData& characters = *Data().CharacterData();
        // Theme ids run from 0 to 9. Each island is unlocked first and then raised one level at a
        // time until the data itself reports the top, so no level count is written down here.
        for (int t = 0; t < 10; ++t) {
            themes.UnlockTheme(static_cast<ThemeType>(t));
            while (!themes.MaxLevel(static_cast<ThemeType>(t))) themes.LevelUpTheme(static_cast<ThemeType>(t));
        }
        // The loop counts positions, not ids: ids such as 350 are not list indexes, so each one is
        // read from its entry. A dinosaur is marked as found before it gains levels.
        for (int i = 0; i < characters.CharacterCount(); ++i) {
            const int id = characters.CharacterAt(i).Id;
            characters.FindCharacter(id);
            while (!characters.IsCharacterMaxLevel(id)) characters.AddCharacterLevel(id);
        }
        Data().RecordData()->SetGlobalCoinNum(987654);
    }

    // The world comes first and the two pointers after it refer to objects reached through it.
    // They own nothing and are valid only as long as w lives.
    Testing::UiWorld w;
    Engine::GameObject* layer = nullptr;
    MainUiLayer* main = nullptr;
};

std::string ShotDir() {
    const std::string dir = "/tmp/hub_shots";
    // Creating a directory that already exists does nothing, so this can run again for each
    // picture.
    std::filesystem::create_directories(dir);
    return dir;
}

/// Draws the canvas over a sea-blue clear (the hub's islands are not in this world) and saves it.
void Shoot(Hub& h, const std::string& name) {
    std::string error;
    Engine::GraphicsDevice* device = Testing::ScreenDevice(error);
    // With no graphics device the picture is skipped and no test fails here. The drawing test
    // asserts the device itself before its first shot.
    if (!device) return;
    Engine::WidgetRenderer renderer(h.w.widgets);
    glViewport(0, 0, 540, 960);
    glClearColor(0.35f, 0.66f, 0.82f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer.Draw();
    device->ReadPixels()->SavePng(ShotDir() + "/" + name + ".png");
}

// Gives the object's position in canvas units, measured from the middle of the canvas, with z
// dropped. Tap takes this value as it is; raw touches and raycasts need it turned into screen
// pixels by halving it and adding half the screen size.
Engine::Vector2 CanvasCentre(Engine::GameObject& o) {
    const Engine::Vector3 p = o.transform().position();
    return {p.x, p.y};
}

// One hub is walked through a chain of states, and each check relies on the state left by the one
// before, so steps cannot be moved or removed on their own.
TEST(HubScreens, TheViewsSlideTheirPanelsInAndOutAsTheHubStateChanges) {
    Hub h;
    h.w.ui->ShowLayer(UiLayerType::MainLayer);
    h.Enter(EduState::Level0);
    MainKeepShowLayer& keep = h.main->KeepShowLayer();
    EXPECT_EQ(keep.TopType(), MainKeepShowLayer::ShowTopType::ShowMenu);
    EXPECT_TRUE(keep.ShowBottom());
    EXPECT_FALSE(keep.ShowBottomBg());
    EXPECT_FALSE(h.main->ThemeSelect().IsShow());

    // Here the island is written straight into the game data before the view opens. Later
    // selections go through MainUiLayer::SelectThemeId while the view is already open.
    h.Game().SelectThemeId = 6;
    h.Enter(EduState::Level1);
    EXPECT_EQ(keep.TopType(), MainKeepShowLayer::ShowTopType::ShowBack);
    EXPECT_TRUE(h.main->ThemeSelect().IsShow());
    // The special island hides both bars; another island brings them back.
    h.main->SelectThemeId(9);
    // Two frames are enough because TopType and ShowBottom report the chosen state, not the end of
    // the movement. The scale check further down needs the full 0.8 s.
    h.w.Frames(2);
    EXPECT_EQ(keep.TopType(), MainKeepShowLayer::ShowTopType::Hide);
    EXPECT_FALSE(keep.ShowBottom());
    h.main->SelectThemeId(1);
    h.w.Seconds(0.8f);
    EXPECT_EQ(keep.TopType(), MainKeepShowLayer::ShowTopType::ShowBack);
    EXPECT_TRUE(keep.ShowBottom());
    EXPECT_GT(h.Find("KeepShow/TopBar")->transform().localScale().y, 0.99f);

    h.main->SelectThemeId(6);
    h.Enter(EduState::VendingMachine);
    EXPECT_FALSE(keep.ShowBottom());
    EXPECT_TRUE(h.main->VendingMachine().IsShow());
    EXPECT_FALSE(h.main->ThemeSelect().IsShow());
    // A dinosaur tapped beside the machine brings the roster and the bars back in place of the machine.
    h.Enter(EduState::Level2);
    EXPECT_FALSE(h.main->VendingMachine().IsShow());
    EXPECT_TRUE(h.main->CharacterSelect().IsShow());
    EXPECT_TRUE(keep.ShowBottom());
    EXPECT_EQ(keep.TopType(), MainKeepShowLayer::ShowTopType::ShowBack);
    // A pair the table does not list changes no panel.
    h.Enter(EduState::Level1);
    h.Enter(EduState::Level2);
    EXPECT_TRUE(h.main->CharacterSelect().IsShow());
    // Level2 straight to Level0 is the unlisted pair. The two moves above bring the roster up
    // through listed pairs first, so what stays on screen is known.
    h.Enter(EduState::Level0);
    EXPECT_TRUE(h.main->CharacterSelect().IsShow());
    EXPECT_EQ(keep.TopType(), MainKeepShowLayer::ShowTopType::ShowBack);

    // Hiding the layer forgets the view, so the next show plays the entry switch again.
    h.w.ui->HideLayer(UiLayerType::MainLayer);
    EXPECT_FALSE(h.layer->activeSelf());
    // The hub state itself is still Level0; only the layer's own record goes back to LevelPrepare.
    // The next show therefore sees LevelPrepare to Level0 as a change and sets up the menu bar
    // again.
    EXPECT_EQ(h.main->CurEduState(), EduState::LevelPrepare);
    h.w.ui->ShowLayer(UiLayerType::MainLayer);
    h.w.Frames(2);
    EXPECT_EQ(h.main->CurEduState(), EduState::Level0);
    EXPECT_EQ(keep.TopType(), MainKeepShowLayer::ShowTopType::ShowMenu);

    // The guided first selection: no bars at first, then the pointer over the play button with its hint.
    h.w.ui->HideLayer(UiLayerType::MainLayer);
    // The state is set while the layer is hidden, so the next show enters the tutorial directly
    // and does not play a switch from Level0.
    h.Edu().State = EduState::TutorialLevel0;
    h.w.ui->ShowLayer(UiLayerType::MainLayer);
    h.w.Seconds(0.5f);
    EXPECT_EQ(keep.TopType(), MainKeepShowLayer::ShowTopType::Hide);
    EXPECT_TRUE(keep.Tutorial().IsShow());
    h.Enter(EduState::TutorialLevel1);
    h.Enter(EduState::TutorialLevel2);
    EXPECT_TRUE(keep.ShowBottom());
    const Engine::Vector3 play = h.Find("KeepShow/BottomBar/MiddleButtons/PlayButton")->transform().position();
    const Engine::Vector3 pointer = keep.Tutorial().PointerPosition();
    // Both positions are in the same space, so they can be compared directly, with one unit of
    // tolerance on each axis.
    EXPECT_NEAR(pointer.x, play.x, 1);
    EXPECT_NEAR(pointer.y, play.y, 1);
    h.Enter(EduState::RunStart);
    EXPECT_FALSE(keep.Tutorial().IsShow());
}

TEST(HubScreens, TheShareOfferComesOnAboutAThirdOfTheReturnsFromARunAndNeverBeforeTheFirstRun) {
    Hub h;
    // A poster id of 0 or more is one to offer, and -1 means none. The assertion below confirms
    // that the new save still has an unshared poster, without which counting offers would prove
    // nothing.
    StateManager::Instance().UiState->NextShowPosterId = 0;
    ASSERT_TRUE(h.Game().HasUnsharePoster());
    // Plays n returns to the hub and counts those that open the share panel. Hiding the layer
    // makes the next show count as a fresh entry, and HideFloat closes an open panel first so that
    // it is not counted again in the next round.
    auto returns = [&](int n) {
        int offered = 0;
        for (int i = 0; i < n; ++i) {
            h.Edu().State = EduState::Level0;
            h.w.ui->ShowLayer(UiLayerType::MainLayer);
            h.w.Frame();
            offered += h.main->KeepShowLayer().ShowShare() ? 1 : 0;
            h.main->HideFloat();
            h.w.ui->HideLayer(UiLayerType::MainLayer);
        }
        return offered;
    };
    StateManager::Instance().HasInGame = false;
    EXPECT_EQ(returns(50), 0);
    StateManager::Instance().HasInGame = true;
    // A third of 300 is 100. The offer does not come at fixed returns, so the count is held to a
    // range, 61 to 119, and not to one number.
    const int offered = returns(300);
    EXPECT_GT(offered, 60);
    EXPECT_LT(offered, 120);
    // With no poster to offer the panel stays closed.
    StateManager::Instance().UiState->NextShowPosterId = -1;
    EXPECT_EQ(returns(50), 0);
}

TEST(HubScreens, TheIslandListSelectsByDragAndByTapAndThePreviewShowsTheFirstIslandEvenIsland0) {
    Hub h;
    h.w.ui->ShowLayer(UiLayerType::MainLayer);
    h.Enter(EduState::Level0);
    // Island 0 (ice) is locked on a new save; it is the first island the chooser shows.
    h.Game().SelectThemeId = 0;
    // The longer wait gives the list time to settle on its entry and the preview time to open. The
    // selection must still be 0 afterwards, so 0 is treated as a real island and not as "nothing
    // chosen".
    h.Enter(EduState::Level1, 1.5f);
    EXPECT_EQ(h.Game().SelectThemeId, 0);
    auto* picture = h.Find("ThemeSelect/Preview/Picture")->GetComponent<Engine::WidgetSprite>();
    // Compares the same spot in two places: pixel (100, 200) of the cached picture and that pixel
    // inside sprite "00" of the atlas. If the sprite began at (10, 20), the atlas pixel would be
    // (110, 220). A match shows that the atlas really holds island 0's picture.
    const Engine::AtlasSprite* rect = picture->atlas()->FindSprite("00");
    const Engine::Texture& cached = *TextureCache::Instance().GetThemeForenoticeCache(0);
    const Engine::Color inAtlas = picture->atlas()->texture()->GetPixel(rect->x + 100, rect->y + 200);
    const Engine::Color inPicture = cached.GetPixel(100, 200);
    EXPECT_NEAR(inAtlas.r, inPicture.r, 0.01f);
    EXPECT_NEAR(inAtlas.g, inPicture.g, 0.01f);
    EXPECT_NEAR(inAtlas.b, inPicture.b, 0.01f);
    EXPECT_GT(h.Find("ThemeSelect/Preview")->transform().localScale().x, 0.99f);
    // Island 0 is locked, so the middle button offers the unlock and not the start of a run.
    EXPECT_EQ(h.main->KeepShowLayer().MiddleButtons().CurShowType(), MiddleButtonsGroup::ShowType::ShowThemeUnlock);

    // Tapping another entry centres it and selects its island.
    Engine::GameObject* content = h.Find("ThemeSelect/Message/ThemeSelectScroll/Content");
    // The list's children follow display order, so child 2 is compared with GetOrderTheme(2) and
    // not with theme id 2.
    Engine::GameObject* entry = content->child(2);
    h.w.Tap(CanvasCentre(*entry));
    h.w.Seconds(1.0f);
    EXPECT_EQ(h.Game().SelectThemeId, static_cast<int>(h.Data().ThemeData()->GetOrderTheme(2)));

    // A drag to the left moves the selection on to later entries.
    const Engine::Vector2 from = CanvasCentre(*entry), to = from - Engine::Vector2{500, 0};
    auto touch = [&](Engine::Vector2 p, Engine::Vector2 step, Engine::TouchPhase phase) {
        // Turns canvas units into screen pixels. A position is halved and moved by half the
        // screen, while a step is only halved because a difference has no origin: a step of -50
        // units becomes -25 pixels.
        return std::vector<Engine::Touch>{Engine::Touch{0, p * 0.5f + h.w.screen * 0.5f, step * 0.5f, phase}};
    };
    const Engine::Vector2 step = (to - from) / 10.0f;
    h.w.Frame(1.0f / 60, touch(from, {0, 0}, Engine::TouchPhase::Began));
    // Ten moves of 50 units cover the whole 500, one per frame. The last lands on the end point,
    // so the Ended touch that follows carries no movement of its own.
    for (int i = 1; i <= 10; ++i) h.w.Frame(1.0f / 60, touch(from + step * float(i), step, Engine::TouchPhase::Moved));
    h.w.Frame(1.0f / 60, touch(to, {0, 0}, Engine::TouchPhase::Ended));
    h.w.Seconds(1.5f);
    // The drag began on the entry with order 2, so an order of 3 or more means that the selection
    // moved on by at least one. The exact stop is left open, since it depends on how the list
    // settles.
    const int order = h.Data().ThemeData()->GetThemeElementData(h.Game().SelectThemeId).UIOrder;
    EXPECT_GE(order, 3);
    // The labels follow the selection.
    auto* name = h.Find("ThemeSelect/Message/ThemeNameLabel")->GetComponent<Engine::WidgetLabel>();
    EXPECT_EQ(name->text(), CurTextBank().GetThemeName(h.Game().SelectThemeId));
    // Choosing on the 3D hub the island the list opened on brings the list back to it.
    h.main->SelectThemeId(0);
    // The wait gives the list time to put back its old entry if it did not follow the outside
    // choice; the selection and the label must both still be island 0.
    h.w.Seconds(1.5f);
    EXPECT_EQ(h.Game().SelectThemeId, 0);
    EXPECT_EQ(name->text(), CurTextBank().GetThemeName(0));
}

TEST(HubScreens, TheListsTakeNoTouchOnTheirWayOutOverTheBottomBar) {
    // Each list slides down through the bottom bar as the hub leaves its view; a touch there is the bar's.
    struct Case {
        EduState open, back;
        const char *panel, *content;
    };
    for (const Case c : {Case{EduState::Level1, EduState::Level0, "ThemeSelect/Message",
                              "ThemeSelect/Message/ThemeSelectScroll/Content"},
                         Case{EduState::Level2, EduState::Level1, "CharacterSelect",
                              "CharacterSelect/Panel/CharacterSelectScroll/Content"}}) {
        Hub h;
        h.w.ui->ShowLayer(UiLayerType::MainLayer);
        h.Enter(EduState::Level0);
        h.Game().SelectThemeId = 6;
        // The roster is reached by way of Level1, since a direct jump from Level0 is not how the
        // other tests open it.
        if (c.open == EduState::Level2) h.Enter(EduState::Level1);
        h.Enter(c.open);
        Engine::GameObject* panel = h.Find(c.panel);
        Engine::GameObject* content = h.Find(c.content);
        ASSERT_TRUE(panel && content) << c.panel;
        // The entries that a touch on their centre reaches (the list is clipped to the screen's width).
        const auto touchable = [&] {
            int n = 0;
            // Layout runs first so that the raycast meets the widgets where this frame has put
            // them.
            h.w.widgets.Layout(h.w.screen);
            for (const auto& entry : content->children()) {
                const Engine::WidgetCollider* top =
                    h.w.widgets.Raycast(CanvasCentre(*entry) * 0.5f + h.w.screen * 0.5f);
                // Walks up from the hit collider to see whether it belongs to the panel. An entry
                // covered by something else, or outside the clipped area, hits another object or
                // none and is not counted. Each entry adds at most one.
                for (const Engine::GameObject* o = top ? &top->gameObject() : nullptr; o; o = o->parent())
                    if (o == panel) ++n;
            }
            return n;
        };
        // Without this check the zero expected below could also come from a list that was never
        // touchable.
        EXPECT_GT(touchable(), 0) << c.panel;
        // The state is set without Enter because Enter would run the whole slide unseen; the loop
        // has to look at each frame on the way out.
        h.Edu().State = c.back;
        for (int frame = 0; frame < 30; ++frame) {
            h.w.Frames(1);
            EXPECT_EQ(touchable(), 0) << c.panel << ", frame " << frame;
        }
        // The block on touches must end when the view opens again.
        h.Enter(c.open);
        EXPECT_GT(touchable(), 0) << c.panel;
    }
}

TEST(HubScreens, TheUnlockButtonNeedsCoinsPopularityAndTheIslandBelow) {
    Hub h;
    ThemeData& themes = *h.Data().ThemeData();
    h.w.ui->ShowLayer(UiLayerType::MainLayer);
    h.Enter(EduState::Level0);
    // Rank 1 (the moonlit island) needs the start island, which is open on a new save.
    const auto night = ThemeType::ThemeNight;
    h.main->SelectThemeId(static_cast<int>(night));
    h.Enter(EduState::Level1);
    auto* button = h.Find("KeepShow/BottomBar/MiddleButtons/ThemeUnlockButton")->GetComponent<Engine::WidgetButton>();
    auto* icon =
        h.Find("KeepShow/BottomBar/MiddleButtons/ThemeUnlockButton/Icon")->GetComponent<Engine::WidgetSprite>();
    const int price = themes.GetUnlockPrice(night);
    // Whether popularity suffices is read from the data and not assumed, so the check with enough
    // coins expects the button to follow it. With too little popularity the button stays off even
    // at the full price.
    const bool popular = h.Data().PopularityData()->PopularityLevel() >= themes.UnlockNeedPopularityLevel(night);
    // One coin short must refuse and the exact price must be enough. The party bet differs: there
    // the balance has to exceed the price.
    h.Data().RecordData()->SetGlobalCoinNum(price - 1);
    h.w.Frames(2);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(icon->spriteName(), "unlock_unenable");
    h.Data().RecordData()->SetGlobalCoinNum(price);
    h.w.Frames(2);
    EXPECT_EQ(button->isEnabled(), popular);
    if (popular) {
        EXPECT_EQ(icon->spriteName(), "unlock");
    }
}

TEST(HubScreens, TheRosterSelectsFoundTypesOnlyAndShowsWhereTheOthersLive) {
    Hub h;
    CharacterData& characters = *h.Data().CharacterData();
    h.w.ui->ShowLayer(UiLayerType::MainLayer);
    h.Enter(EduState::Level0);
    h.Game().SelectCharacterId = h.Game().StartCharacterId;
    h.Enter(EduState::Level2);
    const int selected = h.Game().SelectCharacterId;
    ASSERT_TRUE(characters.IsCharacterFinded(selected));
    // The last type in display order is not found on a new save.
    const int last = characters.TypeCount() - 1;
    const int lockedType = characters.GetCharacterTypeIdByRealOrderId(last);
    ASSERT_FALSE(characters.IsCharacterTypeUnlock(lockedType));
    // Moves the list to the last type by its display position. The 3 s wait below leaves time for
    // the scroll across the whole roster.
    h.main->SelectCharacterId(characters.GetFirstCharacterIdByRealOrderId(last));
    h.Game().SelectCharacterId = selected;  // a tap on the 3D hub sets it; the list alone must not
    h.w.Seconds(3.0f);
    CharacterSelectLayer& roster = h.main->CharacterSelect();
    EXPECT_FALSE(roster.ShowCharacterFinded());
    EXPECT_EQ(h.Game().SelectCharacterId, selected);
    EXPECT_FALSE(h.Find("CharacterSelect/Panel/CharacterDetailMessage")->activeSelf());
    auto* hint = h.Find("CharacterSelect/Panel/CharacterStateLabel")->GetComponent<Engine::WidgetLabel>();
    // The name is looked up through the dinosaur the roster reports as shown, in the bank now in
    // use. Only its presence in the hint is checked, so the wording around it may change.
    const std::string island =
        CurTextBank().GetThemeName(static_cast<int>(characters.GetCharacterTheme(roster.ShowCharacterId())));
    EXPECT_NE(hint->text().find(island), std::string::npos) << hint->text();
    // The selection stays on the start dinosaur, so the play button stays.
    EXPECT_EQ(h.main->KeepShowLayer().MiddleButtons().CurShowType(), MiddleButtonsGroup::ShowType::ShowStart);
    // Back on the selected type: the details and a duration of the bonus plus 2 s.
    h.main->SelectCharacterId(selected);
    h.w.Seconds(3.0f);
    EXPECT_TRUE(h.Find("CharacterSelect/Panel/CharacterDetailMessage")->activeSelf());
    auto* duration = h.Find("CharacterSelect/Panel/CharacterDetailMessage/AbilityProgress/ProgressLabel")
                         ->GetComponent<Engine::WidgetLabel>();
    EXPECT_FALSE(duration->text().empty());
}

TEST(HubScreens, TheStartDinosaurButtonBringsTheRosterBackToItAfterTheRosterWasMovedByHand) {
    Hub h;
    // Only this test puts an EduGameController in the world; the others write the hub state by
    // hand.
    h.w.world.CreateObject("EduGameController").AddComponent<EduGameController>();
    CharacterData& characters = *h.Data().CharacterData();
    constexpr int kStart = 350;
    h.Game().HasFinishEduSelectTuturial = true;
    h.Game().StartCharacterId = kStart;
    h.Game().SelectCharacterId = kStart;
    // Another found type, next to the start dinosaur's in the roster.
    const int next = characters.GetCharacterRealOrder(kStart) + 1;
    const int other =
        characters.GetCharacterTypeIdByRealOrderId(next) >= 0 ? characters.GetFirstCharacterIdByRealOrderId(next) : -1;
    ASSERT_GE(other, 0);
    // The roster selects found types only, so without this the tap would centre the entry but
    // leave the selection on the start dinosaur.
    characters.FindCharacter(other);
    h.w.ui->ShowLayer(UiLayerType::MainLayer);
    h.Enter(EduState::Level0);
    h.Enter(EduState::Level2, 1.5f);
    Engine::GameObject* content = h.Find("CharacterSelect/Panel/CharacterSelectScroll/Content");
    h.w.Tap(CanvasCentre(*content->child(std::size_t(next))));
    h.w.Seconds(1.5f);
    // Proves that the move by hand took effect; otherwise the final checks would pass without the
    // message doing anything.
    ASSERT_EQ(h.Game().SelectCharacterId, other);
    NotificationUtil::NoArgsMessage(MessageType::ShowStartCharacter);
    h.w.Seconds(1.5f);
    // The jump must stay within the roster view and not leave it for another state.
    EXPECT_EQ(h.Edu().State, EduState::Level2);
    EXPECT_EQ(h.Game().SelectCharacterId, kStart) << "the roster's centred entry took the selection back";
    EXPECT_EQ(h.main->CharacterSelect().ShowCharacterId(), kStart);
}

TEST(HubScreens, TheMachineBarsStepTowardsTheirValues) {
    Hub h;
    h.w.ui->ShowLayer(UiLayerType::MainLayer);
    h.Enter(EduState::Level0);
    h.main->SelectThemeId(static_cast<int>(ThemeType::ThemeSeaSide));
    h.Enter(EduState::Level1);
    // Set directly so that the loop below sees the bar from its first frame.
    h.Edu().State = EduState::VendingMachine;
    const VendingMachineLayer& machine = h.main->VendingMachine();
    float last = 0;
    // At 0.05 a step even a full bar needs only 20 steps, so 60 frames leave room to arrive. The
    // check in the loop limits each rise to 0.1, which a bar set to its value at once would exceed
    // if the target were higher.
    for (int f = 0; f < 60; ++f) {
        h.w.Frame();
        const float now = machine.OutputProcess().CurProcess();
        EXPECT_LE(now - last, 2 * 0.05f + 1e-4f);  // the show's own poll and the frame's
        last = now;
    }
    ThemeData& themes = *h.Data().ThemeData();
    // Both levels are converted first because dividing integers would give 0 for every level below
    // the top.
    const float target =
        float(themes.GetCurLevel(ThemeType::ThemeSeaSide)) / float(themes.GetMaxLevel(ThemeType::ThemeSeaSide));
    EXPECT_FLOAT_EQ(machine.OutputProcess().CurProcess(), target);
    EXPECT_TRUE(h.Find("VendingMachine/Panel/ThemeOutputProgressGroup/ThemeOutputProgress/SpeedUpIcon")->activeSelf());
}

TEST(HubScreens, ThePartyPanelsFollowThePartyStepAndNameTheRealPrize) {
    Hub h;
    PartyData& party = *h.Data().PartyData();
    h.w.ui->ShowLayer(UiLayerType::MainLayer);
    h.Enter(EduState::Level0);
    h.Enter(EduState::Party);
    h.Party(PartyState::Preview);
    EXPECT_GT(h.Find("Party/Preview")->transform().localScale().x, 0.99f);
    auto* counter = h.Find("Party/Preview/Counter/Number")->GetComponent<Engine::WidgetLabel>();
    EXPECT_EQ(counter->text(), "1/20");

    // A negative id in the middle place falls back to 350, so three usable racers are passed in
    // either case. With true as the second argument the party has a dinosaur to win, which the
    // WinDino check relies on.
    party.ChangeToNextParty({350, party.GetCharacterId(1) < 0 ? 350 : party.GetCharacterId(1), 350}, true);
    h.Party(PartyState::Guess);
    // The preview has shrunk away and is off, so its close button does not lie under the bet panel.
    EXPECT_LT(h.Find("Party/Preview")->transform().localScale().x, 0.01f);
    EXPECT_FALSE(h.Find("Party/Preview")->activeSelf());
    // A dinosaur to win: the line says so, and not the coins.
    EXPECT_TRUE(h.Find("Party/Bet/WinDino")->activeSelf());
    EXPECT_FALSE(h.Find("Party/Bet/WinCoin")->activeSelf());
    party.CanWinCharacter = false;
    h.w.Frames(2);
    EXPECT_FALSE(h.Find("Party/Bet/WinDino")->activeSelf());
    EXPECT_TRUE(h.Find("Party/Bet/WinCoin")->activeSelf());
    // A bet the balance only just covers cannot be placed.
    auto* guess = h.Find("Party/Bet/Racer0/GuessButton")->GetComponent<Engine::WidgetButton>();
    // A balance equal to the price would drop to 0 after the bet and is refused; one coin more is
    // accepted.
    h.Data().RecordData()->SetGlobalCoinNum(party.GetGuessPrice());
    h.w.Frames(2);
    EXPECT_FALSE(guess->isEnabled());
    h.Data().RecordData()->SetGlobalCoinNum(party.GetGuessPrice() + 1);
    h.w.Frames(2);
    EXPECT_TRUE(guess->isEnabled());

    // The score hands over to the result about 5 s after it shows.
    h.Party(PartyState::Score, 0.0f);
    // Setting the same step again must not restart its clock. After 4 s the score still stands,
    // and 1.6 s more makes 5.6 s, past the handover at about 5 s.
    h.Party(PartyState::Score, 4.0f);
    EXPECT_EQ(h.Edu().PartyState, PartyState::Score);
    h.w.Seconds(1.6f);
    EXPECT_EQ(h.Edu().PartyState, PartyState::Result);

    // The counter counts all parties and stays at its end.
    for (int i = 0; i < 25; ++i) party.ChangeToNextParty({350, 350, 350}, true);
    h.Party(PartyState::Preview);
    EXPECT_TRUE(h.Find("Party/Preview")->activeSelf());
    EXPECT_GT(h.Find("Party/Preview")->transform().localScale().x, 0.99f);
    EXPECT_EQ(counter->text(), "20/20");
}

TEST(HubScreens, EveryViewAndPanelDrawsInBothBanksOnANewAndACompleteSave) {
    std::string error;
    ASSERT_TRUE(Testing::ScreenDevice(error)) << error;
    for (int entry : {1, 0}) {
        for (bool complete : {false, true}) {
            // The count is taken before the Hub is built, so errors logged while templates and
            // pictures load are caught as well as those from drawing.
            const int errors = Engine::Log::ErrorCount();
            Hub h(entry);
            if (complete) h.Complete();
            const std::string tag = std::string(entry == 1 ? "zh" : "en") + (complete ? "_full" : "_new");
            // File names join bank, save and view, for example "zh_new_level0.png", so the four
            // passes do not overwrite each other.
            auto shot = [&](const std::string& name) { Shoot(h, tag + "_" + name); };
            h.w.ui->ShowLayer(UiLayerType::MainLayer);
            h.Enter(EduState::Level0);
            shot("level0");
            h.main->SelectThemeId(static_cast<int>(ThemeType::ThemeSeaSide));
            h.Enter(EduState::Level1);
            shot("level1_open");
            h.main->SelectThemeId(static_cast<int>(ThemeType::ThemeNight));
            h.w.Seconds(1.0f);
            shot("level1_next");
            h.main->SelectThemeId(static_cast<int>(ThemeType::ThemeCandy));
            h.w.Seconds(1.0f);
            shot("level1_far");
            h.main->SelectThemeId(static_cast<int>(ThemeType::ThemeSeaSide));
            h.Enter(EduState::VendingMachine);
            shot("machine");
            h.Enter(EduState::Level1);
            h.Game().SelectCharacterId = h.Game().StartCharacterId;
            h.Enter(EduState::Level2, 1.5f);
            shot("level2_start");
            CharacterData& characters = *h.Data().CharacterData();
            // The last type in display order is still unfound on the new save and found at top
            // level on the complete one, so this single step draws both forms of the roster.
            h.main->SelectCharacterId(characters.GetFirstCharacterIdByRealOrderId(characters.TypeCount() - 1));
            h.w.Seconds(3.0f);
            shot("level2_last");
            h.Enter(EduState::Level1);
            h.Enter(EduState::Level0);
            // The welfare panel, like the share panel below, is opened by a direct call, so its
            // picture does not depend on the conditions that would offer it. HideFloat closes each
            // before the next view is drawn.
            h.main->KeepShowLayer().UpdateWelfarePanel(true, 0);
            h.w.Seconds(0.6f);
            shot("welfare");
            h.main->HideFloat();
            // The poster is chosen and its picture loaded into the cache before the panel opens.
            StateManager::Instance().UiState->NextShowPosterId = 0;
            TextureCache::Instance().InitPosterCache(0);
            h.main->KeepShowLayer().UpdateSharePanel(true, 0);
            h.w.Seconds(0.6f);
            shot("share");
            h.main->HideFloat();
            h.w.Seconds(0.5f);
            PartyData& party = *h.Data().PartyData();
            h.Enter(EduState::Party);
            h.Party(PartyState::Preview);
            shot("party_preview");
            // The prize differs by save: a dinosaur can be won on the new one, but not on the
            // complete one.
            party.ChangeToNextParty({350, 351, 352}, !complete);
            h.Party(PartyState::Prepare);
            shot("party_sponsors");
            h.Party(PartyState::Guess);
            shot("party_bet");
            // Betting on the winner itself gives the picture of a right guess.
            party.SetGuessOrder(party.WinOrder);
            h.Party(PartyState::Score, 1.0f);
            shot("party_score_right");
            h.Party(PartyState::Result);
            shot("party_result");
            // Picks a racer other than the winner: with three racers, winner 2 gives (2 + 1) % 3 =
            // 0. The party then goes back from Result to Score to draw the wrong guess.
            party.SetGuessOrder((party.WinOrder + 1) % 3);
            h.Party(PartyState::Score, 1.0f);
            shot("party_score_wrong");
            h.Party(PartyState::Closed);
            h.Enter(EduState::Level0);
            // Hiding the layer clears its view, so the tutorial below starts as a fresh entry and
            // not as a switch from Level0.
            h.w.ui->HideLayer(UiLayerType::MainLayer);
            h.Edu().State = EduState::TutorialLevel0;
            h.w.ui->ShowLayer(UiLayerType::MainLayer);
            h.w.Seconds(0.6f);
            shot("tutorial0");
            h.Enter(EduState::TutorialLevel1);
            h.Enter(EduState::TutorialLevel2);
            shot("tutorial2");
            // Any error logged during this pass fails the test, even if every picture was written.
            // The tag tells which bank and save it came from.
            EXPECT_EQ(Engine::Log::ErrorCount(), errors) << tag;
        }
    }
}

}  // namespace
}  // namespace CustomGame
