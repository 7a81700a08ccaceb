/*
 * Builds and fills the screens that break into a run. Constructors look up child objects by name
 * or position and keep their labels; the figures are filled in when a screen is shown, so they
 * reflect the balance, settings and saved data of that moment. Most screens only add an OnShow
 * step to the shared tween layer, while the relive offer and the share pause replace Show and Hide
 * themselves. The relive offer also runs a countdown and reports its end as a message instead of
 * closing itself.
 */
#include "ui/run/RunPopUiLayers.h"

#include <cmath>

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/MissionData.h"
#include "data/config/DataBalance.h"
#include "data/localization/LocalizationDataElement.h"
#include "data/types/AdPoint.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/state/StateManager.h"
#include "frame/time/CustomTimeManager.h"
#include "services/ads/AdManager.h"
#include "services/platform/ShareManager.h"
#include "services/textures/UiPosterTexture.h"
#include "ui/buttons/SwitchButton.h"
#include "ui/labels/UiLabel.h"
#include "ui/layout/AutoOffset.h"
#include "ui/menus/MenuUiLayers.h"

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetSprite.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {
// Sets the label's value number 0 and updates the label at once, so the text does not wait for a
// later frame. A null label is skipped.
void Fill(UiDynamicLabel* label, int value) {
    if (!label) return;
    label->UpdateDynamicLabel(0, value);
    label->Update();
}

void Fill(UiDynamicLabel* label, std::string_view value) {
    if (!label) return;
    label->UpdateDynamicLabel(0, value);
    label->Update();
}

UiDynamicLabel* LabelAt(Engine::GameObject& parent, std::size_t index) {
    return DynamicLabelOf(&LayerChild(parent, index));
}
}  // namespace

PauseUiLayer::PauseUiLayer(const UiLayerConfig& config)
    : TweenUiLayer(config),
      m_handleSwitchComponent(std::make_unique<HandleSwitchComponent>(LayerChild(*m_gameObject, 4))),
      m_soundButton(std::make_unique<SoundButton>(LayerFind(*m_gameObject, "SoundButton"))),
      m_musicButton(std::make_unique<MusicButton>(LayerFind(*m_gameObject, "MusicButton"))),
      m_window(LayerFind(*m_gameObject, "Window").GetComponent<Engine::RectTransform>()) {}

PauseUiLayer::~PauseUiLayer() = default;

void PauseUiLayer::OnShow() {
    const bool tutorial =
        StateManager::HasInstance() && StateManager::Instance().CurSceneType == SceneType::TutorialScene;
    // The parts are set both ways on each showing, so a pause outside the tutorial brings back
    // what a tutorial pause switched off.
    for (const char* part : {"SoundIcon", "SoundLabel", "SoundButton", "MusicIcon", "MusicLabel", "MusicButton"})
        LayerFind(*m_gameObject, part).SetActive(!tutorial);
    // Without the sound rows the panel closes up: the steering choice comes down, the buttons come up, and
    // the window shrinks by the rows' height.
    const float closeUp = tutorial ? kSoundRowsHeight / 2 : 0;
    std::vector<AutoOffset*> offsets;
    m_gameObject->GetComponentsInChildren(offsets);
    // In the tutorial closeUp is 320 / 2 = 160: group 0 moves by -160 and every other group by
    // +160. Elsewhere the same calls are made with 0.
    for (AutoOffset* offset : offsets) offset->Offset(0, offset->GroupId == 0 ? -closeUp : closeUp, 0);
    if (Engine::RectTransform* window = m_window.Get()) {
        // The full height is kept from the first showing and each later height is worked out from
        // it, so repeated pauses do not shrink the window further. A window 900 high becomes 580
        // in the tutorial and 900 again outside it.
        if (m_windowHeight == 0) m_windowHeight = window->sizeDelta.y;
        window->sizeDelta.y = m_windowHeight - 2 * closeUp;
        window->Relayout();
    }
}

void PauseUiLayer::Update() {
    if (!m_show) return;
    m_handleSwitchComponent->Update();
    // The sound switches are pressed here too (the run answers them), so their icons follow the settings.
    m_soundButton->Update();
    m_musicButton->Update();
}

