// The roster's operations: placeholders for locked types, levels, the display order and finding.
#include "data/CharacterData.h"

#include "DataTestWorld.h"
#include "data/GameData.h"
#include "data/PopularityData.h"
#include "data/ThemeData.h"
#include "data/config/DataBalance.h"
#include "data/config/JsonFields.h"
#include "data/localization/LocalizationDataElement.h"

#include <gtest/gtest.h>

namespace CustomGame {
namespace {

class CharacterDataTest : public ::testing::Test {
protected:
    Testing::DataWorld m_data;
};

TEST_F(CharacterDataTest, ConfiguredValuesPlaceholdersAndLevels) {
    CharacterDataConfig config = LoadConfig<CharacterDataConfig>("DataConfig/Character Data Config");
    config.CharacterTypeList[7].AbilityType = BuffType::NullBuff;
    config.CharacterTypeList[8].AbilityType = BuffType::BuffTypeNum;
    m_data.Store().SetInt("CharacterType0Level", 3);  // type 0 stays at level 1
    CharacterData roster(config);
    EXPECT_EQ(roster.TypeAt(7).AbilityType, BuffType::BigBuff);
    EXPECT_EQ(roster.TypeAt(8).AbilityType, BuffType::BigBuff);
    EXPECT_EQ(roster.GetCharacterLevel(0), 1);
    EXPECT_EQ(roster.GetCharacterMaxLevel(0), 1);
    EXPECT_EQ(roster.GetCharacterMaxLevel(350), roster.TypeAt(35).Rank + 3);

    EXPECT_EQ(roster.GetAddCharacterLevelPrice(-1), 9999);
    EXPECT_EQ(roster.GetCharacterTheme(-3), ThemeType::ThemeChina);
    const LocalizationDataElement bank{LocalizationDataElementConfig{}};  // an empty bank: never read for a placeholder
    EXPECT_EQ(roster.GetCharacterName(-1, bank), "???");
    EXPECT_EQ(roster.GetCharacterTypeName(-1, bank), "???");
    EXPECT_THROW(roster.GetCharacterElementData(12345), std::out_of_range);
    // A locked type's first found id is the complement of its island.
    const int order = roster.GetCharacterRealOrder(60);
    EXPECT_EQ(roster.GetUnlockCharacterIdByRealOrderId(order), ~static_cast<int>(ThemeType::ThemeNight));

    const int maxLevel = roster.GetCharacterMaxLevel(350);
    for (int i = 0; i < maxLevel + 2; ++i) roster.AddCharacterLevel(351);
    EXPECT_EQ(roster.GetCharacterLevel(350), maxLevel);
    EXPECT_EQ(m_data.Store().GetInt("CharacterType35Level"), maxLevel);
}

TEST_F(CharacterDataTest, FindingMovesTheTypeAheadOfEveryLockedTypeAndAddsPopularity) {
    DataManager& manager = m_data.Start();
    CharacterData& roster = *manager.CharacterData();
    const int points = manager.PopularityData()->PopularityValue();
    const int lockedBefore = roster.GetCharacterRealOrder(200);
    ASSERT_GT(lockedBefore, 1);
    roster.FindCharacter(200);
    EXPECT_EQ(roster.GetCharacterRealOrder(200), 1);  // after the seaside rex, before every locked type
    EXPECT_EQ(m_data.Store().GetInt("CharacterData200Finded"), 1);
    const int islandRank = manager.ThemeData()->GetThemeElementData(ThemeType::ThemeChina).Rank;
    EXPECT_EQ(manager.PopularityData()->PopularityValue(),
              points + DataBalance::Instance().CharacterFindedAddPopularity(islandRank, roster.TypeAt(20).Rank));
    EXPECT_EQ(m_data.Store().GetInt("PopularityValue"), manager.PopularityData()->PopularityValue());

    // The tutorial hides its catch in memory only.
    roster.FindCharacter(50);
    roster.InitFirstFindCharacter();
    EXPECT_FALSE(roster.IsCharacterFinded(50));
    EXPECT_EQ(m_data.Store().GetInt("CharacterData50Finded"), 1);

    // Before the tutorial is done every shown dinosaur is the tutorial's catch.
    const std::vector<int>& shown = roster.GetRandomCharacterShowInTheme(ThemeType::ThemeSeaSide, 3);
    EXPECT_EQ(shown, (std::vector<int>{50, 50, 50}));
    manager.GameData()->HasFinishTutorial = true;
    for (int id : roster.GetRandomCharacterShowInTheme(ThemeType::ThemeSeaSide, 5))
        EXPECT_TRUE(roster.HasCharacter(id));
}

}  // namespace
}  // namespace CustomGame
