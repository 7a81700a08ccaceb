#pragma once
/// A text bank: every text the game shows in one language, by index. Names and descriptions of dinosaurs
/// (by roster index), dinosaur types (by type id), islands (by `ThemeType`), machines (by island),
/// abilities (by `BuffType`), missions (by mission id), the common label texts (by
/// `UiStaticLabelTextType`), loading tips and tutorial hints.
#include "data/types/UiStaticLabelTextType.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace CustomGame {

/// One language asset as read from its file.
struct LocalizationDataElementConfig {
    std::string Key;  ///< The language's own name, shown by the language switch.
    std::vector<std::string> CharacterDescribeArray;
    std::vector<std::string> CharacterTypePriceArray;
    std::vector<std::string> CharacterNameArray;
    std::vector<std::string> CharacterTypeNameArray;
    std::vector<std::string> ThemeDescribeArray;
    std::vector<std::string> ThemeNameArray;
    std::vector<std::string> VendingMachineNameArray;
    std::vector<std::string> AbilityNameArray;
    std::vector<std::string> AbilityDescribeArray;
    std::vector<std::string> MissionDescribeArray;
    std::vector<std::string> CommonLabelTextArray;
    std::vector<std::string> TipTextArray;
    std::vector<std::string> TutorialMessageArray;

    /// Every "@" in a common label text becomes a line break. Tips and the rest keep theirs.
    void Init();

    /// Strict read; throws std::runtime_error naming `file` and the place of a fault.
    static LocalizationDataElementConfig FromJson(const nlohmann::json& json, std::string_view file);
    static LocalizationDataElementConfig Load(std::string_view path);
};

class LocalizationDataElement {
public:
    /// Runs the config's Init, then takes its texts over.
    explicit LocalizationDataElement(LocalizationDataElementConfig config);

    // An index outside the bank is a data fault: these throw std::out_of_range.
    const std::string& GetCharacterName(int orderId) const;
    const std::string& GetCharacterDescribe(int orderId) const;
    const std::string& GetCharacterTypeName(int typeId) const;
    const std::string& GetCharacterTypePrice(int typeId) const;
    const std::string& GetThemeName(int themeType) const;
    const std::string& GetThemeDescribe(int themeType) const;
    const std::string& GetVendingMachineName(int machineId) const;
    const std::string& GetAbilityName(int abilityId) const;
    const std::string& GetAbilityDescribe(int abilityId) const;
    const std::string& GetTaskDescribe(int missionId) const;
    const std::string& GetStaticLabelText(UiStaticLabelTextType type) const;
    /// By the short key a label in a scene names; an unknown key throws std::out_of_range.
    const std::string& GetStaticLabelText(std::string_view key) const;
    const std::string& GetTutorialMessage(int index) const;
    /// A loading tip; the empty text for a number outside the tips.
    std::string_view GetTipText(int id) const;
    const std::string& GetKey() const { return m_key; }

    /// Logs the number of mission texts.
    void DebugLog() const;

    const LocalizationDataElementConfig& Texts() const { return m_texts; }

private:
    std::string m_key;
    LocalizationDataElementConfig m_texts;
};

}  // namespace CustomGame
