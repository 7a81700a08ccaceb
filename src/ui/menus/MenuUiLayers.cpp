/*
 * Binds the settings and mission screens to their child objects on construction, through two
 * lookups that throw instead of returning null, and passes each Update on to the parts while the
 * screen is shown.
 */
#include "ui/menus/MenuUiLayers.h"

#include <stdexcept>
#include <string>

#include "ui/buttons/SwitchButton.h"

namespace CustomGame {

Engine::GameObject& LayerChild(Engine::GameObject& parent, std::size_t index) {
    // The index is unsigned, so this one comparison also covers a parent without children.
    if (index >= parent.childCount())
        throw std::invalid_argument(parent.Path() + " has no child " + std::to_string(index));
    return *parent.child(index);
}

Engine::GameObject& LayerFind(Engine::GameObject& parent, std::string_view path) {
    Engine::GameObject* found = parent.Find(path);
    if (!found) throw std::invalid_argument(parent.Path() + " has no " + std::string(path));
    return *found;
}

SettingUiLayer::SettingUiLayer(const UiLayerConfig& config)
    : TweenUiLayer(config),
      m_languageButton(std::make_unique<LanguageButton>(LayerFind(*m_gameObject, "LanguageButton"))),
      m_soundButton(std::make_unique<SoundButton>(LayerFind(*m_gameObject, "SoundButton"))),
      m_musicButton(std::make_unique<MusicButton>(LayerFind(*m_gameObject, "MusicButton"))),
      m_qualityButton(std::make_unique<QualityButton>(LayerFind(*m_gameObject, "QualityButton"))) {}

// Defined here because the header only forward-declares the button classes, and unique_ptr needs
// the complete types to delete them.
SettingUiLayer::~SettingUiLayer() = default;

void SettingUiLayer::Update() {
    if (!m_show) return;
    m_languageButton->Update();
    m_soundButton->Update();
    m_musicButton->Update();
    m_qualityButton->Update();
}

MissionUiLayer::MissionUiLayer(const UiLayerConfig& config)
    : TweenUiLayer(config), m_missionPanel(std::make_unique<MissionPanel>(LayerChild(*m_gameObject, 3))) {}

void MissionUiLayer::Update() {
    // A hidden screen does not poll its missions; the first Update after Show catches up.
    if (m_show) m_missionPanel->Update();
}

}  // namespace CustomGame
