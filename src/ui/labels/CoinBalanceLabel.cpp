#include "ui/labels/CoinBalanceLabel.h"

#include "data/DataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/WidgetLabel.h"

namespace CustomGame {
void CoinBalanceLabel::OnEnable() {
    // The screen outlives its showings: each opens on the balance as it is, not rolling from the last one.
    if (!m_number)
        m_number = std::make_unique<AutoChangeNumberLabel>(gameObject().GetComponent<Engine::WidgetLabel>(), 10);
    m_number->FirstInitValue(DataManager::CoinBalance());
}

void CoinBalanceLabel::Update() {
    if (m_number) m_number->Update(DataManager::CoinBalance());
}

}  // namespace CustomGame
