#pragma once
/// A button without logic: a click plays "UIButton" and posts the message that the object's name maps to in
/// the button table, with its state when it has one. The name is taken once, at creation.
#include <string>

#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvents.h"

namespace CustomGame {

/// The click path of both click components.
void ButtonClick(const std::string& buttonName, bool hasState, int stateArgs);

class UiButtonEvent : public Engine::Component {
public:
    bool HasState = false;
    /// The state sent; written by the editor or by a screen before the click.
    int StateArgs = -1;

    /// Takes the name and sets the object's click listener to Click (replacing an earlier one).
    void Awake() override;
    void LoadFields(const Engine::Fields& fields) override;
    void Click(Engine::GameObject& buttonObj);

private:
    std::string m_buttonName;
};

/// The in-run display's click component: acts on pointer up; pointer down does nothing.
class SimpleUiButtonEvent : public Engine::Component,
                            public Engine::IPointerDownHandler,
                            public Engine::IPointerUpHandler {
public:
    bool HasState = false;
    int StateArgs = -1;

    void Awake() override;
    void LoadFields(const Engine::Fields& fields) override;
    void OnPointerDown(const Engine::PointerEvent&) override {}
    void OnPointerUp(const Engine::PointerEvent& e) override;

private:
    std::string m_buttonName;
};

}  // namespace CustomGame