ReliveLayer::ReliveLayer(const UiLayerConfig& config) : TweenUiLayer(config) {
    Engine::GameObject& root = *m_gameObject;
    m_noAdObj = &LayerFind(root, "NoAd");
    m_coinLessObj = &LayerFind(root, "CoinLess");
    m_coinMoreObj = &LayerFind(root, "CoinMore");
    m_countDownLabel = DynamicLabelOf(&LayerFind(root, "CountdownLabel"));
    m_coinBuyReliveButtonLabel1 = LabelAt(LayerChild(*m_noAdObj, 0), 0);
    m_coinBuyReliveButtonLabel2 = LabelAt(LayerChild(*m_coinMoreObj, 0), 0);
}

// Replaces the base's Show because the offer may be withdrawn before it appears. The countdown
// restarts at its full length on each showing, and a call while already shown changes nothing.
void ReliveLayer::Show() {
    if (m_show) return;
    m_show = true;
    m_gameObject->SetActive(true);
    m_quickScoreLastTime = kCountdownSeconds;
    const int price = DataBalance::Instance().RelivePrice();
    Fill(m_coinBuyReliveButtonLabel1, price);
    Fill(m_coinBuyReliveButtonLabel2, price);
    const bool ad = AdManager::HasCacheAd(AdPoint::Resurgence);
    // A balance equal to the price is enough: with 200 coins and a price of 200 the coin choice is
    // offered.
    const bool enough = DataManager::CoinBalance() >= price;
    if (!ad && !enough) {
        // Nothing to offer: straight on to the end of the run.
        m_gameObject->SetActive(false);
        m_show = false;
        m_quickScoreLastTime = 0;
        NotificationUtil::NoArgsMessage(MessageType::GameReliveSkip);
        return;
    }
    // One of the three variants at most is on: both ways to pay, advertisement only, or coins
    // only. The fourth case, neither, has already returned above.
    m_coinMoreObj->SetActive(ad && enough);
    m_coinLessObj->SetActive(ad && !enough);
    m_noAdObj->SetActive(!ad && enough);
    for (auto& tween : m_objectTweens)
        if (Engine::WidgetTweener* t = tween.Get()) t->PlayForward(0);
}

void ReliveLayer::Update() {
    if (!m_show) return;
    // Zero is tested before the time is reduced, so the skip message goes out on the Update after
    // the one that reached zero. It is sent again on each Update for as long as the layer stays
    // shown.
    if (m_quickScoreLastTime == 0) {
        NotificationUtil::NoArgsMessage(MessageType::GameReliveSkip);
        return;
    }
    // Clamping makes the countdown end on exactly 0, which the equality test above depends on.
    m_quickScoreLastTime = std::max(0.0f, m_quickScoreLastTime - CustomTimeManager::GetReleTime());
    // Whole seconds are rounded down and raised by one: 4.9 left reads 5, 0.4 reads 1, and the
    // final frame at 0 still reads 1.
    Fill(m_countDownLabel, static_cast<int>(m_quickScoreLastTime) + 1);
}

void ReliveLayer::Hide() {
    if (!m_show) return;
    TweenUiLayer::Hide();
    // Countdown() then reads 0 for an offer that has been closed.
    m_quickScoreLastTime = 0;
}

DoubleupLayer::DoubleupLayer(const UiLayerConfig& config)
    : TweenUiLayer(config), m_achieveDescribeLabel(LabelAt(*m_gameObject, 3)) {}

// The sum is doubled when a twice-coin character is owned, so 150 is announced as 300.
void DoubleupLayer::OnShow() {
    DataManager& data = DataManager::Instance();
    int achieve = data.MissionData()->GetAllScoreAchieve();
    if (data.CharacterData()->HasTwiceCoinCharacter()) achieve *= 2;
    Fill(m_achieveDescribeLabel, achieve);
}

