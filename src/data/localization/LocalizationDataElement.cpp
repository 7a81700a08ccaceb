/*
 * Turns one language's JSON asset into a bank of texts that are read by index. The asset is first
 * read into a plain config whose texts are still as written; the bank's constructor then prepares
 * the label texts and moves the whole config in. Nothing here changes the texts after that. The
 * getters that return a string reference share one bounds check, which throws, while the tip
 * getter answers a bad number with an empty view. Returned references and views point into the
 * bank and must not outlive it.
 */
#include "data/localization/LocalizationDataElement.h"

#include "data/config/JsonFields.h"
#include "data/consts/GlobalStringConst.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace CustomGame {
namespace {

// Tests for a negative index before the size, so the later cast to an unsigned type cannot turn -1
// into a huge position. With 12 entries, index 11 is the last valid one, and asking for island
// name 12 throws "no island name text 12 (the bank holds 12)". `what` only serves that message.
const std::string& Entry(const std::vector<std::string>& array, int index, std::string_view what) {
    if (index < 0 || index >= static_cast<int>(array.size())) {
        throw std::out_of_range(fmt::format("no {} text {} (the bank holds {})", what, index, array.size()));
    }
    return array[static_cast<std::size_t>(index)];
}

}  // namespace

// Swaps one character for one character, so "Play@Again" keeps its length and shows on two lines.
// A second run finds no "@" left and changes nothing.
void LocalizationDataElementConfig::Init() {
    for (std::string& text : CommonLabelTextArray) std::replace(text.begin(), text.end(), '@', '\n');
}

// Leaves each "@" in the label texts as read; Init replaces them later. The lengths of the arrays
// are not compared here, so a bank that is too short shows up only when a getter asks for a
// missing entry.
LocalizationDataElementConfig LocalizationDataElementConfig::FromJson(const nlohmann::json& json,
                                                                      std::string_view file) {
    JsonFields f(json, std::string(file));
    LocalizationDataElementConfig c;
    c.Key = f.GetString("Key");
    c.CharacterDescribeArray = f.GetStringArray("CharacterDescribeArray");
    c.CharacterTypePriceArray = f.GetStringArray("CharacterTypePriceArray");
    c.CharacterNameArray = f.GetStringArray("CharacterNameArray");
    c.CharacterTypeNameArray = f.GetStringArray("CharacterTypeNameArray");
    c.ThemeDescribeArray = f.GetStringArray("ThemeDescribeArray");
    c.ThemeNameArray = f.GetStringArray("ThemeNameArray");
    c.VendingMachineNameArray = f.GetStringArray("VendingMachineNameArray");
    c.AbilityNameArray = f.GetStringArray("AbilityNameArray");
    c.AbilityDescribeArray = f.GetStringArray("AbilityDescribeArray");
    c.MissionDescribeArray = f.GetStringArray("MissionDescribeArray");
    c.CommonLabelTextArray = f.GetStringArray("CommonLabelTextArray");
    c.TipTextArray = f.GetStringArray("TipTextArray");
    c.TutorialMessageArray = f.GetStringArray("TutorialMessageArray");
    f.Finish();
    return c;
}

LocalizationDataElementConfig LocalizationDataElementConfig::Load(std::string_view path) {
    return LoadConfig<LocalizationDataElementConfig>(path);
}

LocalizationDataElement::LocalizationDataElement(LocalizationDataElementConfig config) {
    config.Init();
    // The key is copied out before the next line moves the config away; after the move its strings
    // can no longer be relied on.
    m_key = config.Key;
    m_texts = std::move(config);
}

const std::string& LocalizationDataElement::GetCharacterName(int orderId) const {
    return Entry(m_texts.CharacterNameArray, orderId, "character name");
}
const std::string& LocalizationDataElement::GetCharacterDescribe(int orderId) const {
    return Entry(m_texts.CharacterDescribeArray, orderId, "character description");
}
const std::string& LocalizationDataElement::GetCharacterTypeName(int typeId) const {
    return Entry(m_texts.CharacterTypeNameArray, typeId, "character type name");
}
const std::string& LocalizationDataElement::GetCharacterTypePrice(int typeId) const {
    return Entry(m_texts.CharacterTypePriceArray, typeId, "character type price");
}
const std::string& LocalizationDataElement::GetThemeName(int themeType) const {
    return Entry(m_texts.ThemeNameArray, themeType, "island name");
}
const std::string& LocalizationDataElement::GetThemeDescribe(int themeType) const {
    return Entry(m_texts.ThemeDescribeArray, themeType, "island description");
}
const std::string& LocalizationDataElement::GetVendingMachineName(int machineId) const {
    return Entry(m_texts.VendingMachineNameArray, machineId, "machine name");
}
const std::string& LocalizationDataElement::GetAbilityName(int abilityId) const {
    return Entry(m_texts.AbilityNameArray, abilityId, "ability name");
}
const std::string& LocalizationDataElement::GetAbilityDescribe(int abilityId) const {
    return Entry(m_texts.AbilityDescribeArray, abilityId, "ability description");
}
const std::string& LocalizationDataElement::GetTaskDescribe(int missionId) const {
    return Entry(m_texts.MissionDescribeArray, missionId, "mission");
}
const std::string& LocalizationDataElement::GetStaticLabelText(UiStaticLabelTextType type) const {
    return Entry(m_texts.CommonLabelTextArray, ToInt(type), "label");
}
// Goes from key to label type to index, so the result is the same string that the overload by type
// returns.
const std::string& LocalizationDataElement::GetStaticLabelText(std::string_view key) const {
    return GetStaticLabelText(GlobalStringConst::StaticLabelTextDic.At(key));
}
const std::string& LocalizationDataElement::GetTutorialMessage(int index) const {
    return Entry(m_texts.TutorialMessageArray, index, "tutorial");
}

// The bounds test matches Entry's, but a bad number, or a bank with no tips, gives an empty view,
// so callers need no exception handling.
std::string_view LocalizationDataElement::GetTipText(int id) const {
    if (id < 0 || id >= static_cast<int>(m_texts.TipTextArray.size())) return {};
    return m_texts.TipTextArray[static_cast<std::size_t>(id)];
}

void LocalizationDataElement::DebugLog() const {
    Engine::Log::Info("mission texts: {}", m_texts.MissionDescribeArray.size());
}

}  // namespace CustomGame
