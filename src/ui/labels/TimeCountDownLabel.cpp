/*
 * Splits a remaining time into hours, minutes and seconds, stores them in placeholders 0 to 2 of
 * the object's dynamic label, and redraws once after all three.
 */
#include "ui/labels/TimeCountDownLabel.h"

#include "data/consts/GlobalLongConst.h"
#include "ui/labels/LabelComponents.h"

namespace CustomGame {

TimeCountDownLabel::TimeCountDownLabel(Engine::GameObject& obj) : LayerPanel(obj) {
    if (auto* component = obj.GetComponent<AutoCreateDynamicLabel>()) m_dynamicLabel = &component->AutoCreateUiLabel();
}

void TimeCountDownLabel::Update(std::int64_t lastTime) {
    if (!IsShown() || !m_dynamicLabel) return;
    m_dynamicLabel->UpdateDynamicLabel(0, static_cast<int>(lastTime / GlobalLongConst::TimeTransParaHour));
    // Division comes before the remainder: 125 minutes left give 2 hours above and 125 % 60 = 5
    // here.
    m_dynamicLabel->UpdateDynamicLabel(1, static_cast<int>(lastTime / GlobalLongConst::TimeTransParaMin % 60));
    m_dynamicLabel->UpdateDynamicLabel(2, static_cast<int>(lastTime / GlobalLongConst::TimeTransParaSec % 60));
    m_dynamicLabel->Update();
}

}  // namespace CustomGame
