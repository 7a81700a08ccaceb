#pragma once
/// Holder of the current text bank, built in the first step of the app's start-up before any screen exists.
/// The game always runs with the bank of entry 1 (simplified Chinese); the language switch changes nothing.
/// A persistent singleton of the application-loading scene.
#include "data/localization/LocalizationDataElement.h"
#include "data/types/LanguageType.h"
#include "frame/debug/DebugConst.h"
#include "frame/observers/Singletons.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace CustomGame {

/// Which language asset serves each `LanguageType`, by resource path: editor data on the manager's scene
/// object.
struct LocalizationConfig {
    std::vector<std::string> TextBankPathArray;
    std::vector<std::string> FontArray;  ///< Not read.
};

class LocalizationManager : public PersistentSingleton<LocalizationManager> {
public:
    /// The component of a scene: its configuration comes from its entry (TextBankPathArray, FontArray).
    LocalizationManager() : m_debugChinaBanhao(DebugConst::DebugChinaBanhao) {}
    explicit LocalizationManager(LocalizationConfig config, bool debugChinaBanhao = DebugConst::DebugChinaBanhao);

    void LoadFields(const Engine::Fields& fields) override;

    /// The start-up step: picks the language and builds the bank of entry 1. Throws when that bank's asset
    /// is missing or faulty.
    void FirstInit(bool systemLanguageIsSimplifiedChinese = false);

    /// The current bank. Before FirstInit it throws std::logic_error.
    const LocalizationDataElement& CurTextBank() const;
    LanguageType GetLanguageType() const;
    /// Does nothing: the language never changes while the app runs.
    void SwitchToNextLanguage() {}

    const LocalizationConfig& Config() const { return m_config; }

private:
    LocalizationConfig m_config;
    bool m_debugChinaBanhao;
    int m_languageId = 0;
    std::unique_ptr<LocalizationDataElement> m_curTextBank;
};

/// The logo children that the scene's logo switches on for a language.
struct LocalizationStartLogo {
    static constexpr std::string_view kGlobalIcon = "logo1Global";
    static constexpr std::string_view kTagChina = "logo1TagChina";
    static constexpr std::string_view kTagGlobal = "logo1TagGlobal";
    /// The one of the two tags that is on; the other is off, `kGlobalIcon` always on.
    static constexpr std::string_view ShownTag(LanguageType language) {
        return language == LanguageType::SimpleChinese ? kTagChina : kTagGlobal;
    }
};

/// The application-loading scene's logo: it shows the global icon and the tag of the language. It does so
/// at start, after the start-up's first step has chosen the language (it follows TimeManager in the scene),
/// since at creation no language is chosen yet.
class LocalizationStart : public Engine::Component {
public:
    void Start() override;
};

}  // namespace CustomGame
