#pragma once
/// The balance values: prices, outputs, popularity steps, party timing, rewards, item odds. Every field comes
/// from the asset "DataConfig/Data Balance Config"; times are in minutes unless a field says otherwise.
#include "data/types/ThemeType.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace CustomGame {

struct BalanceConfig {
    int PartyParaMaxTime = 0;                 ///< Longest wait between parties.
    int PartyParaMinTime = 0;                 ///< First wait between parties.
    int PartyParaTimeAdd = 0;                 ///< Wait added per party.
    int PartyPara3 = 0;                       ///< Coins of one party sponsor per popularity level.
    int PartyPara4 = 0;                       ///< Popularity levels between sponsor ranks.
    float ThemePara1 = 0;                     ///< Island price and output: weight of the island rank.
    float ThemePara2 = 0;                     ///< Island price and output: base.
    float ThemePara3 = 0;                     ///< Island price factor.
    float ThemePara4 = 0;                     ///< Island output factor, coins per minute.
    float ThemePara5 = 0;                     ///< Island coin cap factor.
    float CharacterPara1 = 0;                 ///< Type price: weight of the type rank.
    float CharacterPara2 = 0;                 ///< Type price: base.
    float CharacterPara3 = 0;                 ///< Type price factor.
    float CharacterPara4 = 0;                 ///< Ability seconds added per type level above 1.
    float CharacterPara5 = 0;                 ///< Share of course sections that may hold a not-found dinosaur, 0 to 1.
    std::vector<int> CharacterStartMaxArray;  ///< Type ids whose level stays 1.
    int FirstStartCharacter = 0;
    ThemeType FirstStartThemeType = ThemeType::ThemeSeaSide;
    int FirstFindCharacter = 0;
    int FinishTutorialAchieve = 0;
    int ShareCharacterAchieve = 0;
    int PopularityLevelPara1 = 0;                   ///< Points per level in the old table (version 0).
    std::vector<int> PopularityLevelParaValueList;  ///< Points of each level in the current table.
    int MissionPara1 = 0;                           ///< Mission interval.
    float MissionPara2 = 0;                         ///< Factor of the interval for the advert limit.
    int MissionPara3 = 0;                           ///< Coins per mission rank.
    float MissionPara4 = 0;                         ///< Factor of the interval for the change limit.
    int MissionChangePrice = 0;
    int RelivePrice = 0;
    std::int64_t GiftTimeSpace = 0;
    int GiftAchieve = 0;
    int WelfareAchieve = 0;
    int SharePosterAchieve = 0;
    int SpecialBoxItem1Max = 0;
    int SpecialBoxItem1Min = 0;
    int SpecialBoxItem2Max = 0;  ///< The second reward is popularity.
    int SpecialBoxItem2Min = 0;
    std::vector<int> ItemRateArray = {0, 20, 26, 30, 100};  ///< Cumulative item box weights.
    int UfoSpaceMinDistance = 0;                            ///< Metres.
    int UfoSpaceMaxDistance = 0;                            ///< Metres after which a UFO box is certain.
    int BigBoxMinDistance = 0;                              ///< Metres.
    int ReliveMinTime = 0;                                  ///< Seconds.
    std::string EvaluateUrl = "https://www.example.com/varrolin/review";

    /// Strict read: a missing or unknown key throws std::runtime_error naming `file` and the place.
    static BalanceConfig FromJson(const nlohmann::json& json, std::string_view file);
};

}  // namespace CustomGame
