/*
 * Turns a click on an object into the button sound followed by a notification keyed by the
 * object's name. Both components store that name in Awake and pass it with their state fields to
 * ButtonClick; one is triggered through the object's event listener, the other by its own
 * pointer-up handler.
 */
#include "ui/buttons/UiButtonEvent.h"

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/UiEventListener.h"
#include "frame/messages/NotificationUtil.h"

namespace CustomGame {

void ButtonClick(const std::string& buttonName, bool hasState, int stateArgs) {
    NotificationUtil::PlayButtonClickSound();
    if (hasState)
        NotificationUtil::ButtonClickWithState(buttonName, stateArgs);
    else
        NotificationUtil::ButtonClick(buttonName);
}

void UiButtonEvent::Awake() {
    m_buttonName = gameObject().name();
    // The lambda holds a bare pointer to this component, so the listener must not fire after the
    // component is gone.
    Engine::UiEventListener::Get(gameObject()).onClick = [this](Engine::GameObject& obj) { Click(obj); };
}

void UiButtonEvent::LoadFields(const Engine::Fields& fields) {
    fields.Read("HasState", HasState);
    fields.Read("StateArgs", StateArgs);
}

void UiButtonEvent::Click(Engine::GameObject&) {
    ButtonClick(m_buttonName, HasState, StateArgs);
}

void SimpleUiButtonEvent::Awake() {
    m_buttonName = gameObject().name();
}

void SimpleUiButtonEvent::LoadFields(const Engine::Fields& fields) {
    fields.Read("HasState", HasState);
    fields.Read("StateArgs", StateArgs);
}

void SimpleUiButtonEvent::OnPointerUp(const Engine::PointerEvent&) {
    ButtonClick(m_buttonName, HasState, StateArgs);
}

}  // namespace CustomGame
