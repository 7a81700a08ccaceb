#pragma once
/// The scene components that put localized labels on text widgets. A screen's panels read the dynamic
/// label of AutoCreateDynamicLabel while they are built (before the component starts); the component
/// registers it with the UI manager when its object first starts.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "ui/labels/UiLabel.h"

namespace CustomGame {

class AutoCreateDynamicLabel : public Engine::Component {
public:
    UiDynamicLabelConfig Config;
    /// Made on first use from the object's WidgetLabel and Config.
    UiDynamicLabel& AutoCreateUiLabel();

    void LoadFields(const Engine::Fields& fields) override;
    void Start() override;

private:
    std::unique_ptr<UiDynamicLabel> m_autoCreateUiLabel;
};

class AutoCreateStaticLabel : public Engine::Component {
public:
    std::string StaticLabelTextKey;

    void LoadFields(const Engine::Fields& fields) override;
    void Start() override;

private:
    std::unique_ptr<UiLabel> m_autoCreateUiLabel;
};

/// One of the text bank's tutorial messages, for a screen of the tutorial that explains itself (a note under
/// a button, say) rather than naming a common label.
class AutoCreateTutorialMessageLabel : public Engine::Component {
public:
    int TutorialMessageIndex = 0;

    void LoadFields(const Engine::Fields& fields) override;
    void Start() override;

private:
    std::unique_ptr<UiLabel> m_autoCreateUiLabel;
};

/// Its start does nothing, so it never makes a label.
class AutoCreateSimpleUiStaticLabel : public Engine::Component {
public:
    std::string StaticLabelTextKey;
    void LoadFields(const Engine::Fields& fields) override;

private:
    std::unique_ptr<SimpleUiLabel> m_autoCreateUiLabel;
};

}  // namespace CustomGame
