// Walks the roster, the islands and the missions the game ships with: every reference lands, and every
// rule the game relies on holds (ids, islands, ranks, abilities, limits of the stored flags).
#include "DataTestWorld.h"
#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/MissionData.h"
#include "data/ThemeData.h"
#include "data/config/DataBalance.h"
#include "data/config/GameGlobalConfig.h"
#include "data/config/JsonFields.h"
#include "data/consts/GlobalStringConst.h"
#include "data/localization/LocalizationDataElement.h"
#include "data/record/RecordData.h"
#include "services/textures/TextureCache.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace CustomGame {
namespace {

class ShippedRoster : public ::testing::Test {
protected:
    // Each test calls Start on this first and only then reads the manager, the balance or the
    // global configuration.
    Testing::DataWorld m_data;
};

TEST_F(ShippedRoster, RosterFollowsTheRulesAndMatchesTheTextBanks) {
    DataManager& manager = m_data.Start();
    const CharacterData& roster = *manager.CharacterData();
    // The loops below count to 51 by literal, so a wrong type count has to end the test here.
    ASSERT_EQ(roster.TypeCount(), 51);
    ASSERT_EQ(roster.CharacterCount(), 60);
    EXPECT_EQ(roster.CharacterAt(0).Id, 0);
    std::set<int> ids;
    for (int i = 0; i < roster.CharacterCount(); ++i) {
        const CharacterElementData& c = roster.CharacterAt(i);
        // Integer division drops the variant: 352 / 10 = 35. That leaves room for ten variants of
        // a type.
        EXPECT_EQ(c.Id / 10, c.TypeId) << c.Id;
        if (i > 0) {
            // Strictly ascending order also rules out repeated ids. The banks find a character's
            // name by its position, so 0, 10, 20, 30, 40, 50, 51 puts id 51 at index 6; an id out
            // of order would give characters the wrong names.
            EXPECT_GT(c.Id, roster.CharacterAt(i - 1).Id) << "text index = ascending ids";
        }
        EXPECT_GE(c.CrazyLevel, 1) << c.Id;
        ids.insert(c.Id);
    }
    for (int type = 0; type < 51; ++type) EXPECT_TRUE(ids.count(type * 10)) << type;
    for (int named : {51, 52, 53, 101, 102, 121, 122, 351, 352, 350, 50, 460}) EXPECT_TRUE(ids.count(named)) << named;
    // The starting character, 350, and the first one to be found, 50, must both live on the
    // seaside island.
    EXPECT_EQ(roster.GetCharacterTheme(350), ThemeType::ThemeSeaSide);
    EXPECT_EQ(roster.GetCharacterTheme(50), ThemeType::ThemeSeaSide);
    EXPECT_EQ(DataBalance::Instance().Config.FirstFindCharacter, 50);
    EXPECT_EQ(DataBalance::Instance().Config.FirstStartCharacter, 350);

    // Each run island: five or six types, ranks 0 and 2 among them; every type on a run island, so every
    // character but id 0 can be found by playing.
    std::set<BuffType> abilities;
    // Goes by enum number from 0 to ThemeCandy, so the run islands must stay consecutive and
    // ThemeCandy the last of them.
    for (int t = 0; t <= static_cast<int>(ThemeType::ThemeCandy); ++t) {
        const auto theme = static_cast<ThemeType>(t);
        const std::vector<int> types = roster.GetAllCharacterTypeInTheme(theme);
        EXPECT_GE(types.size(), 5u) << t;
        EXPECT_LE(types.size(), 6u) << t;
        std::set<int> ranks;
        for (int type : types) ranks.insert(roster.TypeAt(type).Rank);
        // Ranks 0 and 2 must both occur on the island; further ranks are allowed.
        EXPECT_TRUE(ranks.count(0) && ranks.count(2)) << t;
        // Adding locked and unlocked characters makes the check independent of how many a fresh
        // save has unlocked.
        EXPECT_GT(roster.GetLockCharacterNumberInTheme(theme) + roster.GetUnlockCharacterNumberInTheme(theme), 0);
    }
    for (int type = 0; type < 51; ++type) {
        const CharacterTypeElementData& t = roster.TypeAt(type);
        EXPECT_LE(static_cast<int>(t.ThemeType), static_cast<int>(ThemeType::ThemeCandy)) << type;
        EXPECT_GT(t.HeadLength, 0);
        EXPECT_GT(t.TailLength, 0);
        // Collects over all types, so the comparison below covers the full roster and fails on a
        // missing ability as well as on an extra one.
        abilities.insert(t.AbilityType);
    }
    // The nine abilities a leader can have (slowing down is an obstacle's, not a dinosaur's).
    EXPECT_EQ(abilities, (std::set<BuffType>{BuffType::GlobalGodBuff, BuffType::BigBuff, BuffType::SmallBuff,
                                             BuffType::SpeedUpBuff, BuffType::MonkeyBuff, BuffType::ImmuneWaterBuff,
                                             BuffType::AddGoldBuff, BuffType::RockBuff, BuffType::CloneBuff}));
    // Each has a sign of its own among the nine ability pictures.
    std::set<int> slots;
    // Two abilities sharing a slot would shrink the set. Nine abilities giving exactly 0 to 8
    // means one picture each, with none left over.
    for (BuffType ability : abilities) slots.insert(TextureCache::AbilityPictureSlot(ability));
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

    // Both banks name every type and character, and each type's price text names its island.
    for (const char* bankName : {"Chinese", "English"}) {
        const LocalizationDataElement bank(
            LocalizationDataElementConfig::Load(std::string("Localization/") + bankName + " Text Bank"));
        for (int type = 0; type < 51; ++type) {
            if (type == 0 || type == 5 || type == 35) continue;  // special days, the tutorial, the first buddy
            const std::string& island = bank.GetThemeName(static_cast<int>(roster.TypeAt(type).ThemeType));
            // Island name and price text come from the same bank, so this catches a price text
            // that names another island, or spells the name differently from the bank's own entry.
            EXPECT_NE(bank.GetCharacterTypePrice(type).find(island), std::string::npos) << bankName << " " << type;
        }
        for (int i = 0; i < roster.CharacterCount(); ++i) EXPECT_FALSE(bank.GetCharacterName(i).empty());
        // Asks for the last mission's text, which exists only if the bank reaches as far as the
        // mission list.
        EXPECT_FALSE(bank.GetTaskDescribe(manager.MissionData()->MissionCount() - 1).empty());
    }
}

TEST_F(ShippedRoster, IslandsUnlockRankByRank) {
    DataManager& manager = m_data.Start();
    const ThemeData& themes = *manager.ThemeData();
    // Rank is not the enum number, so the expected order is written out in full and tested both
    // ways, from island to rank and from rank to island.
    const std::map<ThemeType, int> ranks = {{ThemeType::ThemeSeaSide, 0}, {ThemeType::ThemeNight, 1},
                                            {ThemeType::ThemeTiffany, 2}, {ThemeType::ThemeChina, 3},
                                            {ThemeType::ThemeIce, 4},     {ThemeType::ThemeVolcano, 5},
                                            {ThemeType::ThemeSnow, 6},    {ThemeType::ThemeDesert, 7},
                                            {ThemeType::ThemeCandy, 8},   {ThemeType::ThemeSubside, 9}};
    std::set<int> orders;
    for (const auto& [type, rank] : ranks) {
        const ThemeElementData& island = themes.GetThemeElementData(type);
        EXPECT_EQ(island.Rank, rank) << static_cast<int>(type);
        EXPECT_EQ(island.MaxLevel, 3);
        orders.insert(island.UIOrder);
        EXPECT_EQ(themes.GetRankTheme(rank), type);
    }
    // Ten distinct values for ten islands mean that no two share a place in the display order.
    EXPECT_EQ(orders.size(), 10u);
    // Each rank's island costs more than the one before.
    for (int rank = 2; rank <= 7; ++rank) {
        EXPECT_GT(themes.GetUnlockPrice(themes.GetRankTheme(rank)),
                  themes.GetUnlockPrice(themes.GetRankTheme(rank - 1)));
    }
}

TEST_F(ShippedRoster, MissionsWatchRealRecordsWithinTheFlagLimit) {
    DataManager& manager = m_data.Start();
    const MissionDataConfig config = LoadConfig<MissionDataConfig>("DataConfig/Mission Data Config");
    const RecordDataConfig records = RecordDataConfig::Load();
    std::map<std::string, const RecordDataConfigElement*> byName;
    for (const RecordDataConfigElement& e : records.ConfigElementList) byName[e.ValueName] = &e;
    ASSERT_GE(config.ConfigElementList.size(), 60u);
    // Finished flags exist for a fixed number of missions, so an id at or above that number would
    // have none.
    ASSERT_LE(config.ConfigElementList.size(), std::size_t(MissionData::kFinishFlagCount));
    for (std::size_t id = 0; id < config.ConfigElementList.size(); ++id) {
        const MissionDataConfigElement& mission = config.ConfigElementList[id];
        ASSERT_FALSE(mission.DataGoalList.empty()) << id;
        EXPECT_GT(mission.Rank, 0) << id;
        for (const MissionDataGoalConfig& goal : mission.DataGoalList) {
            // Must end the test on an unknown name, because operator[] below would then yield a
            // null pointer.
            ASSERT_TRUE(byName.count(goal.DataType)) << id << ": " << goal.DataType;
            const RecordDataConfigElement& record = *byName[goal.DataType];
            EXPECT_EQ(goal.DataValueType, record.ValueType) << id << ": " << goal.DataType;
            if (record.ValueType == RecordDataValueType::IntArrayValue) {
                // Negative offsets down to -3 are a list's aggregates, so only smaller ones are
                // wrong.
                EXPECT_GE(goal.Offset, -3) << id;
                EXPECT_LT(goal.Offset, record.ElementNum) << id;
            }
            EXPECT_TRUE(goal.DataType.starts_with("Global")) << id << ": goals watch the lasting records";
        }
    }
    const MissionConfig& slots = GameGlobalConfig::Instance().GlobalMissionConfig;
    EXPECT_EQ(slots.MaxActivityNumber, 3);
    ASSERT_GE(slots.StartMissionIdList.size(), std::size_t(slots.MaxActivityNumber));
    // The cast turns a negative id into a huge number, so this one comparison refuses ids below 0
    // as well as those past the end.
    for (int id : slots.StartMissionIdList) EXPECT_LT(std::size_t(id), config.ConfigElementList.size());
    EXPECT_EQ(manager.MissionData()->MissionCount(), static_cast<int>(config.ConfigElementList.size()));
    // Every goal's progress can be read from a fresh store.
    for (int id = 0; id < manager.MissionData()->MissionCount(); ++id) {
        // Reads the progress of each mission through the running tables rather than the
        // configuration. A goal and record of different kinds would surface here as std::bad_cast.
        EXPECT_NO_THROW(manager.MissionData()->GetMissionElementData(id).GetCurGoalState()) << id;
    }
}

}  // namespace
}  // namespace CustomGame
