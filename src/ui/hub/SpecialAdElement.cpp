/*
 * Keeps a sponsor slot in step with PartyData by polling. An Update that finds the slot shown
 * compares the watched flag, the icon key and the reward with the last values kept, and touches
 * the widgets just for what differs. The constructor puts up the unwatched state to match the
 * flag's starting value, so the first Update switches nothing unless an ad has already been
 * watched.
 */
#include "ui/hub/SpecialAdElement.h"

#include "data/consts/GlobalStringConst.h"
#include "hub/PartyData.h"
#include "ui/hub/HubUiAccess.h"
#include "ui/labels/UiLabel.h"

namespace CustomGame {

SpecialAdElement::SpecialAdElement(Engine::GameObject& baseObject)
    : LayerPanel(baseObject),
      m_watchStateObj(HubUi::ChildAt(&baseObject, {1})),
      m_unWatchStateObj(HubUi::ChildAt(&baseObject, {2})),
      m_adPreviewLabel(HubUi::DynamicLabel(HubUi::ChildAt(&baseObject, {2, 0}))),
      m_adAchieveLabel(HubUi::DynamicLabel(HubUi::ChildAt(&baseObject, {1, 1}))) {
    if (Engine::GameObject* icon = HubUi::ChildAt(&baseObject, {0}))
        m_adIconSprite = icon->GetComponent<Engine::WidgetSprite>();
    baseObject.SetActive(true);
    HubUi::SetActive(m_unWatchStateObj.Get(), true);
    HubUi::SetActive(m_watchStateObj.Get(), false);
}

void SpecialAdElement::Update() {
    const PartyData* party = HubUi::Party();
    if (!IsShown() || !party) return;
    if (party->HasSpecialAd != m_watched) {
        m_watched = party->HasSpecialAd;
        HubUi::SetActive(m_unWatchStateObj.Get(), !m_watched);
        HubUi::SetActive(m_watchStateObj.Get(), m_watched);
    }
    // Chinese icons use keys 100 higher: ad id 3 looks up 3, or 103 in Chinese. A language switch
    // therefore changes the key and fetches the icon again.
    const int key = party->GetAdId(0) + (HubUi::IsChinese() ? 100 : 0);
    if (key != m_adId) {
        m_adId = key;
        if (auto* icon = m_adIconSprite.Get())
            if (auto name = GlobalStringConst::AdIconNameDic.Find(key)) icon->SetSprite(*name);
    }
    const int reward = party->GetSpecialAdAchieve(HubUi::PopularityLevel());
    if (reward == m_curShowAchieveNum) return;
    m_curShowAchieveNum = reward;
    for (UiDynamicLabel* label : {m_adPreviewLabel, m_adAchieveLabel}) {
        if (!label) continue;
        label->UpdateDynamicLabel(0, reward);
        label->Update();
    }
}

}  // namespace CustomGame
