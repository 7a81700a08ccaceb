/*
 * Shows the coin machine of the island in GameData::SelectThemeId. VendingMachineLayer::Update
 * fetches the figures from ThemeData and hands them to the name label, the level-up button and the
 * two bars; it does nothing while hidden. Each bar writes its own label and turns its figures into
 * a fraction, and ThemeProgressBar::Step moves the fill towards it, so the fill advances only as
 * long as Update keeps being called.
 */
#include "ui/hub/VendingMachineLayer.h"

#include "data/GameData.h"
#include "data/ThemeData.h"
#include "data/localization/LocalizationDataElement.h"
#include "ui/UiManager.h"
#include "ui/hub/HubUiAccess.h"
#include "ui/labels/UiLabel.h"

namespace CustomGame {

VendingMachineNameLabel::VendingMachineNameLabel(Engine::GameObject* obj) : m_label(HubUi::DynamicLabel(obj)) {
    // Needed because Update skips a machine already named; the this pointer is also the key for
    // removal in the destructor.
    UiManager::Instance().OnLanguageChange.Add(this, [](void* self, void*, RecyclableEventArgs*) {
        auto* me = static_cast<VendingMachineNameLabel*>(self);
        if (me->m_showTheme >= 0 && me->m_label)
            me->m_label->UpdateDynamicLabel(0, CurTextBank().GetVendingMachineName(me->m_showTheme));
    });
}

VendingMachineNameLabel::~VendingMachineNameLabel() {
    if (UiManager::HasInstance()) UiManager::Instance().OnLanguageChange.Remove(this);
}

void VendingMachineNameLabel::Update(int showTheme) {
    if (showTheme == m_showTheme || showTheme < 0) return;
    m_showTheme = showTheme;
    if (!m_label) return;
    m_label->UpdateDynamicLabel(0, CurTextBank().GetVendingMachineName(showTheme));
    m_label->Update();
}

ThemeProgressBar::ThemeProgressBar(Engine::GameObject* obj)
    : m_process(obj ? obj->GetComponent<Engine::WidgetSprite>() : nullptr),
      m_processDynamicLabel(HubUi::DynamicLabel(HubUi::Named(obj, "ProgressLabel"))),
      m_speedUpObj(HubUi::Named(obj, "SpeedUpIcon")) {
    HubUi::SetActive(m_speedUpObj.Get(), false);
}

// Expects the caller to have written the label's slots, as it begins by updating the label. The
// fill moves from its current value towards the target through StepFill, so one call need not
// reach it.
void ThemeProgressBar::Step(float target) {
    if (m_processDynamicLabel) m_processDynamicLabel->Update();
    m_targetProcess = target;
    m_curProcess = HubUi::StepFill(m_curProcess, m_targetProcess);
    if (auto* sprite = m_process.Get()) sprite->SetFillAmount(m_curProcess);
    // The data's gain speed and cap already include the raised output; the mark says so from the start.
    if (!m_showSpeedUp) {
        m_showSpeedUp = true;
        HubUi::SetActive(m_speedUpObj.Get(), true);
    }
}

void ThemeOutPutProgress::Update(int curSpeed, int curLevel, int maxLevel) {
    if (m_processDynamicLabel) m_processDynamicLabel->UpdateDynamicLabel(0, curSpeed);
    // The casts avoid integer division, which would give 0 for level 3 of 12 instead of 0.25. A
    // maximum of 0 gives an empty bar, not a division by zero.
    Step(maxLevel > 0 ? static_cast<float>(curLevel) / static_cast<float>(maxLevel) : 0.0f);
}

// The cap is the first parameter but the label's second slot, and both are int, so swapped
// arguments would still compile. With a cap of 200, 50 coins fill a quarter.
void ThemeStoreProgress::Update(int maxStore, int curStore) {
    if (m_processDynamicLabel) {
        m_processDynamicLabel->UpdateDynamicLabel(0, curStore);
        m_processDynamicLabel->UpdateDynamicLabel(1, maxStore);
    }
    Step(maxStore > 0 ? static_cast<float>(curStore) / static_cast<float>(maxStore) : 0.0f);
}

VendingMachineLayer::VendingMachineLayer(Engine::GameObject& root) : UiSubLayer(root) {
    Engine::GameObject* panel = HubUi::ChildAt(&root, {0});
    m_vendingMachineNameLabel =
        std::make_unique<VendingMachineNameLabel>(HubUi::Named(panel, "VendingMachineNameLabel"));
    if (Engine::GameObject* button = HubUi::Named(panel, "ThemeLevelUpButton"))
        m_levelUpButton = std::make_unique<LevelUpButton>(*button);
    // The bars are made even if their objects are missing, because Update and the header's
    // accessors dereference them untested; the level-up button may be absent.
    m_outputProcess = std::make_unique<ThemeOutPutProgress>(HubUi::Named(panel, "ThemeOutputProgress"));
    m_storeProcess = std::make_unique<ThemeStoreProgress>(HubUi::Named(panel, "ThemeStoreProgress"));
    m_levelLabel =
        HubUi::DynamicLabel(HubUi::Named(HubUi::Named(panel, "VendingMachineLevelBg"), "VendingMachineLevelLabel"));
}

void VendingMachineLayer::Update() {
    if (!m_show) return;
    const GameData* game = HubUi::Game();
    const ThemeData* themes = HubUi::Themes();
    if (!game || !themes) return;
    const int themeId = game->SelectThemeId;
    const auto theme = static_cast<ThemeType>(themeId);
    const int level = themes->GetThemeElementData(themeId).Level;
    // The starting value of -1 makes level 0 count as a change on the first pass.
    if (level != m_showLevel) {
        m_showLevel = level;
        if (m_levelLabel) {
            m_levelLabel->UpdateDynamicLabel(0, level);
            m_levelLabel->Update();
        }
    }
    m_vendingMachineNameLabel->Update(themeId);
    if (m_levelUpButton) m_levelUpButton->Update(themes->GetLevelUpPrice(theme), themes->MaxLevel(theme));
    m_outputProcess->Update(themes->GetCurGainSpeed(theme), themes->GetCurLevel(theme), themes->GetMaxLevel(theme));
    m_storeProcess->Update(themes->GetCurMaxStore(theme), themes->GetCurStore(theme));
}

void VendingMachineLayer::Show(float delayTime) {
    if (!m_show) {
        m_show = true;
        for (auto& handle : m_tweenArray)
            if (auto* tween = handle.Get()) tween->PlayForward(delayTime);
    }
    Update();
}

void VendingMachineLayer::Hide(float delayTime) {
    if (!m_show) return;
    m_show = false;
    // A negative delay is raised to 0, so -1 starts the reverse without waiting.
    for (auto& handle : m_tweenArray)
        if (auto* tween = handle.Get()) tween->PlayReverse(delayTime < 0 ? 0 : delayTime);
}

}  // namespace CustomGame
