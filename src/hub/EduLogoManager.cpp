/*
 * Keeps the logo on the current start island and swaps its language version. The constructor sets
 * everything up once; Update then compares start island, language and visibility with remembered
 * values and touches the scene objects only where one differs. EduManager calls Update from its
 * own.
 */
#include "hub/EduLogoManager.h"

#include "data/GameData.h"
#include "data/localization/LocalizationManager.h"
#include "data/types/ThemeType.h"
#include "engine/scene/GameObject.h"
#include "frame/state/EduStateManager.h"
#include "hub/HubData.h"

namespace CustomGame {
namespace {

// A missing root or child leaves a null entry, which ShowLanguage skips.
std::array<Engine::GameObject*, 2> PairOf(Engine::Transform* root) {
    std::array<Engine::GameObject*, 2> pair{};
    if (!root) return pair;
    for (std::size_t i = 0; i < pair.size() && i < root->gameObject().childCount(); ++i)
        pair[i] = root->gameObject().child(i);
    return pair;
}

}  // namespace

EduLogoManager::EduLogoManager(EduLogoConfig config) : m_config(config) {
    m_startThemeId = -1;
    m_baseObject = m_config.Logo ? &m_config.Logo->gameObject() : nullptr;
    if (m_baseObject) m_baseObject->SetActive(true);
    m_show = true;
    m_logoArray = PairOf(m_config.Logo);
    m_subsideLogoArray = PairOf(m_config.SubsideLogo);
    m_showLanguageType = CurrentLanguage();
    ShowLanguage(m_logoArray, m_showLanguageType);
    ShowLanguage(m_subsideLogoArray, m_showLanguageType);
    MoveTo(Hub::Game().StartThemeId);
}

LanguageType EduLogoManager::CurrentLanguage() {
    // Until the localization manager exists Chinese is assumed; Update switches the main logo
    // later if the language turns out to differ.
    return LocalizationManager::HasInstance() ? LocalizationManager::Instance().GetLanguageType()
                                              : LanguageType::SimpleChinese;
}

void EduLogoManager::ShowLanguage(const std::array<Engine::GameObject*, 2>& pair, LanguageType language) {
    const bool chinese = language == LanguageType::SimpleChinese;
    if (pair[0]) pair[0]->SetActive(chinese);
    if (pair[1]) pair[1]->SetActive(!chinese);
}

void EduLogoManager::MoveTo(int themeId) {
    // Remembered before the checks, so an island without a place is not tried again every frame;
    // the logo then stays where it was.
    m_startThemeId = themeId;
    if (!m_baseObject || !m_config.LogoPositionRoot || themeId < 0) return;
    const Engine::GameObject& places = m_config.LogoPositionRoot->gameObject();
    if (static_cast<std::size_t>(themeId) >= places.childCount()) return;
    m_baseObject->transform().SetPosition(places.child(std::size_t(themeId))->transform().position());
}

void EduLogoManager::Update() {
    const GameData& game = Hub::Game();
    if (game.StartThemeId != m_startThemeId) MoveTo(game.StartThemeId);
    const LanguageType language = CurrentLanguage();
    if (language != m_showLanguageType) {
        m_showLanguageType = language;
        ShowLanguage(m_logoArray, language);
    }
    const EduStateManager& edu = Hub::State();
    const bool hide = edu.State == EduState::Party && edu.PartyState == PartyState::Result &&
                      game.SelectThemeId == static_cast<int>(ThemeType::ThemeTiffany);
    // Equal values mean the logo is in the wrong state: hide is true while it is shown, or false
    // while it is hidden. With hide false and m_show true nothing is done.
    if (hide == m_show) {
        m_show = !hide;
        if (m_baseObject) m_baseObject->SetActive(m_show);
    }
}

}  // namespace CustomGame
