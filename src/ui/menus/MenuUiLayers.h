#pragma once
/// The hub's three pop-up screens: settings (language, sound, music and picture quality switches), the
/// popularity explanation (static texts) and the active missions.
#include <memory>

#include "ui/menus/MissionPanel.h"
#include "ui/menus/TweenUiLayer.h"

namespace CustomGame {

class LanguageButton;
class SoundButton;
class MusicButton;
class QualityButton;

class SettingUiLayer : public TweenUiLayer {
public:
    /// The switches are built on the descendants "LanguageButton", "SoundButton", "MusicButton" and
    /// "QualityButton"; a missing one is a configuration fault (std::invalid_argument).
    explicit SettingUiLayer(const UiLayerConfig& config);
    ~SettingUiLayer() override;
    void Update() override;

private:
    std::unique_ptr<LanguageButton> m_languageButton;
    std::unique_ptr<SoundButton> m_soundButton;
    std::unique_ptr<MusicButton> m_musicButton;
    std::unique_ptr<QualityButton> m_qualityButton;
};

class PopularityLayerUiLayer : public TweenUiLayer {
public:
    using TweenUiLayer::TweenUiLayer;
};

class MissionUiLayer : public TweenUiLayer {
public:
    /// The mission list is child 3.
    explicit MissionUiLayer(const UiLayerConfig& config);
    void Update() override;
    const MissionPanel& Panel() const { return *m_missionPanel; }

private:
    std::unique_ptr<MissionPanel> m_missionPanel;
};

/// Child index of a layer's object, or a configuration fault (std::invalid_argument) naming the layer.
Engine::GameObject& LayerChild(Engine::GameObject& parent, std::size_t index);
/// A descendant by path, or a configuration fault (std::invalid_argument).
Engine::GameObject& LayerFind(Engine::GameObject& parent, std::string_view path);

}  // namespace CustomGame
