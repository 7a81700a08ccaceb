#pragma once
/// The settings toggles, each over one button object whose child 0 carries the dynamic label: language,
/// sound, music and quality. Each reads its setting every frame and redraws only on change.
#include <array>

#include "data/SettingData.h"
#include "data/types/LanguageType.h"
#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

#include "engine/widgets/WidgetButton.h"
#include "engine/widgets/WidgetSprite.h"

namespace CustomGame {

class UiDynamicLabel;

class SwitchButton {
public:
    explicit SwitchButton(Engine::GameObject& buttonObj);
    virtual ~SwitchButton() = default;
    virtual void Update() = 0;

protected:
    UiDynamicLabel* m_buttonShowLabel = nullptr;
};

class LanguageButton : public SwitchButton {
public:
    explicit LanguageButton(Engine::GameObject& buttonObj);
    void Update() override;

private:
    void Draw();
    Engine::Handle<Engine::WidgetButton> m_button;
    LanguageType m_curType;
    bool m_buttonEnable = true;
};

/// Sound and music: "Open" or "Close", and the on or off icon.
class OnOffSwitchButton : public SwitchButton {
public:
    OnOffSwitchButton(Engine::GameObject& buttonObj, bool (SettingData::*read)() const);
    void Update() override;

private:
    void Draw();
    bool (SettingData::*m_read)() const;
    Engine::Handle<Engine::WidgetSprite> m_iconSprite;
    bool m_curState = false;
};

class SoundButton : public OnOffSwitchButton {
public:
    explicit SoundButton(Engine::GameObject& buttonObj) : OnOffSwitchButton(buttonObj, &SettingData::OpenSound) {}
};

class MusicButton : public OnOffSwitchButton {
public:
    explicit MusicButton(Engine::GameObject& buttonObj) : OnOffSwitchButton(buttonObj, &SettingData::OpenMusic) {}
};

class QualityButton : public SwitchButton {
public:
    explicit QualityButton(Engine::GameObject& buttonObj);
    void Update() override;

private:
    void Draw();
    CustomQualityType m_curState = CustomQualityType::LowQuality;
};

/// The pause screen's steering-sensitivity chooser: the buttons of children 0, 1, 2 (Low, Middle, High);
/// the one of the current type is disabled.
class HandleSwitchComponent {
public:
    explicit HandleSwitchComponent(Engine::GameObject& root);
    void Update();

private:
    std::array<Engine::Handle<Engine::WidgetButton>, 3> m_handleButtonList;
    HandleType m_showHandleType = HandleType::Low;
};

}  // namespace CustomGame
