/*
 * Remembers the last price, maximum state and enabled state, and touches the widgets only when one
 * of them changes. The coin balance is read on every Update, so the button follows earnings and
 * spending without an event.
 */
#include "ui/buttons/LevelUpButton.h"

#include "data/DataManager.h"
#include "engine/widgets/WidgetButton.h"
#include "ui/labels/LabelComponents.h"

namespace CustomGame {

LevelUpButton::LevelUpButton(Engine::GameObject& baseObject)
    : m_button(baseObject.GetComponent<Engine::WidgetButton>()),
      m_maxLevelState(baseObject.child(0)),
      m_notMaxLevelState(baseObject.child(1)) {
    // The root must have at least two children, as child 1 is used without a check; only the price
    // label is optional.
    Engine::GameObject* below = baseObject.child(1);
    if (below->childCount() > 1)
        if (auto* component = below->child(1)->GetComponent<AutoCreateDynamicLabel>())
            m_levelUpPriceLabel = &component->AutoCreateUiLabel();
    // Brings the widgets in line with the fields' starting values, because Update acts only on
    // differences.
    m_maxLevelState->SetActive(false);
    m_notMaxLevelState->SetActive(true);
    if (auto* button = m_button.Get()) button->SetIsEnabled(false);
}

void LevelUpButton::Update(int price, bool maxLevel) {
    if (maxLevel != m_maxLevel) {
        m_maxLevel = maxLevel;
        m_maxLevelState->SetActive(maxLevel);
        m_notMaxLevelState->SetActive(!maxLevel);
    }
    if (price != m_lastPrice) {
        m_lastPrice = price;
        if (m_levelUpPriceLabel) {
            m_levelUpPriceLabel->UpdateDynamicLabel(0, price);
            m_levelUpPriceLabel->Update();
        }
    }
    const int coins = DataManager::CoinBalance();
    // At a price of 100, 99 coins leave the button disabled and 100 enable it.
    const bool enable = !m_maxLevel && coins >= m_lastPrice;
    if (enable != m_buttonIsEnable) {
        m_buttonIsEnable = enable;
        if (auto* button = m_button.Get()) button->SetIsEnabled(enable);
    }
}

}  // namespace CustomGame
