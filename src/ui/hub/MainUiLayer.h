#pragma once
/// The hub's 2D screen over the 3D islands. It follows the hub view (EduState): at each change it slides its
/// panels in and out with short staggered delays, and every frame it lets them poll what they show. Five
/// sub-layers: the bars and buttons that stay (MainKeepShowLayer), the island chooser, the dinosaur chooser,
/// the coin machine and the party. It also places the hub tutorial's pointer, offers the share poster (or
/// an ad) on the return from a run, and plays a coin burst when the hub grants coins.
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Particles.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/WidgetButton.h"
#include "engine/widgets/WidgetLabel.h"
#include "engine/widgets/WidgetSprite.h"
#include "frame/state/EduStateManager.h"
#include "frame/text/SpeedString.h"
#include "ui/UiLayer.h"
#include "ui/UiSubLayer.h"

namespace CustomGame {

class UiDynamicLabel;
class UiButtonEvent;
class AutoChangeNumberLabel;
class GiftButton;
class ThemeNameLabel;
class ThemeUnlockButton;
class PartyButton;
class ThemeSelectLayer;
class CharacterSelectLayer;
class VendingMachineLayer;
class MainPartyLayer;
class UiBaseTexture;
class UiEduPosterTexture;

/// The popularity level and its bar in the top bar.
class PopularityValueProcess {
public:
    explicit PopularityValueProcess(Engine::GameObject* obj);
    ~PopularityValueProcess();
    PopularityValueProcess(const PopularityValueProcess&) = delete;
    PopularityValueProcess& operator=(const PopularityValueProcess&) = delete;
    void Update();
    float CurProcess() const { return m_curProcess; }
    float TargetProcess() const { return m_targetProcess; }

private:
    void DrawLevel();
    Engine::Handle<Engine::WidgetLabel> m_levelLabel;
    Engine::Handle<Engine::WidgetSprite> m_process;
    SpeedString m_levelSpeedString{24};  // bytes: the bank's word for level and the number
    int m_cachePopularityValue = -1;
    float m_targetProcess = 0;
    float m_curProcess = 0;
};

/// The big button in the middle of the bottom bar: play, select (enabled or not) or unlock.
class MiddleButtonsGroup {
public:
    enum class ShowType : int { ShowStart = 0, ShowSelectEnable = 1, ShowSelectUnenable = 2, ShowThemeUnlock = 3 };
    explicit MiddleButtonsGroup(Engine::GameObject& obj);
    ~MiddleButtonsGroup();
    void Update();
    /// The world position of the select button.
    Engine::Vector3 GetPosition() const;
    ShowType CurShowType() const { return m_showType; }

private:
    void Apply(ShowType type);
    Engine::Handle<Engine::GameObject> m_startButtonObj, m_selectButtonObj;
    std::unique_ptr<ThemeNameLabel> m_startThemeNameLabel;
    Engine::Handle<Engine::WidgetButton> m_selectButton;
    std::unique_ptr<ThemeUnlockButton> m_themeUnlockButton;
    ShowType m_showType = ShowType::ShowStart;
};

/// The party button (overview and island views) or the share button (dinosaur views).
class LeftButtonGroup {
public:
    enum class ShowType : int { ShowParty = 0, ShowShare = 1 };
    explicit LeftButtonGroup(Engine::GameObject& obj);
    ~LeftButtonGroup();
    void Update();

private:
    Engine::Handle<Engine::GameObject> m_partyButtonObj, m_shareButtonObj;
    std::unique_ptr<PartyButton> m_partyButton;
    ShowType m_showType = ShowType::ShowParty;
};

/// The hub tutorial's animated pointer and its hint.
class TutorialPanel {
public:
    explicit TutorialPanel(Engine::GameObject& obj);
    void Show(int index);
    void Hide();
    void Update(Engine::Vector3 position);
    void UpdateGlobal(Engine::Vector3 position);
    bool IsShow() const { return m_show; }
    Engine::Vector3 PointerPosition() const;

private:
    void PlacePointer(Engine::Vector3 local);
    Engine::Handle<Engine::GameObject> m_animatorTransform, m_messageLabelObj;
    UiDynamicLabel* m_messageLabel = nullptr;
    bool m_show = false;
};

class MainKeepShowLayer : public UiSubLayer {
public:
    enum class ShowTopType : int { ShowMenu = 0, ShowBack = 1, Hide = 2 };
    explicit MainKeepShowLayer(Engine::GameObject& root);
    ~MainKeepShowLayer() override;

