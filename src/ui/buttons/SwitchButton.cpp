/*
 * Keeps the settings buttons in step with values that are changed elsewhere. Each control
 * remembers what it last drew, and its Update compares that with the current setting and redraws
 * only on a difference. The language comes from LocalizationManager, the other values from the
 * live DataManager through Settings(). While that gives null, those controls keep their last
 * state. No press is handled here.
 */
#include "ui/buttons/SwitchButton.h"

#include "data/DataManager.h"
#include "data/consts/GlobalStringConst.h"
#include "data/localization/LocalizationManager.h"
#include "engine/widgets/WidgetButton.h"
#include "engine/widgets/WidgetSprite.h"
#include "frame/state/StateManager.h"
#include "ui/UiStateManager.h"
#include "ui/labels/LabelComponents.h"

namespace CustomGame {
namespace {
// Asked for on each use and not kept, so no control holds on to settings whose DataManager has
// gone.
const SettingData* Settings() {
    DataManager* data = DataManager::Live();
    return data ? data->SettingData() : nullptr;
}
bool ChangingLanguage() {
    // The order matters: Instance() is reached only after HasInstance(), and the flag only after
    // UiState is known to exist.
    return StateManager::HasInstance() && StateManager::Instance().UiState &&
           StateManager::Instance().UiState->IsChangeingLanguage;
}
}  // namespace

// The label stays null when there is no child 0 or it lacks the component; the Draw methods check
// for that.
SwitchButton::SwitchButton(Engine::GameObject& buttonObj) {
    if (buttonObj.childCount() > 0)
        if (auto* component = buttonObj.child(0)->GetComponent<AutoCreateDynamicLabel>())
            m_buttonShowLabel = &component->AutoCreateUiLabel();
}

LanguageButton::LanguageButton(Engine::GameObject& buttonObj)
    : SwitchButton(buttonObj),
      m_button(buttonObj.GetComponent<Engine::WidgetButton>()),
      m_curType(LocalizationManager::Instance().GetLanguageType()) {
    Draw();
}

void LanguageButton::Draw() {
    if (!m_buttonShowLabel) return;
    m_buttonShowLabel->UpdateDynamicLabel(0, std::string_view(LocalizationManager::Instance().CurTextBank().GetKey()));
    m_buttonShowLabel->Update();
}

void LanguageButton::Update() {
    const LanguageType type = LocalizationManager::Instance().GetLanguageType();
    if (type != m_curType) {
        m_curType = type;
        Draw();
    }
    // UiManager sets the flag when a refresh starts and clears it at the end of the frame, so the
    // button cannot be pressed while the texts are being redrawn.
    const bool enable = !ChangingLanguage();
    if (enable != m_buttonEnable) {
        m_buttonEnable = enable;
        if (auto* button = m_button.Get()) button->SetIsEnabled(enable);
    }
}

// The member pointer selects which on/off setting this button mirrors, so one class serves any
// bool getter of SettingData. The value is read before Draw, so the first picture already matches
// it.
OnOffSwitchButton::OnOffSwitchButton(Engine::GameObject& buttonObj, bool (SettingData::*read)() const)
    : SwitchButton(buttonObj), m_read(read), m_iconSprite(buttonObj.GetComponent<Engine::WidgetSprite>()) {
    if (const SettingData* settings = Settings()) m_curState = (settings->*m_read)();
    Draw();
}

void OnOffSwitchButton::Draw() {
    if (m_buttonShowLabel) {
        m_buttonShowLabel->UpdateDynamicLabel(0,
                                              m_curState ? UiStaticLabelTextType::Open : UiStaticLabelTextType::Close);
        m_buttonShowLabel->Update();
    }
    // The icon table is ordered on, then off: a true state takes index 0 and a false one index 1.
    if (auto* sprite = m_iconSprite.Get())
        sprite->SetSprite(GlobalStringConst::SwitchButtonIconName[m_curState ? 0 : 1]);
}

void OnOffSwitchButton::Update() {
    const SettingData* settings = Settings();
    if (!settings) return;
    const bool state = (settings->*m_read)();
    if (state == m_curState) return;
    m_curState = state;
    Draw();
}

QualityButton::QualityButton(Engine::GameObject& buttonObj) : SwitchButton(buttonObj) {
    if (const SettingData* settings = Settings()) m_curState = settings->QualityType();
    Draw();
}

void QualityButton::Draw() {
    if (!m_buttonShowLabel) return;
    // Any quality other than HighQuality is labelled Low.
    m_buttonShowLabel->UpdateDynamicLabel(
        0, m_curState == CustomQualityType::HighQuality ? UiStaticLabelTextType::High : UiStaticLabelTextType::Low);
    m_buttonShowLabel->Update();
}

void QualityButton::Update() {
    const SettingData* settings = Settings();
    // The null test must come first, as the comparison reads through settings.
    if (!settings || settings->QualityType() == m_curState) return;
    m_curState = settings->QualityType();
    Draw();
}

HandleSwitchComponent::HandleSwitchComponent(Engine::GameObject& root) {
    // Stops at the shorter of the list and the child count, leaving the remaining handles empty.
    // The children's order must follow the numbers of the handle type, which serves as the index
    // below.
    for (std::size_t i = 0; i < m_handleButtonList.size() && i < root.childCount(); ++i)
        m_handleButtonList[i] = root.child(i)->GetComponent<Engine::WidgetButton>();
    if (const SettingData* settings = Settings()) m_showHandleType = settings->HandleType();
    // The button of the current choice is the disabled one, which marks it and keeps it from being
    // chosen again. The type's number must lie within the list, as the index is not checked.
    if (auto* button = m_handleButtonList[std::size_t(m_showHandleType)].Get()) button->SetIsEnabled(false);
}

void HandleSwitchComponent::Update() {
    const SettingData* settings = Settings();
    if (!settings || settings->HandleType() == m_showHandleType) return;
    m_showHandleType = settings->HandleType();
    // Enabling all of them first frees the previous choice without having to remember it. Going
    // from type 0 to 1, button 0 becomes pressable again and button 1 is then disabled.
    for (auto& handle : m_handleButtonList)
        if (auto* button = handle.Get()) button->SetIsEnabled(true);
    if (auto* button = m_handleButtonList[std::size_t(m_showHandleType)].Get()) button->SetIsEnabled(false);
}

}  // namespace CustomGame
