#pragma once
/// The in-run display's panels. Each sits at its hidden place until first shown, then moves between its
/// shown and hidden anchored positions; the layer decides every frame which panels show, and the panels
/// poll what they draw and redraw only when it changed.
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "frame/text/SpeedString.h"
#include "run/states/RunState.h"

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetImage.h"
#include "engine/widgets/WidgetLabel.h"
#include "engine/widgets/WidgetSprite.h"

namespace CustomGame {

class AutoChangeNumberULabel;

/// The head mover's position in screen pixels, through the run camera; the origin outside a run.
Engine::Vector3 HeadCharacterScreenPosition();
enum class AbilityCollectState : int;

class SimpleUiPanel : public Engine::Component {
public:
    Engine::Vector2 ShowAnchoredPosition{0, 0};
    Engine::Vector2 HideAnchoredPosition{0, 0};

    virtual void Show();
    virtual void Hide();
    bool IsShow() const { return m_show; }

    void Awake() override;
    void LoadFields(const Engine::Fields& fields) override;

protected:
    /// The base's creation step: takes the panel's own rect transform. True the first time only, so that the
    /// layer can build a panel whose object has not been active yet.
    bool InitPanel();

    Engine::Handle<Engine::RectTransform> m_rTransform;
    bool m_show = false;

private:
    bool m_created = false;
};

/// The coin counter: a rolling number towards the balance.
class GameIconPanel : public SimpleUiPanel {
public:
    GameIconPanel();
    ~GameIconPanel() override;
    void Awake() override;
    void Show() override;
    void OnUpdate();
    int ShownNumber() const;

private:
    std::unique_ptr<AutoChangeNumberULabel> m_label;
};

/// The distance counter, redrawn every tenth count.
class GameScoreMenuPanel : public SimpleUiPanel {
public:
    void Awake() override;
    void Show() override;
    void OnUpdate();

private:
    int m_curScore = -1;
    SpeedString m_labelValueCache{10};
    Engine::Handle<Engine::WidgetLabel> m_label;
    int m_number = 0;
};

/// The screen-recording button and the "recording" tip of the current language.
class GameRecordPanel : public SimpleUiPanel {
public:
    void Awake() override;
    void OnUpdate();

private:
    Engine::Handle<Engine::GameObject> m_buttonObj;
    Engine::Handle<Engine::GameObject> m_buttonBgObj;
    Engine::Handle<Engine::GameObject> m_tipObjCn;
    Engine::Handle<Engine::GameObject> m_tipObjEn;
    bool m_isRecord = false;
};

/// The tutorial's hint line.
class GameMessagePanel : public SimpleUiPanel {
public:
    void Awake() override;
    void Show() override;
    void OnUpdate();
    int CurMessageIndex() const { return m_curMessageIndex; }

private:
    Engine::Handle<Engine::WidgetLabel> m_label;
    int m_curMessageIndex = -1;
};

/// The ability gauge beside the head of the queue: the ability's (or, in a catch section, the island's)
/// icon over a fill that shows the charge, and a glow while it is ready or running.
class GameAbilityPanel : public SimpleUiPanel {
public:
    void Awake() override;
    void UpdateTargetProcess(float fillAmount) { m_targetFillAmount = fillAmount; }
    void UpdateIcon();
    void UpdateProcess();

    float FillAmount() const;
    bool IsVisible() const { return m_isShow; }
    bool IsEffectShown() const { return m_isShowEffect; }
    Engine::Vector2 GaugePosition() const;

private:
    Engine::Handle<Engine::RectTransform> m_abilityRTransform;
    Engine::Handle<Engine::GameObject> m_effect;
    Engine::Handle<Engine::WidgetSprite> m_process;
    Engine::Handle<Engine::WidgetImage> m_abilityIconSprite;
    float m_targetFillAmount = 0;
    float m_addSpeed = 0.3f;
    float m_minusSpeed = 2;
    RunLevelStateType m_showLevelState = RunLevelStateType::Normal;
    int m_abilityId = 1;
    int m_themeId = -1;
    bool m_isShowEffect = false;
    bool m_isShow = false;
    Engine::Vector3 m_curPosition{0, 0, 0};
};

}  // namespace CustomGame
