#pragma once
/// The pop-up screens that interrupt or end a run: pause, the relive offer with its countdown, the share
/// pause for a newly caught dinosaur, the double-reward offer, the special box, the tutorial's end and free
/// relive, and the mission list shown before play starts.
#include <memory>
#include <vector>

#include "ui/menus/MissionPanel.h"
#include "ui/menus/TweenUiLayer.h"
#include "ui/run/ScoreUiLayer.h"

namespace Engine {
class RectTransform;
}

namespace CustomGame {

class HandleSwitchComponent;
class SoundButton;
class MusicButton;
class UiPosterTexture;

class PauseUiLayer : public TweenUiLayer {
public:
    /// Child 4 holds the three steering buttons; "SoundButton" and "MusicButton" are the sound switches.
    explicit PauseUiLayer(const UiLayerConfig& config);
    ~PauseUiLayer() override;
    void Update() override;

protected:
    /// The tutorial's run does not answer the sound switches, so there they are not offered and the panel
    /// closes up around what is left.
    void OnShow() override;

private:
    /// The sound and music rows together, in canvas units.
    static constexpr float kSoundRowsHeight = 320;

    std::unique_ptr<HandleSwitchComponent> m_handleSwitchComponent;
    std::unique_ptr<SoundButton> m_soundButton;
    std::unique_ptr<MusicButton> m_musicButton;
    Engine::Handle<Engine::RectTransform> m_window;
    float m_windowHeight = 0;
};

/// The relive offer: pay coins, watch an advertisement, or let the countdown run out.
class ReliveLayer : public TweenUiLayer {
public:
    static constexpr float kCountdownSeconds = 5;

    explicit ReliveLayer(const UiLayerConfig& config);
    void Show() override;
    void Hide() override;
    void Update() override;

    float Countdown() const { return m_quickScoreLastTime; }

private:
    Engine::Handle<Engine::GameObject> m_noAdObj;
    Engine::Handle<Engine::GameObject> m_coinLessObj;
    Engine::Handle<Engine::GameObject> m_coinMoreObj;
    UiDynamicLabel* m_countDownLabel = nullptr;
    UiDynamicLabel* m_coinBuyReliveButtonLabel1 = nullptr;
    UiDynamicLabel* m_coinBuyReliveButtonLabel2 = nullptr;
    float m_quickScoreLastTime = 0;
};

class DoubleupLayer : public TweenUiLayer {
public:
    explicit DoubleupLayer(const UiLayerConfig& config);

protected:
    void OnShow() override;

private:
    UiDynamicLabel* m_achieveDescribeLabel = nullptr;
};

class OpenBoxUiLayer : public TweenUiLayer {
public:
    explicit OpenBoxUiLayer(const UiLayerConfig& config);

protected:
    void OnShow() override;

private:
    UiDynamicLabel* m_item1 = nullptr;
    UiDynamicLabel* m_item2 = nullptr;
};

class SharePauseUiLayer : public UiLayer {
public:
    explicit SharePauseUiLayer(const UiLayerConfig& config);
    void Show() override;
    void Hide() override;

private:
    std::vector<Engine::Handle<Engine::WidgetTweener>> m_tweenArray;
    UiDynamicLabel* m_characterNameLabel = nullptr;
    UiDynamicLabel* m_characterDesLabel = nullptr;
    UiDynamicLabel* m_shareAchieveLabel = nullptr;
    std::shared_ptr<UiPosterTexture> m_texture;
};

class FirstScoreUiLayer : public TweenUiLayer {
public:
    explicit FirstScoreUiLayer(const UiLayerConfig& config);

protected:
    void OnShow() override;

private:
    std::unique_ptr<ScoreNewCharacterPanelElement> m_saveCharacterPanel;
    UiDynamicLabel* m_achieveLabel = nullptr;
};

class FreeReliveLayer : public TweenUiLayer {
public:
    using TweenUiLayer::TweenUiLayer;
};

class StartShowMissionLayer : public TweenUiLayer {
public:
    /// The mission list is child 2.
    explicit StartShowMissionLayer(const UiLayerConfig& config);
    void Update() override;

private:
    std::unique_ptr<MissionPanel> m_missionPanel;
};

}  // namespace CustomGame
