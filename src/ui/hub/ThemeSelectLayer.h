#pragma once
/// The island chooser of the hub (view Level1): a dragged and tapped list of the islands in display order
/// whose centred entry is the selected island, with its name, how many of its dinosaurs are still to be
/// found and whether it is locked; a locked island also shows a preview with its picture, two of its
/// dinosaurs and its two unlock conditions. The unlock button of the bottom bar is here too.
#include <memory>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/WidgetButton.h"
#include "engine/widgets/WidgetSprite.h"
#include "engine/widgets/WidgetTweener.h"
#include "ui/UiLayer.h"
#include "ui/UiSubLayer.h"
#include "ui/layout/ScrollView.h"

namespace CustomGame {

class UiDynamicLabel;

/// An island's name (also the start island's name on the play button).
class ThemeNameLabel {
public:
    explicit ThemeNameLabel(Engine::GameObject* obj);
    ~ThemeNameLabel();
    ThemeNameLabel(const ThemeNameLabel&) = delete;
    ThemeNameLabel& operator=(const ThemeNameLabel&) = delete;
    void Update(int themeId);

private:
    UiDynamicLabel* m_label = nullptr;
    int m_showThemeId = -1;
};

/// How many of the island's dinosaurs are still to be found, or that all are; only for an open island.
class ThemeStateLabel {
public:
    explicit ThemeStateLabel(Engine::GameObject* obj);
    void Update(int themeId);

private:
    Engine::Handle<Engine::GameObject> m_baseObject, m_notAllUnLockLabel, m_allUnlokLabel;
    UiDynamicLabel* m_dynamicLabel = nullptr;
    int m_showNumber = 0;
    bool m_show = false;
};

/// The "locked" text, visible exactly while the selected island is locked.
class ThemeLockLabel {
public:
    explicit ThemeLockLabel(Engine::GameObject* obj);
    void Update(int themeId);

private:
    UiDynamicLabel* m_dynamicLabel = nullptr;
    bool m_showNull = true;
};

/// The preview's pictures: the island ("00") and two of its dinosaurs ("01", "02"), written into the
/// preview's own atlas.
class ThemeForenoticeTexture {
public:
    explicit ThemeForenoticeTexture(Engine::GameObject* spriteObj);
    void Update(int themeId);

private:
    Engine::AtlasPtr m_atlas;
    const Engine::AtlasSprite* m_themeForenoticeSprite = nullptr;
    const Engine::AtlasSprite* m_character1Sprite = nullptr;
    const Engine::AtlasSprite* m_character2Sprite = nullptr;
};

/// The popularity condition: the level needed, with a mark once it is reached.
class ThemeUnlockCondition1Label {
public:
    explicit ThemeUnlockCondition1Label(Engine::GameObject* obj);
    void Update(int themeId);

private:
    UiDynamicLabel* m_conditionLabel = nullptr;
    Engine::Handle<Engine::GameObject> m_conditionStateObj;
    int m_popularityNeedLevel = -1;
    bool m_reachGoal = false;
};

/// The rank condition: the island that must be open first, with a mark once it is.
class ThemeUnlockCondition2Label {
public:
    explicit ThemeUnlockCondition2Label(Engine::GameObject* obj);
    ~ThemeUnlockCondition2Label();
    ThemeUnlockCondition2Label(const ThemeUnlockCondition2Label&) = delete;
    ThemeUnlockCondition2Label& operator=(const ThemeUnlockCondition2Label&) = delete;
    void Update(int themeId);

private:
    void OnLanguageChange();
    UiDynamicLabel* m_conditionLabel = nullptr;
    Engine::Handle<Engine::GameObject> m_conditionStateObj;
    int m_needUnlockRank = -1;
    bool m_reachGoal = false;
};

/// The locked island's preview panel.
class ThemeForenoticePanel {
public:
    explicit ThemeForenoticePanel(Engine::GameObject& root);
    void Update(int themeId);
    void Show();
    void Hide();
    bool IsShow() const { return m_show; }

private:
    Engine::Handle<Engine::WidgetTweener> m_tweener;
    std::unique_ptr<ThemeForenoticeTexture> m_showThemeTexture;
    std::unique_ptr<ThemeUnlockCondition1Label> m_unlockConditionLabel1;
    std::unique_ptr<ThemeUnlockCondition2Label> m_unlockConditionLabel2;
    bool m_show = false;
    int m_themeId = -1;
};

/// The list and the selected island's labels.
class ThemeMessagePanel {
public:
    explicit ThemeMessagePanel(Engine::GameObject& root);
    void Update();
    void Show();
    void Show(float delayTime);
    void Hide();
    void SelectTheme(int themeId);

private:
    void Recentre();
    Engine::Handle<Engine::GameObject> m_root;
    Engine::Handle<Engine::WidgetTweener> m_tweener;
    bool m_show = false;
    int m_showThemeId = 0;
    std::unique_ptr<ThemeNameLabel> m_selectThemeNameLabel;
    std::unique_ptr<ThemeStateLabel> m_themeStateLabel;
    std::unique_ptr<ThemeLockLabel> m_themeLockLabel;
    std::unique_ptr<ScrollView> m_selectScrollView;
    /// The machine's picture: shown only for an open island, whose machine the atlas holds.
    Engine::Handle<Engine::GameObject> m_machinePicture;
};

class ThemeSelectLayer : public UiSubLayer {
public:
    explicit ThemeSelectLayer(Engine::GameObject& root);
    void Update() override;
    void Show(float delayTime) override;
    void Hide(float delayTime) override;
    void SelectTheme(int themeId);

private:
    std::unique_ptr<ThemeForenoticePanel> m_themeForenoticeLayer;
    std::unique_ptr<ThemeMessagePanel> m_messagePanel;
    int m_showThemeLevel = 0;
    /// The island last passed to the preview; -1 so that the first island shown is drawn, island 0 too.
    int m_showThemeId = -1;
};

/// The bottom bar's unlock button: the price, pressable when the coins, the popularity level and the
/// island of the rank below all allow it.
class ThemeUnlockButton : public LayerPanel {
public:
    explicit ThemeUnlockButton(Engine::GameObject& obj);
    void Update(int themeId);

private:
    Engine::Handle<Engine::WidgetButton> m_button;
    Engine::Handle<Engine::WidgetSprite> m_unlockIcon;
    UiDynamicLabel* m_unlockPriceLabel = nullptr;
    int m_lastPrice = 0;
    bool m_unlockButtonEnable = true;
};

}  // namespace CustomGame