    void Update() override;
    /// This sub-layer is driven only by the operations below.
    void Show(float) override {}
    void Hide(float) override {}

    void UpdateTopState(ShowTopType newShowType);
    void UpdateBottomState(bool show, float delay);
    void UpdateBottomBgState(bool show, float delay);
    void UpdateWelfarePanel(bool show, float delay);
    void UpdateSharePanel(bool show, float delay);
    void UpdateTutorialPanel(bool show, int index, Engine::Vector3 position);
    void UpdateTutorialGlobalPanel(bool show, int index, Engine::Vector3 position);
    Engine::Vector3 MiddleButtonPosition() const;
    void UpdateState(ShowTopType newShowType, bool showBottom, float delayTime1, bool showBottomBg, float delayTime2);

    ShowTopType TopType() const { return m_showTopType; }
    bool ShowBottom() const { return m_showBottom; }
    bool ShowBottomBg() const { return m_showBottomBg; }
    bool ShowWelfare() const { return m_showWelfare; }
    bool ShowShare() const { return m_showShare; }
    const MiddleButtonsGroup& MiddleButtons() const { return *m_middleButtonsGroup; }
    const PopularityValueProcess& Popularity() const { return *m_popularityValueProcess; }
    const TutorialPanel& Tutorial() const { return *m_tutorialPanel; }

private:
    void PlayTween(std::size_t index, bool forward, float delay);
    ShowTopType m_showTopType = ShowTopType::Hide;
    bool m_showBottom = false, m_showBottomBg = false, m_showWelfare = false, m_showShare = false;
    std::unique_ptr<PopularityValueProcess> m_popularityValueProcess;
    std::unique_ptr<AutoChangeNumberLabel> m_coinLabel;
    std::unique_ptr<MiddleButtonsGroup> m_middleButtonsGroup;
    std::unique_ptr<LeftButtonGroup> m_leftButtonGroup;
    std::unique_ptr<GiftButton> m_giftButton;
    std::unique_ptr<TutorialPanel> m_tutorialPanel;
    std::unique_ptr<UiEduPosterTexture> m_posterTexture;
    Engine::Handle<UiButtonEvent> m_sharePosterButtonEvent;
    UiDynamicLabel* m_sharePosterButtonLabel = nullptr;
};

class MainUiLayer : public UiLayer {
public:
    explicit MainUiLayer(const UiLayerConfig& config);
    ~MainUiLayer() override;

    void Show() override;
    void Hide() override;
    void Update() override;

    void UpdateLayerShowState(float theme, float character, float machine, float party);
    void SelectThemeId(int id);
    void SelectCharacterId(int id);
    /// Closes the share and welfare offers (after a gift, welfare or share result).
    void HideFloat();
    void ShowCoinEffect();

    MainKeepShowLayer& KeepShowLayer() { return *m_keepShowLayer; }
    ThemeSelectLayer& ThemeSelect() { return *m_themeSelectLayer; }
    CharacterSelectLayer& CharacterSelect() { return *m_characterSelectLayer; }
    VendingMachineLayer& VendingMachine() { return *m_vendingMachineLayer; }
    MainPartyLayer& Party() { return *m_partyLayer; }
    EduState CurEduState() const { return m_curEduState; }

private:
    void FollowEduState(EduState state);
    void SwitchState(EduState from, EduState to);
    void OfferAfterRun();
    void UpdateTutorialPointer(EduState state);

    std::unique_ptr<MainKeepShowLayer> m_keepShowLayer;
    std::unique_ptr<ThemeSelectLayer> m_themeSelectLayer;
    std::unique_ptr<CharacterSelectLayer> m_characterSelectLayer;
    std::unique_ptr<VendingMachineLayer> m_vendingMachineLayer;
    std::unique_ptr<MainPartyLayer> m_partyLayer;
    std::unique_ptr<UiBaseTexture> m_baseTexture;
    Engine::Handle<Engine::ParticleSystem> m_coinEffect;
    EduState m_curEduState = EduState::LevelPrepare;
    int m_lastSeletThemeId = -1;
};

}  // namespace CustomGame