OpenBoxUiLayer::OpenBoxUiLayer(const UiLayerConfig& config)
    : TweenUiLayer(config),
      m_item1(LabelAt(LayerChild(*m_gameObject, 4), 0)),
      m_item2(LabelAt(LayerChild(*m_gameObject, 5), 0)) {}

// Both amounts are read from the balance on each showing, under item numbers 1 and 2.
void OpenBoxUiLayer::OnShow() {
    Fill(m_item1, DataBalance::Instance().GetSpecialBoxItem(1));
    Fill(m_item2, DataBalance::Instance().GetSpecialBoxItem(2));
}

SharePauseUiLayer::SharePauseUiLayer(const UiLayerConfig& config) : UiLayer(config) {
    Engine::GameObject& root = *m_gameObject;
    std::vector<Engine::WidgetTweener*> tweens;
    root.GetComponents(tweens);
    // Kept as handles, which are tested again before each play because a tweener may be gone by
    // then.
    for (Engine::WidgetTweener* t : tweens) m_tweenArray.emplace_back(t);
    Engine::GameObject& panel = LayerChild(root, 0);
    m_characterNameLabel = LabelAt(panel, 2);
    m_characterDesLabel = LabelAt(panel, 3);
    m_shareAchieveLabel = LabelAt(LayerChild(panel, 12), 1);
    auto* poster = LayerChild(panel, 0).GetComponent<Engine::WidgetSprite>();
    // The poster takes its atlas from the sprite on the panel's first child, or none if that child
    // has no sprite. The layer and the share manager are both given this one texture object.
    m_texture = std::make_shared<UiPosterTexture>(poster ? poster->atlas() : nullptr);
    if (ShareManager::HasInstance()) ShareManager::Instance().UpdateTexture(m_texture);
}

void SharePauseUiLayer::Show() {
    if (m_show) return;
    m_show = true;
    m_gameObject->SetActive(true);
    // Needs a run in progress, since the new character's id is read from the run state without a
    // test.
    const int id = StateManager::Instance().RunState->Game->LastNewCharacterId;
    DataManager& data = DataManager::Instance();
    // A negative id means there is no new character; the name and description then keep their
    // earlier text.
    if (id >= 0) {
        Fill(m_characterNameLabel, std::string_view(data.CharacterData()->GetCharacterName(id, CurTextBank())));
        Fill(m_characterDesLabel,
             std::string_view(data.CharacterData()->GetCharacterElementData(id).Describe(CurTextBank())));
    }
    Fill(m_shareAchieveLabel, DataBalance::Instance().Config.ShareCharacterAchieve);
    for (auto& tween : m_tweenArray)
        if (Engine::WidgetTweener* t = tween.Get()) t->PlayForward(0);
}

// The object is left active here so that the reversed tweens can be seen.
void SharePauseUiLayer::Hide() {
    if (!m_show) return;
    m_show = false;
    for (auto& tween : m_tweenArray)
        if (Engine::WidgetTweener* t = tween.Get()) t->PlayReverse(0);
}

FirstScoreUiLayer::FirstScoreUiLayer(const UiLayerConfig& config)
    : TweenUiLayer(config),
      m_saveCharacterPanel(std::make_unique<ScoreNewCharacterPanelElement>(LayerChild(*m_gameObject, 5))),
      m_achieveLabel(LabelAt(*m_gameObject, 4)) {}

// The character and the reward both come from the configuration, not from what happened in the
// run. The character panel ignores an id it already shows, so showing the layer again does not
// redraw it.
void FirstScoreUiLayer::OnShow() {
    m_saveCharacterPanel->Update(DataBalance::Instance().Config.FirstFindCharacter);
    Fill(m_achieveLabel, DataBalance::Instance().Config.FinishTutorialAchieve);
}

StartShowMissionLayer::StartShowMissionLayer(const UiLayerConfig& config)
    : TweenUiLayer(config), m_missionPanel(std::make_unique<MissionPanel>(LayerChild(*m_gameObject, 2))) {}

void StartShowMissionLayer::Update() {
    // The mission list is refreshed only while the layer is shown.
    if (m_show) m_missionPanel->Update();
}

}  // namespace CustomGame
