#pragma once
/// The party mini-game's screens, one sub-layer of the hub's main screen with a panel per party step: the
/// preview (what the next party offers), the sponsors (who pays and how much), the bet (three racers and
/// their price buttons), the score (the bet's outcome, 5 seconds) and the result (the finishing order and
/// the countdown to the next party). The panel of the current party step shows; each polls the party data
/// and redraws a label only when its value changes. The hub's party button with its countdown is here too.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/WidgetButton.h"
#include "engine/widgets/WidgetSprite.h"
#include "engine/widgets/WidgetTweener.h"
#include "ui/UiSubLayer.h"
#include "ui/labels/TimeCountDownLabel.h"

namespace CustomGame {

class UiDynamicLabel;
class UiButtonEvent;
class AutoOffset;
class RecyclableEventArgs;
class SpecialAdElement;

/// The pattern of the four tweened panels: the first tween on the panel's own object animates it.
class MainPartyPanel {
public:
    explicit MainPartyPanel(Engine::GameObject& obj);
    virtual ~MainPartyPanel() = default;
    virtual void Show(float delayTime);
    void Hide(float delayTime);
    virtual void Update() = 0;
    bool IsShow() const { return m_show; }
    /// Switches a hidden panel off once its hide animation has ended.
    void Settle();

protected:
    void Wake();
    Engine::Handle<Engine::GameObject> m_transform;
    std::vector<Engine::Handle<Engine::WidgetTweener>> m_tweeners;
    bool m_show = false;
};

class MainPartyPreviewPanel : public MainPartyPanel {
public:
    explicit MainPartyPreviewPanel(Engine::GameObject& obj);
    void Update() override;

private:
    UiDynamicLabel* m_titleLabel = nullptr;
    UiDynamicLabel* m_describeLabel = nullptr;
    UiDynamicLabel* m_partyNumberLabel = nullptr;
    int m_curPartyNumber = 0;
    int m_curShowAdNumber = 0;
    int m_curDayPartyNumber = -1;
};

/// One sponsor of ranks 1..5.
class AdElement {
public:
    explicit AdElement(Engine::GameObject& baseObject);
    void Update(int rank);
    bool IsAdElementShow(int rank) const;

private:
    Engine::Handle<Engine::GameObject> m_baseObject;
    bool m_show = false;
    int m_adId = -1;
    int m_curShowAchieveNum = 0;
    Engine::Handle<Engine::WidgetSprite> m_adIconSprite;
    UiDynamicLabel* m_adAchieveLabel = nullptr;
};

class MainPartyAdPanel : public MainPartyPanel {
public:
    explicit MainPartyAdPanel(Engine::GameObject& obj);
    ~MainPartyAdPanel() override;
    void Show(float delayTime) override;
    void Update() override;

private:
    Engine::Handle<Engine::GameObject> m_panelBg;
    UiDynamicLabel* m_titleLabel = nullptr;
    std::vector<AdElement> m_adElementArray;
    std::unique_ptr<SpecialAdElement> m_specialAdElement;
    UiDynamicLabel* m_globalAchieveNumber = nullptr;
    std::vector<Engine::Handle<AutoOffset>> m_offsetArray;
    int m_curPartyNumber = 0;
    int m_curShowAchieve = 0;
};

/// A bet's price button; enabled only while the coins exceed the price.
class GuessButton {
public:
    explicit GuessButton(Engine::GameObject* obj);
    void Update();

private:
    Engine::Handle<Engine::WidgetButton> m_button;
    UiDynamicLabel* m_guessPriceLabel = nullptr;
    bool m_isEnabled = true;
};

/// One racer of the bet.
class GuessItem {
public:
    explicit GuessItem(Engine::GameObject& obj);
    void Update(int showId);

private:
    UiDynamicLabel* m_showName = nullptr;
    Engine::Handle<Engine::WidgetSprite> m_headIcon;
    GuessButton m_guessButton;
    int m_showId = -1;
};

class MainPartyGuessPanel : public MainPartyPanel {
public:
    explicit MainPartyGuessPanel(Engine::GameObject& obj);
    void Update() override;

private:
    UiDynamicLabel* m_titleLabel = nullptr;
    Engine::Handle<Engine::GameObject> m_guessWinDinoLabel, m_guessWinCoinLabel;
    std::vector<GuessItem> m_guessItemArray;
    int m_curPartyNumber = 0;
    bool m_canWinCharacter = true;
};

/// A racer's "owned" or "new dinosaur" tag under its place; the buy button stays disabled.
class PartyResultButton {
public:
    explicit PartyResultButton(Engine::GameObject* obj);
    void Update(int newCharacterId);

private:
    bool m_showCharacterFinded = false;
    Engine::Handle<Engine::WidgetButton> m_buyButton;
    Engine::Handle<UiButtonEvent> m_butButtonEvent;
    UiDynamicLabel* m_ownLabel = nullptr;
};

class PartyResultCharacterPanel {
public:
    explicit PartyResultCharacterPanel(Engine::GameObject& obj);
    ~PartyResultCharacterPanel();
    PartyResultCharacterPanel(const PartyResultCharacterPanel&) = delete;
    PartyResultCharacterPanel& operator=(const PartyResultCharacterPanel&) = delete;
    void Update(int newId);
    void OnLanguageChange(void* sender, RecyclableEventArgs* args);

private:
    int m_showCharacterId = -1;
    Engine::Handle<Engine::WidgetSprite> m_sprite;
    UiDynamicLabel* m_showCharacterName = nullptr;
    PartyResultButton m_button;
};

class MainPartyResultPanel : public MainPartyPanel {
public:
    explicit MainPartyResultPanel(Engine::GameObject& obj);
    void Update() override;

private:
    std::unique_ptr<TimeCountDownLabel> m_countDownLabel;
    std::vector<std::unique_ptr<PartyResultCharacterPanel>> m_resultCharacterPanelArray;
};

/// The outcome of the bet, shown for 5 seconds before the result.
class MainPartyScoreLayer {
public:
    explicit MainPartyScoreLayer(Engine::GameObject& obj);
    ~MainPartyScoreLayer();
    MainPartyScoreLayer(const MainPartyScoreLayer&) = delete;
    MainPartyScoreLayer& operator=(const MainPartyScoreLayer&) = delete;
    void Show(float delayTime);
    void Hide(float delayTime);
    void Update();
    void OnFinishShowPartyScore(void* sender, RecyclableEventArgs* args);
    bool IsShow() const { return m_show; }

private:
    Engine::Handle<Engine::WidgetTweener> m_tweener;
    bool m_show = false;
    Engine::Handle<Engine::GameObject> m_transform, m_effect, m_winCharacterObj, m_winCoinObj;
    Engine::Handle<Engine::GameObject> m_failPicture;  ///< the picture under the failure line (child 3/0)
    UiDynamicLabel* m_winDescribe = nullptr;
    UiDynamicLabel* m_failDescribe = nullptr;
    UiDynamicLabel* m_winCharacterName = nullptr;
    UiDynamicLabel* m_gainCoinNumber = nullptr;
    Engine::Handle<Engine::WidgetSprite> m_characterIcon;
    int m_showCharacterId = -1;
    int m_achieveNumber = 0;
    bool m_winCharacter = true;
    bool m_win = true;
    float m_autoShowTime = 5;
};

class MainPartyLayer : public UiSubLayer {
public:
    explicit MainPartyLayer(Engine::GameObject& root);
    ~MainPartyLayer() override;
    void Update() override;
    void Show(float offsetTime) override;
    void Hide(float offsetTime) override;
    void UpdateState();
    void PartyHideObj(void* sender, RecyclableEventArgs* args);

private:
    std::unique_ptr<MainPartyPreviewPanel> m_previewPanel;
    std::unique_ptr<MainPartyAdPanel> m_adPanel;
    std::unique_ptr<MainPartyGuessPanel> m_guessPanel;
    std::unique_ptr<MainPartyResultPanel> m_resultPanel;
    std::unique_ptr<MainPartyScoreLayer> m_scorePanel;
};

/// The hub's party button: the countdown until the next party; it opens the party either way.
class PartyButton {
public:
    explicit PartyButton(Engine::GameObject& buttonObj);
    void Update();

private:
    Engine::Handle<Engine::GameObject> m_transform, m_unlockState, m_lockState;
    std::unique_ptr<TimeCountDownLabel> m_countDownLabel;
    bool m_isReady = false;
};

/// A start button over the party island, shown while a party is due. No screen holds one.
class PartyStartButton {
public:
    explicit PartyStartButton(Engine::GameObject& buttonObj);
    void Update();

private:
    Engine::Handle<Engine::GameObject> m_transform, m_gameObject;
    bool m_isReady = true;
};

/// A racer's head with a "new" tag while it is not found. No screen holds one.
class PartyGuessCharacterIcon {
public:
    explicit PartyGuessCharacterIcon(Engine::GameObject& baseObject);
    void Update(int newId);

private:
    int m_showCharacterId = -1;
    bool m_showCharacterNew = false;
    Engine::Handle<Engine::WidgetSprite> m_iconSprite;
    Engine::Handle<Engine::GameObject> m_newTagObj;
};

/// On the party layer's animated panels: the end of a hide animation raises UiManager.OnPartyHideObj.
class SubLayerEventController : public Engine::Component {
public:
    void HideLayerObj();
    void Start() override;
    bool OnMessage(std::string_view method, std::string_view argument) override;
};

}  // namespace CustomGame
