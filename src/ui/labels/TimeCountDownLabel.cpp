#include "ui/labels/TimeCountDownLabel.h"

#include "data/consts/GlobalLongConst.h"
#include "ui/labels/LabelComponents.h"

namespace CustomGame {

TimeCountDownLabel::TimeCountDownLabel(Engine::GameObject& obj) : m_baseObject(&obj) {
    if (auto* component = obj.GetComponent<AutoCreateDynamicLabel>()) m_dynamicLabel = &component->AutoCreateUiLabel();
}

void TimeCountDownLabel::Update(std::int64_t lastTime) {
    if (!m_show || !m_dynamicLabel) return;
    m_dynamicLabel->UpdateDynamicLabel(0, static_cast<int>(lastTime / GlobalLongConst::TimeTransParaHour));
    m_dynamicLabel->UpdateDynamicLabel(1, static_cast<int>(lastTime / GlobalLongConst::TimeTransParaMin % 60));
    m_dynamicLabel->UpdateDynamicLabel(2, static_cast<int>(lastTime / GlobalLongConst::TimeTransParaSec % 60));
    m_dynamicLabel->Update();
}

void TimeCountDownLabel::Show() {
    if (m_show) return;
    m_show = true;
    if (auto* object = m_baseObject.Get()) object->SetActive(true);
}

void TimeCountDownLabel::Hide() {
    if (!m_show) return;
    m_show = false;
    if (auto* object = m_baseObject.Get()) object->SetActive(false);
}

}  // namespace CustomGame
