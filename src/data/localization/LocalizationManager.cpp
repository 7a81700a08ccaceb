/*
 * Builds the text bank at start-up and hands it to whoever needs a text, and sets the loading
 * scene's logo to match the language. The bank paths must be in place before FirstInit, and
 * FirstInit must run before the bank is read.
 */
#include "data/localization/LocalizationManager.h"

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace CustomGame {

LocalizationManager::LocalizationManager(LocalizationConfig config, bool debugChinaBanhao)
    : m_config(std::move(config)), m_debugChinaBanhao(debugChinaBanhao) {}

void LocalizationManager::LoadFields(const Engine::Fields& fields) {
    fields.Read("TextBankPathArray", m_config.TextBankPathArray);
    fields.Read("FontArray", m_config.FontArray);
    // Two is the least that works, since FirstInit reads entry 1.
    if (m_config.TextBankPathArray.size() < 2) fields.Error("TextBankPathArray", "needs a bank for each language");
}

void LocalizationManager::FirstInit(bool systemLanguageIsSimplifiedChinese) {
    m_languageId = systemLanguageIsSimplifiedChinese ? 1 : 0;
    if (m_debugChinaBanhao) m_languageId = 1;
    // The game ships in one language whatever the phone is set to.
    m_languageId = ToInt(LanguageType::SimpleChinese);
    const std::string& path = m_config.TextBankPathArray.at(static_cast<std::size_t>(m_languageId));
    // The old bank is replaced only once the new one is fully built, so a failed load leaves it in
    // place. A successful second call destroys it, along with the strings that earlier references
    // point to.
    m_curTextBank = std::make_unique<LocalizationDataElement>(LocalizationDataElementConfig::Load(path));
}

const LocalizationDataElement& LocalizationManager::CurTextBank() const {
    if (!m_curTextBank) throw std::logic_error("the text bank is read before the start-up built it");
    return *m_curTextBank;
}

// Unlike CurTextBank this does not throw before FirstInit; it then reports language 0 unless the
// debug flag is set.
LanguageType LocalizationManager::GetLanguageType() const {
    if (m_debugChinaBanhao) return LanguageType::SimpleChinese;
    return static_cast<LanguageType>(m_languageId);
}

void LocalizationStart::Start() {
    Engine::GameObject& self = gameObject();
    Engine::GameObject* globalIcon = self.Find(LocalizationStartLogo::kGlobalIcon);
    Engine::GameObject* tagCn = self.Find(LocalizationStartLogo::kTagChina);
    Engine::GameObject* tagEn = self.Find(LocalizationStartLogo::kTagGlobal);
    const LanguageType language = LocalizationManager::Instance().GetLanguageType();
    if (globalIcon) globalIcon->SetActive(true);
    // A child that is not found is skipped. For SimpleChinese, ShownTag yields the China tag, so
    // this one goes on and the global tag goes off.
    if (tagCn) tagCn->SetActive(LocalizationStartLogo::ShownTag(language) == LocalizationStartLogo::kTagChina);
    if (tagEn) tagEn->SetActive(LocalizationStartLogo::ShownTag(language) == LocalizationStartLogo::kTagGlobal);
}

}  // namespace CustomGame
