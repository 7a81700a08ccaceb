/*
 * Turns the fields of scene components into label objects on the text widget of the same scene
 * object. LoadFields runs on the stored settings and reports bad ones, and Start builds the label
 * and hands the UI manager a plain pointer to it, while the component keeps ownership. The dynamic
 * label can also be built earlier, by whoever asks for it first.
 */
#include "ui/labels/LabelComponents.h"

#include "data/consts/GlobalStringConst.h"
#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/WidgetLabel.h"
#include "ui/UiManager.h"

namespace CustomGame {

UiDynamicLabel& AutoCreateDynamicLabel::AutoCreateUiLabel() {
    // The label gets its own copy of Config, so a change to Config after the first call has no
    // effect on it.
    if (!m_autoCreateUiLabel)
        m_autoCreateUiLabel =
            std::make_unique<UiDynamicLabel>(gameObject().GetComponent<Engine::WidgetLabel>(), Config);
    return *m_autoCreateUiLabel;
}

void AutoCreateDynamicLabel::LoadFields(const Engine::Fields& fields) {
    Config = UiDynamicLabelConfig::FromFields(fields.Child("Config"));
}

void AutoCreateDynamicLabel::Start() {
    // Goes through the accessor so that the label registered is the one a panel may already hold.
    UiManager::Instance().AddLabel(&AutoCreateUiLabel());
}

void AutoCreateStaticLabel::LoadFields(const Engine::Fields& fields) {
    fields.Read("StaticLabelTextKey", StaticLabelTextKey);
    // Start looks this key up with At, so an unknown one is reported here, along with the field it
    // came from.
    if (!GlobalStringConst::StaticLabelTextDic.Contains(StaticLabelTextKey))
        fields.Error("StaticLabelTextKey", "\"" + StaticLabelTextKey + "\" is not a text key");
}

void AutoCreateStaticLabel::Start() {
    // A repeated Start keeps the first label and does not register a second one.
    if (m_autoCreateUiLabel) return;
    m_autoCreateUiLabel = std::make_unique<UiStaticLabel>(gameObject().GetComponent<Engine::WidgetLabel>(),
                                                          GlobalStringConst::StaticLabelTextDic.At(StaticLabelTextKey));
    UiManager::Instance().AddLabel(m_autoCreateUiLabel.get());
}

void AutoCreateTutorialMessageLabel::LoadFields(const Engine::Fields& fields) {
    fields.Read("TutorialMessageIndex", TutorialMessageIndex);
    if (TutorialMessageIndex < 0) fields.Error("TutorialMessageIndex", "a tutorial message is numbered from 0");
}

void AutoCreateTutorialMessageLabel::Start() {
    if (m_autoCreateUiLabel) return;
    m_autoCreateUiLabel = std::make_unique<UiTutorialMessageLabel>(gameObject().GetComponent<Engine::WidgetLabel>(),
                                                                   TutorialMessageIndex);
    UiManager::Instance().AddLabel(m_autoCreateUiLabel.get());
}

void AutoCreateSimpleUiStaticLabel::LoadFields(const Engine::Fields& fields) {
    fields.Read("StaticLabelTextKey", StaticLabelTextKey);
}

}  // namespace CustomGame
