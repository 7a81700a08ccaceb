#pragma once
/// The game's logo on the start island, in the current language. A second logo (on the sunken island) keeps
/// the language it was built with.
#include <array>

#include "data/types/LanguageType.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace CustomGame {

struct EduLogoConfig {
    /// Children 0 and 1: the Chinese and the English version.
    Engine::Transform* Logo = nullptr;
    Engine::Transform* SubsideLogo = nullptr;
    /// Child t is the logo's place on island t.
    Engine::Transform* LogoPositionRoot = nullptr;
};

class EduLogoManager {
public:
    explicit EduLogoManager(EduLogoConfig config);
    void Update();

    bool IsShown() const { return m_show; }

private:
    void MoveTo(int themeId);
    static void ShowLanguage(const std::array<Engine::GameObject*, 2>& pair, LanguageType language);
    static LanguageType CurrentLanguage();

    EduLogoConfig m_config;
    Engine::GameObject* m_baseObject = nullptr;
    std::array<Engine::GameObject*, 2> m_logoArray{};
    std::array<Engine::GameObject*, 2> m_subsideLogoArray{};
    int m_startThemeId = -1;
    LanguageType m_showLanguageType = LanguageType::SimpleChinese;
    bool m_show = false;
};

}  // namespace CustomGame
