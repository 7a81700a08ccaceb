/*
 * Shows a number that runs towards its target over several Update calls instead of jumping. The
 * base starts from the coin balance, the derived label from 0, and FirstInitValue skips the run.
 * No time is measured, so the speed depends on how often Update is called.
 */
#include "ui/labels/AutoChangeNumberLabel.h"

#include <cstdlib>

#include "data/DataManager.h"
#include "engine/widgets/WidgetLabel.h"

namespace CustomGame {

AutoChangeNumberLabel::AutoChangeNumberLabel(Engine::WidgetLabel* label, int maxLength)
    : AutoChangeNumberLabel(label, maxLength, DataManager::CoinBalance()) {
    Draw();
}

AutoChangeNumberLabel::AutoChangeNumberLabel(Engine::WidgetLabel* label, int maxLength, int start)
    : m_curNumber(start), m_targetNumber(start), m_labelValueCache(maxLength), m_label(label) {}

void AutoChangeNumberLabel::Update(int targetNumber) {
    m_targetNumber = targetNumber;
    if (m_targetNumber == m_curNumber) return;
    // A gap of 300 gives a step of 13, one of 20 a step of 3: without the added 3, gaps under 30
    // would divide to 0 and stall. The clamps below prevent overshooting.
    const int step = std::abs(m_targetNumber - m_curNumber) / 30 + 3;
    if (m_targetNumber > m_curNumber)
        m_curNumber = std::min(m_curNumber + step, m_targetNumber);
    else
        m_curNumber = std::max(m_curNumber - step, m_targetNumber);
    Draw();
}

void AutoChangeNumberLabel::FirstInitValue(int value) {
    m_curNumber = m_targetNumber = value;
    Draw();
}

void AutoChangeNumberLabel::Draw() {
    m_labelValueCache.Clear();
    m_labelValueCache.Append(m_curNumber);
    if (Engine::WidgetLabel* label = m_label.Get()) label->SetText(m_labelValueCache.View(), true);
}

AutoChangeNumberULabel::AutoChangeNumberULabel(Engine::WidgetLabel* label, int maxLength)
    : AutoChangeNumberLabel(label, maxLength, 0) {
    // Drawn here because a call from the base constructor would run the base's Draw.
    Draw();
}

void AutoChangeNumberULabel::Draw() {
    m_labelValueCache.Clear();
    m_labelValueCache.Append(m_curNumber);
    if (Engine::WidgetLabel* label = m_label.Get()) label->SetText(m_labelValueCache.GetString());
}

}  // namespace CustomGame
