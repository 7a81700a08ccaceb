/*
 * Turns the balance asset into a BalanceConfig, one read per field, and stops at the first value
 * that the formulas in DataBalance could not work with. The checks sit directly behind the read
 * they belong to, so an error names the key at fault. Because the read is strict, a new field
 * needs both a line here and a key in the asset.
 */
#include "data/config/BalanceConfig.h"

#include "data/config/JsonFields.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace CustomGame {

BalanceConfig BalanceConfig::FromJson(const nlohmann::json& json, std::string_view file) {
    JsonFields f(json, std::string(file));
    BalanceConfig c;
    c.PartyParaMaxTime = f.GetInt("PartyParaMaxTime");
    c.PartyParaMinTime = f.GetInt("PartyParaMinTime");
    c.PartyParaTimeAdd = f.GetInt("PartyParaTimeAdd");
    c.PartyPara3 = f.GetInt("PartyPara3");
    c.PartyPara4 = f.GetInt("PartyPara4");
    c.ThemePara1 = f.GetFloat("ThemePara1");
    c.ThemePara2 = f.GetFloat("ThemePara2");
    c.ThemePara3 = f.GetFloat("ThemePara3");
    c.ThemePara4 = f.GetFloat("ThemePara4");
    c.ThemePara5 = f.GetFloat("ThemePara5");
    c.CharacterPara1 = f.GetFloat("CharacterPara1");
    c.CharacterPara2 = f.GetFloat("CharacterPara2");
    c.CharacterPara3 = f.GetFloat("CharacterPara3");
    c.CharacterPara4 = f.GetFloat("CharacterPara4");
    c.CharacterPara5 = f.GetFloat("CharacterPara5");
    c.CharacterStartMaxArray = f.GetIntArray("CharacterStartMaxArray");
    c.FirstStartCharacter = f.GetInt("FirstStartCharacter");
    const std::string theme = f.GetString("FirstStartThemeType");
    const auto themeType = EnumFromName<ThemeType>(theme);
    // An unknown name and a type from ThemeSubside up are both refused. The dereference below
    // relies on Fail not returning.
    if (!themeType || ToInt(*themeType) >= ToInt(ThemeType::ThemeSubside)) {
        f.Fail("FirstStartThemeType", fmt::format("\"{}\" is not a run island", theme));
    }
    c.FirstStartThemeType = *themeType;
    c.FirstFindCharacter = f.GetInt("FirstFindCharacter");
    c.FinishTutorialAchieve = f.GetInt("FinishTutorialAchieve");
    c.ShareCharacterAchieve = f.GetInt("ShareCharacterAchieve");
    c.PopularityLevelPara1 = f.GetInt("PopularityLevelPara1");
    // DataBalance divides the popularity points by this value for version 0, so zero must not get
    // through.
    if (c.PopularityLevelPara1 <= 0) f.Fail("PopularityLevelPara1", "must be above 0");
    c.PopularityLevelParaValueList = f.GetIntArray("PopularityLevelParaValueList");
    // The level search starts at entry 1, so a single entry would leave no level to climb to.
    if (c.PopularityLevelParaValueList.size() < 2) f.Fail("PopularityLevelParaValueList", "needs at least two levels");
    c.MissionPara1 = f.GetInt("MissionPara1");
    c.MissionPara2 = f.GetFloat("MissionPara2");
    c.MissionPara3 = f.GetInt("MissionPara3");
    c.MissionPara4 = f.GetFloat("MissionPara4");
    c.MissionChangePrice = f.GetInt("MissionChangePrice");
    c.RelivePrice = f.GetInt("RelivePrice");
    c.GiftTimeSpace = f.GetInt64("GiftTimeSpace");
    c.GiftAchieve = f.GetInt("GiftAchieve");
    c.WelfareAchieve = f.GetInt("WelfareAchieve");
    c.SharePosterAchieve = f.GetInt("SharePosterAchieve");
    c.SpecialBoxItem1Max = f.GetInt("SpecialBoxItem1Max");
    c.SpecialBoxItem1Min = f.GetInt("SpecialBoxItem1Min");
    c.SpecialBoxItem2Max = f.GetInt("SpecialBoxItem2Max");
    c.SpecialBoxItem2Min = f.GetInt("SpecialBoxItem2Min");
    c.ItemRateArray = f.GetIntArray("ItemRateArray");
    for (std::size_t i = 1; i < c.ItemRateArray.size(); ++i) {
        // The entries are running totals: 0, 20, 26, 30, 100 give shares of 20, 6, 4 and 70. A
        // smaller entry after a larger one would leave its slot with no roll that can reach it.
        // Equal neighbours are allowed and switch a slot off.
        if (c.ItemRateArray[i] < c.ItemRateArray[i - 1]) f.Fail("ItemRateArray", "weights must not decrease");
    }
    c.UfoSpaceMinDistance = f.GetInt("UfoSpaceMinDistance");
    c.UfoSpaceMaxDistance = f.GetInt("UfoSpaceMaxDistance");
    c.BigBoxMinDistance = f.GetInt("BigBoxMinDistance");
    c.ReliveMinTime = f.GetInt("ReliveMinTime");
    c.EvaluateUrl = f.GetString("EvaluateUrl");
    f.Finish();
    return c;
}

}  // namespace CustomGame
