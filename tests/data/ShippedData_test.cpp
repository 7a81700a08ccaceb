// Walks the data the game ships with: every configuration loads strictly, every reference between them
// lands, both text banks hold a text for every index the game reads, and the record lists are long enough
// for the indices the run writes.
#include "data/config/DataBalance.h"
#include "data/config/GameGlobalConfig.h"
#include "data/consts/GlobalStringConst.h"
#include "data/localization/LocalizationManager.h"
#include "data/record/RecordData.h"
#include "engine/assets/Resources.h"
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include "SourceTree.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace CustomGame {
namespace {

/// The roster, in roster order: every type's variant 0, and the named variants.
std::vector<int> RosterIds() {
    // An id is type * 10 + variant, so 352 is variant 2 of type 35. The 51 types and nine named
    // variants make 60 ids.
    std::vector<int> ids;
    for (int type = 0; type <= 50; ++type) ids.push_back(type * 10);
    for (int variant : {51, 52, 53, 101, 102, 121, 122, 351, 352}) ids.push_back(variant);
    // The variants were appended after 500. Sorting puts them next to their types and is required
    // by the binary search that looks ids up later.
    std::sort(ids.begin(), ids.end());
    return ids;
}
// Must agree with the loop above, which runs over types 0 to 50.
constexpr std::size_t kTypeCount = 51;
constexpr std::size_t kTipCount = 18;       // the loading screen draws tips 0 to 17
constexpr std::size_t kTutorialCount = 12;  // hints 0 to 10 and the relive prompt's note on skipping
constexpr std::size_t kIslandCount = 10;

class ShippedData : public ::testing::Test {
protected:
    void SetUp() override {
        // The old root is kept before it is replaced, so that TearDown can hand it back to
        // whatever test runs next.
        m_oldRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(Testing::ShippedAssetsRoot());
    }
    void TearDown() override {
        // Both instances hold data read under the shipped root. Releasing them makes the next user
        // load afresh under its own root.
        DataBalance::ReleaseInstance();
        GameGlobalConfig::ReleaseInstance();
        Engine::Resources::SetRoot(m_oldRoot);
    }

    // The cache is static and keeps each document alive, so the returned reference stays valid
    // across tests. A failed load leaves an empty slot, is tried again on the next call, and
    // throws instead of handing out a null. The document is const, so operator[] cannot add a key
    // and may only be used with keys that exist.
    static const nlohmann::json& Json(std::string_view path) {
        static std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> cache;
        auto& slot = cache[std::string(path)];
        if (!slot) slot = Engine::Resources::LoadJson(path);
        if (!slot) throw std::runtime_error(std::string(path) + " did not load");
        return *slot;
    }

