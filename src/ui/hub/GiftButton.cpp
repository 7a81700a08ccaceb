/*
 * Polls the ad and hub state and keeps two switches: whether the button is offered at all, and
 * whether it can be pressed or is counting down. The widgets are touched only when a switch flips;
 * the countdown is rewritten on each update while it runs.
 */
#include "ui/hub/GiftButton.h"

#include "data/consts/GlobalLongConst.h"
#include "data/types/AdPoint.h"
#include "frame/state/EduStateManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdStateManager.h"
#include "ui/hub/HubUiAccess.h"
#include "ui/labels/UiLabel.h"

namespace CustomGame {

GiftButton::GiftButton(Engine::GameObject& baseObject)
    : m_baseObject(&baseObject),
      m_baseButton(baseObject.GetComponent<Engine::WidgetButton>()),
      m_unlockState(HubUi::ChildAt(&baseObject, {0})),
      m_lockState(HubUi::ChildAt(&baseObject, {1})),
      m_timeCountDownLabel(HubUi::DynamicLabel(HubUi::ChildAt(&baseObject, {1, 1}))) {
    // These states mirror the initial m_show false and m_unlock true; Update reacts only to
    // differences from those flags, so both sides must start equal.
    baseObject.SetActive(false);
    if (auto* button = m_baseButton.Get()) button->SetIsEnabled(true);
    HubUi::SetActive(m_unlockState.Get(), true);
    HubUi::SetActive(m_lockState.Get(), false);
}

void GiftButton::Update() {
    const AdStateManager* ads = HubUi::AdStates();
    const bool offered = ads && ads->CanShowGiftButton() && AdManager::HasCacheAd(AdPoint::Gift) &&
                         HubUi::CurEduState() == EduState::Level0;
    if (offered && !m_show) {
        m_show = true;
        HubUi::SetActive(m_baseObject.Get(), true);
    } else if (!offered && m_show) {
        m_show = false;
        HubUi::SetActive(m_baseObject.Get(), false);
        return;
    }
    if (!m_show || !ads) return;
    const std::int64_t t = ads->GetCanGiftLastTime();
    // No time left, zero or negative, means that the gift can be taken.
    const bool available = t <= 0;
    if (available != m_unlock) {
        m_unlock = available;
        if (auto* button = m_baseButton.Get()) button->SetIsEnabled(available);
        HubUi::SetActive(m_unlockState.Get(), available);
        HubUi::SetActive(m_lockState.Get(), !available);
    }
    if (available || !m_timeCountDownLabel) return;
    // Division comes before the remainder, so each field stays within 0 to 59: 125 whole seconds
    // left show as 2 and 5.
    m_timeCountDownLabel->UpdateDynamicLabel(0, static_cast<int>(t / GlobalLongConst::TimeTransParaMin % 60));
    m_timeCountDownLabel->UpdateDynamicLabel(1, static_cast<int>(t / GlobalLongConst::TimeTransParaSec % 60));
    m_timeCountDownLabel->Update();
}

}  // namespace CustomGame