    std::string m_oldRoot;
};

TEST_F(ShippedData, RecordTableIsCompleteAndLongEnough) {
    const RecordDataConfig config = RecordDataConfig::Load();
    auto prefs = Engine::MakeMemoryPrefs();
    // Building the table is itself a check: it throws when a record is missing, repeated or
    // misspelt.
    const RecordData records(config, *prefs);
    // Least element counts for the indices the run writes into each list.
    const std::map<std::string_view, int> least = {
        {"CurCharacterListDistanceList", 4},     {"CurCharacterListTimeList", 4},
        {"CurCharacterListMostDistanceList", 4}, {"CurCharacterListMostTimeList", 4},
        {"GlobalThemeRunDistanceList", 9},       {"GlobalThemeRunTimeList", 9},
        {"CurThemeRunDistanceList", 9},          {"CurThemeRunTimeList", 9},
        {"GlobalCharacterRunDistanceList", 51},  {"GlobalCharacterRunTimeList", 51},
        {"GlobalUseCharacterNumList", 51},       {"CurCharacterRunDistanceList", 51},
        {"CurCharacterRunTimeList", 51},         {"CurUseCharacterNumList", 51},
        {"GlobalCastSkillNumList", 10},          {"CurCastSkillNumList", 10},
        {"GlobalColliderObjectNumList", 7},      {"CurColliderObjectNumList", 7},
        {"GlobalCrossObjectNumList", 6},         {"CurCrossObjectNumList", 6},
        {"GlobalColliderObjectDeadNumList", 9},  {"CurColliderObjectDeadNumList", 9}};
    for (const RecordDataConfigElement& e : config.ConfigElementList) {
        const bool isList = e.ValueName.ends_with("List");
        // Checked both ways: a name ending in "List" must be an array, and an array must have such
        // a name.
        EXPECT_EQ(e.ValueType == RecordDataValueType::IntArrayValue, isList) << e.ValueName;
        // Records of the current run and the placeholder must not be stored; all others must be.
        EXPECT_EQ(e.NeedPersisted, !e.ValueName.starts_with("Cur") && e.ValueName != "NotUsed") << e.ValueName;
        if (isList) {
            // Stops the test before at() could throw. A list added to the configuration therefore
            // needs an entry in the table above.
            ASSERT_TRUE(least.contains(e.ValueName)) << e.ValueName;
            EXPECT_GE(e.ElementNum, least.at(e.ValueName)) << e.ValueName;
        } else {
            EXPECT_GE(e.ElementMaxLength, 11) << e.ValueName << " must fit any int's text";
        }
    }
}

TEST_F(ShippedData, BalanceAndGlobalConfigurationPointAtRealThings) {
    const DataBalance& balance = DataBalance::Instance();
    const std::vector<int> roster = RosterIds();
    const auto inRoster = [&](int id) { return std::binary_search(roster.begin(), roster.end(), id); };
    EXPECT_TRUE(inRoster(balance.Config.FirstStartCharacter));
    EXPECT_TRUE(inRoster(balance.Config.FirstFindCharacter));
    EXPECT_NE(balance.Config.FirstStartCharacter, balance.Config.FirstFindCharacter);
    // These entries are types, not character ids, so the limit is 51 and the roster search does
    // not apply.
    for (int type : balance.Config.CharacterStartMaxArray) EXPECT_LT(type, static_cast<int>(kTypeCount));
    EXPECT_LE(balance.Config.SpecialBoxItem1Min, balance.Config.SpecialBoxItem1Max);
    EXPECT_LE(balance.Config.SpecialBoxItem2Min, balance.Config.SpecialBoxItem2Max);
    EXPECT_LE(balance.Config.UfoSpaceMinDistance, balance.Config.UfoSpaceMaxDistance);
    EXPECT_GT(balance.Config.ItemRateArray.back(), 0);
    EXPECT_GE(balance.Config.CharacterPara5, 0.0f);
    EXPECT_LE(balance.Config.CharacterPara5, 1.0f);
    // The first party is due at once: a fresh save has no last party, so any finite wait has passed.
    EXPECT_GT(balance.Config.PartyParaMinTime, 0);
    EXPECT_LE(balance.Config.PartyParaMinTime, balance.Config.PartyParaMaxTime);

    const GameGlobalConfig& global = GameGlobalConfig::Instance();
    const std::size_t missionCount = Json("DataConfig/Mission Data Config")["ConfigElementList"].size();
    const auto& start = global.GlobalMissionConfig.StartMissionIdList;
    // There must be at least as many starting missions as there are places for active ones.
    EXPECT_GE(start.size(), static_cast<std::size_t>(global.GlobalMissionConfig.MaxActivityNumber));
    // A set drops repeats, so equal sizes mean that no mission is listed twice: 0, 1, 1 would give
    // 2 against 3.
    EXPECT_EQ(std::set<int>(start.begin(), start.end()).size(), start.size());
    // A mission's id is its position in the list, which the mission test below confirms, so the
    // list's size is the limit.
    for (int id : start) EXPECT_LT(id, static_cast<int>(missionCount));
    EXPECT_FALSE(global.GlobalGode);
    EXPECT_FALSE(global.BigTime);
}

TEST_F(ShippedData, MissionGoalsWatchRealRecords) {
    const RecordDataConfig records = RecordDataConfig::Load();
    // The pointers refer to elements of the list above, which is const and lives until the test
    // ends.
    std::map<std::string, const RecordDataConfigElement*> byName;
    for (const auto& e : records.ConfigElementList) byName[e.ValueName] = &e;

    const auto& missions = Json("DataConfig/Mission Data Config")["ConfigElementList"];
    EXPECT_GE(missions.size(), 60u);
    EXPECT_LE(missions.size(), 394u);  // finished flags are restored for ids below 394
    std::set<std::string> watched;
    for (std::size_t id = 0; id < missions.size(); ++id) {
        const auto& m = missions[id];
        // Ids equal to positions leave no gaps or repeats, so an id can be used directly as an
        // index.
        EXPECT_EQ(m["Id"].get<int>(), static_cast<int>(id));
        EXPECT_GE(m["Rank"].get<int>(), 1);
        const std::string life = m["LifeCycle"];
        EXPECT_TRUE(life == "QuickGame" || life == "WholeTime") << id;
        int shown = 0;
        for (const auto& goal : m["DataGoalList"]) {
            const std::string name = goal["DataType"];
            // This has to stop the test: the map's operator[] below would insert a null pointer
            // for an unknown name, and the code dereferences it.
            ASSERT_TRUE(byName.contains(name)) << "mission " << id << " watches " << name;
            watched.insert(name);
            const auto& record = *byName[name];
            const bool list = record.ValueType == RecordDataValueType::IntArrayValue;
            EXPECT_EQ(goal["DataValueType"].get<std::string>(), list ? "IntArrayValue" : "IntValue") << id;
            const int offset = goal["Offset"];
            if (list) {
                // Offsets -3 to -1 select a list's smallest, largest and sum; from 0 up they
                // select an element. For 51 elements the valid range is -3 to 50.
                EXPECT_TRUE(offset >= -3 && offset < record.ElementNum) << "mission " << id << " offset " << offset;
            }
            EXPECT_TRUE(record.NeedPersisted) << "mission " << id << " must watch a lifetime total";
            const std::string condition = goal["Condition"];
            EXPECT_TRUE(condition == "More" || condition == "Less") << id;
            shown += goal["ShowInDes"].get<bool>() ? 1 : 0;
        }
        // A mission without goals fails here too, since the count then stays at 0.
        EXPECT_GE(shown, 1) << "mission " << id << " shows no progress";
    }
    // The set counts distinct records, so missions that all watch the same few would fail.
    EXPECT_GE(watched.size(), 15u);
}

TEST_F(ShippedData, BothTextBanksHoldEveryText) {
    // The banks the application-loading scene's LocalizationManager names, one per language.
    std::vector<std::string> banks;
    for (const auto& object : Json("Scene/AppLoaddingScene")["objects"]) {
        // Objects without a name yield "" here and are passed over.
        if (object.value("name", "") == "LocalizationManager") {
            banks = object["components"]["LocalizationManager"]["TextBankPathArray"].get<std::vector<std::string>>();
        }
    }
    // The loop below indexes entries 0 and 1, so the test must stop when there are fewer.
    ASSERT_GE(banks.size(), 2u);
    const std::size_t missionCount = Json("DataConfig/Mission Data Config")["ConfigElementList"].size();
    const std::size_t rosterCount = RosterIds().size();

    for (std::size_t language = 0; language < 2; ++language) {
        const std::string& path = banks[language];
        const LocalizationDataElement bank(LocalizationDataElementConfig::Load(path));
        const auto& t = bank.Texts();
        // Pairs each text array with the length it must have. The arrays are held by pointer,
        // which avoids copies and lets one of them be recognised by its address further down.
        const std::vector<std::pair<const std::vector<std::string>*, std::size_t>> arrays = {
            {&t.CharacterNameArray, rosterCount},
            {&t.CharacterDescribeArray, rosterCount},
            {&t.CharacterTypeNameArray, kTypeCount},
            {&t.CharacterTypePriceArray, kTypeCount},
            {&t.ThemeNameArray, kIslandCount},
            {&t.ThemeDescribeArray, kIslandCount},
            {&t.VendingMachineNameArray, kIslandCount},
            {&t.AbilityNameArray, 10},
            {&t.AbilityDescribeArray, 10},
            {&t.MissionDescribeArray, missionCount},
            {&t.TipTextArray, kTipCount},
            {&t.TutorialMessageArray, kTutorialCount},
            {&t.CommonLabelTextArray, static_cast<std::size_t>(UiStaticLabelTextType::UiCommonLabelTypeCount)}};
        for (const auto& [array, count] : arrays) {
            // The lengths must match exactly, not just suffice: texts are found by position, so a
            // surplus entry can mean that those after it have shifted. Stopping here also keeps
            // the loop inside the array.
            ASSERT_EQ(array->size(), count) << path;
            for (std::size_t i = 0; i < count; ++i) {
                const bool mayBeEmpty = array == &t.CommonLabelTextArray && i == 0;  // Null
                EXPECT_TRUE(mayBeEmpty || !(*array)[i].empty()) << path << " entry " << i;
                if (language == 0) {
                    const auto& text = (*array)[i];
                    // In UTF-8 each byte of a non-ASCII character has its top bit set, so one such
                    // byte gives the text away: "a" is 0x61 and passes, while "é" starts with 0xC3
                    // and fails. Bank 0 must be the English one.
                    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; }))
                        << path << " holds a non-English text: " << text;
                }
            }
        }
        // Each key that the code can ask for must resolve, as an unknown one throws.
        for (const auto& [key, type] : GlobalStringConst::StaticLabelTextDic) {
            EXPECT_NO_THROW(bank.GetStaticLabelText(key)) << key;
        }
        EXPECT_FALSE(bank.GetKey().empty());
    }

    LocalizationManager manager(LocalizationConfig{banks, {}});
    // Called with false, the manager settles on Simplified Chinese. The key and the island name
    // then show that the matching bank was chosen, and not just the language value.
    manager.FirstInit(false);
    EXPECT_EQ(manager.GetLanguageType(), LanguageType::SimpleChinese);
    EXPECT_EQ(manager.CurTextBank().GetKey(), "简体中文");
    EXPECT_EQ(manager.CurTextBank().GetThemeName(ToInt(ThemeType::ThemeSeaSide)), "海滨岛");
}

}  // namespace
}  // namespace CustomGame
