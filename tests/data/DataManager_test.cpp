// The data objects come back the same from the store after a restart, under the stored keys and forms the
// game has always written; damaged values fall back to their defaults one by one.
#include "data/DataManager.h"
#include "DataTestWorld.h"
#include "data/CharacterData.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/PopularityData.h"
#include "data/SettingData.h"
#include "data/ThemeData.h"
#include "data/VersionData.h"
#include "data/record/RecordData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/startup/ClassFactory.h"
#include "hub/PartyData.h"

#include <gtest/gtest.h>

#include <array>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace CustomGame {
namespace {

using Engine::Prefs;
using Kind = Engine::Prefs::Kind;

// Each test gets a DataWorld of its own, so no stored value leaks from one test to the next. The
// references that Start() and Restart() return point into the world that m_data owns; they dangle
// after the next Start(), Stop() or Restart().
class DataManagerTest : public ::testing::Test {
protected:
    Testing::DataWorld m_data;
};

// Steps a manager by hand instead of through Start(), so that each start-up frame can be checked.
// The first Start() and Stop() leave the balance and global config singletons in place, since
// Stop() releases just the world and the DataManager; DeleteAll() then drops what that run stored,
// so the second build sees a fresh install.
TEST_F(DataManagerTest, StartUpBuildsOneSlotPerFrameAndAFreshStoreTakesTheDefaults) {
    m_data.Start();
    m_data.Stop();
    m_data.Store().DeleteAll();

    Engine::World world;
    DataManager& manager = world.CreateObject("DataManager").AddComponent<DataManager>();
    manager.Config.ConfigArray = Testing::ShippedConfigArray();
    // One call fills one slot: after call n (from 0) slot n must exist. Slot 8 has an empty path
    // in the config array and stays null, yet it still uses up a frame. The tenth call still
    // returns false although the last slot is filled by then.
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_FALSE(manager.FirstInitData()) << frame;
        if (frame != 8) {
            EXPECT_NE(manager.GetData(frame), nullptr) << frame;
        }
    }
    EXPECT_EQ(manager.GetData(8), nullptr);
    // The eleventh call reports the end, and further calls keep reporting it. The loop in
    // DataWorld::Start() relies on this to stop.
    EXPECT_TRUE(manager.FirstInitData());
    EXPECT_TRUE(manager.FirstInitData());
    manager.FirstInitEnd();

    Prefs& store = m_data.Store();
    // The defaults are written back as ints during start-up, so the four keys exist before
    // anything is saved by hand.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(store.KindOf("SettingParameter" + std::to_string(i)), Kind::Int);
    EXPECT_TRUE(manager.SettingData()->OpenSound());
    EXPECT_TRUE(manager.SettingData()->OpenMusic());
    EXPECT_EQ(manager.SettingData()->HandleType(), HandleType::Middle);
    // The handle type drives this global unit: Middle gives 250 here, and High gives 200 in the
    // restart test below.
    EXPECT_EQ(GameGlobalConfig::Instance().XInputUnit, 250);

    const ThemeData& themes = *manager.ThemeData();
    // The start level follows the configured rank, not the theme's index: ranks 0, 8 and 9 begin
    // at level 1 and the others at 0, which is locked. The store is empty for each of them, open
    // or not.
    for (int t = 0; t < 10; ++t) {
        const int rank = themes.GetThemeElementData(t).Rank;
        EXPECT_EQ(themes.GetThemeElementData(t).Level, (rank == 0 || rank == 8 || rank == 9) ? 1 : 0) << t;
        EXPECT_EQ(themes.GetCurStore(static_cast<ThemeType>(t)), 0) << t;
    }

    const CharacterData& roster = *manager.CharacterData();
    // A new player owns one character, 350, whose type is 35. It comes first in the real order,
    // and an order equal to TypeCount() must also give a real type, here 35 again.
    EXPECT_EQ(roster.GetUnlockCharacterNumber(), 1);
    EXPECT_TRUE(roster.IsCharacterFinded(350));
    EXPECT_EQ(roster.GetCharacterRealOrder(350), 0);
    EXPECT_EQ(roster.GetCharacterTypeIdByRealOrderId(roster.TypeCount()), 35);

    const GameData& game = *manager.GameData();
    EXPECT_EQ(game.SelectCharacterId, 350);
    EXPECT_EQ(game.StartCharacterId, 350);
    EXPECT_EQ(game.SelectThemeId, 1);
    EXPECT_EQ(game.StartThemeId, 6);
    EXPECT_TRUE(game.HasScoreGame);
    EXPECT_FALSE(game.HasFinishTutorial);

    // A fresh install is a change from version 0: the old table's level of the starting points carries over.
    const VersionData& version = *manager.VersionData();
    EXPECT_EQ(version.Version(), 1);
    EXPECT_EQ(version.LastVersion(), 0);
    EXPECT_TRUE(version.FirstChangeVersion());
    EXPECT_EQ(manager.PopularityData()->PopularityValue(), 200);
    // This is an integer division with one added, so a value below the divisor gives level 1, and
    // a value equal to it gives level 2.
    EXPECT_EQ(version.TransPopularityLevel(), 200 / DataBalance::Instance().Config.PopularityLevelPara1 + 1);

    const PartyData& party = *manager.PartyData();
    // Before the first party the count is 0, and both the racer slot and the winner hold -1, which
    // stands for none. Zero could not serve for that, as it is a valid slot order.
    EXPECT_EQ(party.GetPartyNumber(), 0);
    EXPECT_EQ(party.GetCharacterId(0), -1);
    EXPECT_EQ(party.WinOrder, -1);
    EXPECT_TRUE(party.CanRunParty());  // the first party is due at once

    const MissionData& missions = *manager.MissionData();
    const auto& start = GameGlobalConfig::Instance().GlobalMissionConfig.StartMissionIdList;
    // An ASSERT, because the loop below reads three slots. The active missions must be the first
    // three start ids in their configured order.
    ASSERT_EQ(missions.GetActivityMissionNumber(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(missions.GetActivityMissionElementId(i), start[std::size_t(i)]);
    world.Destroy(&manager.gameObject());
}

// Changes values across the data objects, saves, checks the raw keys, then restarts and checks the
// objects. Both halves are needed: a key misspelt the same way in saving and loading would survive
// a round trip, and only the raw check would show it.
TEST_F(DataManagerTest, EveryObjectComesBackTheSameAfterARestartUnderItsKeys) {
    DataManager& first = m_data.Start();
    first.SettingData()->SetOpenMusic(false);
    first.SettingData()->SetHandleType(HandleType::High);
    first.SettingData()->SetQualityType(CustomQualityType::HighQuality);
    first.ThemeData()->UnlockTheme(ThemeType::ThemeNight);
    first.ThemeData()->LevelUpTheme(ThemeType::ThemeSeaSide);
    // The value fits neither an int nor a double exactly: doubles of this size lie 128 apart, so a
    // trailing 123 would come back as 128. That is why the odd last digits are here and why the
    // time is kept as decimal text.
    first.ThemeData()->GetThemeElementData(ThemeType::ThemeSeaSide).LastCollectCoinTime = 638400000000000123LL;
    first.CharacterData()->FindCharacter(60);
    // Levels belong to the type, not to the single character: raising 350 from 1 to 2 is stored
    // under type 35.
    first.CharacterData()->AddCharacterLevel(350);
    first.RecordData()->SetGlobalCoinNum(4321);
    first.GameData()->SelectCharacterId = 60;
    // -1 is a legal start character and must come back as -1, not be replaced by the default 350
    // as a damaged id would be.
    first.GameData()->StartCharacterId = -1;
    first.GameData()->SelectThemeId = 1;
    first.GameData()->HasFinishTutorial = true;
    first.GameData()->LastShowGiftTime = 638400000000000999LL;
    // Sharing takes two steps: the first names the poster and the second records it. Poster 3
    // becomes bit 3 of the stored code, so the int reads 8, and poster 2 must still count as not
    // shared.
    first.GameData()->PreSharePoster(3);
    first.GameData()->FinishSharePoster();
    first.VersionData()->SetFirstHasCandy(true);
    first.ChangeToNextParty();
    MissionData& missions = *first.MissionData();
    missions.FinishMission(40);
    // The party draw is random and finishing a mission may change the active list, so these values
    // are read just before saving and compared later, not written as fixed numbers.
    const int popularity = first.PopularityData()->PopularityValue();
    const int partyRacer = first.PartyData()->GetCharacterId(1);
    const int winOrder = first.PartyData()->WinOrder;
    std::array<int, 3> activeMissions{};
    for (int i = 0; i < 3; ++i) activeMissions[std::size_t(i)] = missions.GetActivityMissionElementId(i);
    first.SaveAll();

    Prefs& store = m_data.Store();
    EXPECT_EQ(store.GetInt("SettingParameter1"), 0);
    EXPECT_EQ(store.GetInt("SettingParameter3"), 2);
    // The night island went from locked (0) to 1 through UnlockTheme, and the seaside, open from
    // the start, from 1 to 2 through LevelUpTheme.
    EXPECT_EQ(store.GetInt("Theme1Level"), 1);
    EXPECT_EQ(store.GetInt("Theme6Level"), 2);
    EXPECT_EQ(store.GetString("Theme6CollectTime"), "638400000000000123");
    EXPECT_EQ(store.GetInt("CharacterData60Finded"), 1);
    EXPECT_EQ(store.GetInt("CharacterData10Finded"), 0);
    EXPECT_EQ(store.GetInt("CharacterType35Level"), 2);
    EXPECT_EQ(store.GetInt("GlobalCoinNum"), 4321);
    EXPECT_EQ(store.GetInt("SelectCharacter"), 60);
    EXPECT_EQ(store.GetInt("StartCharacter"), -1);
    EXPECT_EQ(store.GetInt("SharePosterCode"), 1 << 3);
    EXPECT_EQ(store.GetInt("HasFinishTutorial"), 1);
    EXPECT_EQ(store.GetInt("HasScoreGame"), 1);
    EXPECT_EQ(store.GetString("LastShowGiftTime"), "638400000000000999");  // no padding after the digits
    EXPECT_EQ(store.GetInt("PopularityValue"), popularity);
    EXPECT_EQ(store.GetInt("GameDataVersion"), 1);
    EXPECT_EQ(store.GetInt("FirstHasCandy"), 1);
    EXPECT_EQ(store.GetInt("PartyNumber"), 1);
    EXPECT_EQ(store.KindOf("LastPartyTime"), Kind::String);
    EXPECT_EQ(store.KindOf("LastPartyDay"), Kind::String);
    // Finished flags are packed 32 to an int. Mission 40 is in the second int (40 / 32 = 1) at bit
    // 8 (40 - 32), so the value is 256.
    EXPECT_EQ(store.GetInt("MissionFinishStateCache1"), 1 << (40 - 32));
    const std::string active = store.GetString("ActivityMissionList");
    // Two commas mean three ids with no comma after the last one.
    EXPECT_EQ(std::count(active.begin(), active.end(), ','), 2) << active;
    const std::string racers = store.GetString("PartyCharacterIdArray");
    // The text must end with its last digit: a zero character kept inside the string would be
    // stored along with it.
    EXPECT_EQ(racers.find('\0'), std::string::npos);
    EXPECT_EQ(std::count(racers.begin(), racers.end(), ','), 2) << racers;

    // From here on the reference called first and the missions reference are dead; what is still
    // needed from that run was copied into locals above.
    DataManager& second = m_data.Restart();
    EXPECT_FALSE(second.SettingData()->OpenMusic());
    EXPECT_EQ(second.SettingData()->HandleType(), HandleType::High);
    EXPECT_EQ(GameGlobalConfig::Instance().XInputUnit, 200);
    EXPECT_EQ(second.SettingData()->QualityType(), CustomQualityType::LowQuality);  // every start is low
    EXPECT_EQ(second.ThemeData()->GetCurLevel(ThemeType::ThemeNight), 1);
    EXPECT_EQ(second.ThemeData()->GetCurLevel(ThemeType::ThemeSeaSide), 2);
    EXPECT_EQ(second.ThemeData()->GetThemeElementData(ThemeType::ThemeSeaSide).LastCollectCoinTime,
              638400000000000123LL);
    EXPECT_TRUE(second.CharacterData()->IsCharacterFinded(60));
    EXPECT_EQ(second.CharacterData()->GetCharacterLevel(350), 2);
    EXPECT_EQ(second.CharacterData()->GetUnlockCharacterNumber(), 2);
    EXPECT_EQ(second.RecordData()->GlobalCoinNum(), 4321);
    EXPECT_EQ(second.GameData()->SelectCharacterId, 60);
    EXPECT_EQ(second.GameData()->StartCharacterId, -1);
    EXPECT_TRUE(second.GameData()->HasFinishTutorial);
    EXPECT_TRUE(second.GameData()->IsPosterShared(3));
    EXPECT_FALSE(second.GameData()->IsPosterShared(2));
    EXPECT_EQ(second.GameData()->LastShowGiftTime, 638400000000000999LL);
    EXPECT_EQ(second.PopularityData()->PopularityValue(), popularity);
    // Version 1 was stored by the first run, so this start is no longer a version change.
    EXPECT_FALSE(second.VersionData()->FirstChangeVersion());
    EXPECT_TRUE(second.VersionData()->FirstHasCandy());
    EXPECT_EQ(second.PartyData()->GetPartyNumber(), 1);
    EXPECT_EQ(second.PartyData()->GetCharacterId(1), partyRacer);
    EXPECT_EQ(second.PartyData()->WinOrder, winOrder);
    EXPECT_TRUE(second.PartyData()->CanWinCharacter);  // the bet and the prize live for one app run
    EXPECT_EQ(second.MissionData()->GetMissionElementData(40).State, MissionState::Finish);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(second.MissionData()->GetActivityMissionElementId(i), activeMissions[std::size_t(i)]);
    }
}

// Nineteen values are stored, fourteen of them damaged and five good. The good ones sit between
// the bad ones on purpose: one bad value must not make its neighbours fall back too.
TEST_F(DataManagerTest, DamagedStoredValuesTakeTheirDefaultsAndTheOthersLoad) {
    m_data.Start();
    m_data.Stop();
    Prefs& store = m_data.Store();
    store.DeleteAll();
    store.SetString("SettingParameter0", "loud");         // wrong kind
    store.SetInt("SettingParameter1", 0);                 // fine
    store.SetString("Theme1Level", "2");                  // wrong kind
    store.SetInt("Theme5Level", 77);                      // no level
    store.SetString("Theme6CollectTime", "12ab");         // no number
    store.SetInt("Theme3Level", 1);                       // fine
    store.SetFloat("CharacterData60Finded", 1.0f);        // wrong kind
    store.SetInt("CharacterData70Finded", 1);             // fine
    store.SetString("PopularityValue", "many");           // wrong kind
    store.SetInt("SelectCharacter", 12345);               // names no character
    store.SetInt("StartCharacter", 20);                   // fine
    store.SetInt("SelectTheme", 42);                      // names no island
    store.SetInt("StartTheme", 9);                        // the sunken island has no run
    store.SetString("LastShowGiftTime", "yesterday");     // no number
    store.SetString("ActivityMissionList", "1,x,9999");   // one good entry
    store.SetString("PartyCharacterIdArray", "120,abc");  // one bad racer, one missing
    store.SetString("PartyNumber", "3");                  // wrong kind
    store.SetInt("PartyWinOrder", 1);                     // fine
    store.SetString("GameDataVersion", "1");              // wrong kind: counts as version 0
    // Clears what the set-up start logged, so the counts below belong to the damaged start alone.
    Engine::Log::ResetCounts();

    DataManager& manager = m_data.Start();
    // A lower bound, so several faults may share a warning. Damage in the store counts as a
    // warning and must not raise an error.
    EXPECT_GE(Engine::Log::WarningCount(), 10);
    EXPECT_EQ(Engine::Log::ErrorCount(), 0);
    EXPECT_TRUE(manager.SettingData()->OpenSound());
    EXPECT_FALSE(manager.SettingData()->OpenMusic());
    EXPECT_EQ(manager.ThemeData()->GetCurLevel(ThemeType::ThemeNight), 0);
    EXPECT_EQ(manager.ThemeData()->GetCurLevel(ThemeType::ThemeTiffany), 0);
    EXPECT_EQ(manager.ThemeData()->GetCurLevel(ThemeType::ThemeDesert), 1);
    EXPECT_EQ(manager.ThemeData()->GetCurStore(ThemeType::ThemeSeaSide), 0);  // counted from now
    EXPECT_FALSE(manager.CharacterData()->IsCharacterFinded(60));
    EXPECT_TRUE(manager.CharacterData()->IsCharacterFinded(70));
    EXPECT_EQ(manager.PopularityData()->PopularityValue(), 200);
    EXPECT_EQ(manager.GameData()->SelectCharacterId, 350);
    // Character 20 is in the roster but not found. The id is kept all the same, so loading checks
    // that the character exists, not that the player owns it.
    EXPECT_EQ(manager.GameData()->StartCharacterId, 20);
    EXPECT_EQ(manager.GameData()->SelectThemeId, 1);
    // Theme 9 is a real island and would pass a plain range check; it still falls back to 6
    // because no run can start there.
    EXPECT_EQ(manager.GameData()->StartThemeId, 6);
    EXPECT_EQ(manager.GameData()->LastShowGiftTime, 0);
    // Bad entries are dropped and the list gets shorter: of "1,x,9999" just mission 1 is left. No
    // start missions are filled in for the lost ones.
    EXPECT_EQ(manager.MissionData()->GetActivityMissionNumber(), 1);
    EXPECT_EQ(manager.MissionData()->GetActivityMissionElementId(0), 1);
    // Racers keep their positions, unlike the mission list: "120,abc" gives 120, then 350 for the
    // unreadable entry and 350 for the missing one, so there are always three to race.
    EXPECT_EQ(manager.PartyData()->GetCharacterId(0), 120);
    EXPECT_EQ(manager.PartyData()->GetCharacterId(1), 350);
    EXPECT_EQ(manager.PartyData()->GetCharacterId(2), 350);
    EXPECT_EQ(manager.PartyData()->GetPartyNumber(), 0);
    EXPECT_EQ(manager.PartyData()->WinOrder, 1);
    EXPECT_TRUE(manager.VersionData()->FirstChangeVersion());
}

// The manager numbers locked and found characters across all open islands with one running index
// from 0. The test checks both ends of that index, the step from one island to the next, and the
// party draw that depends on the counts.
TEST_F(DataManagerTest, LockedAndFoundCountsWalkTheOpenIslandsOnly) {
    DataManager& manager = m_data.Start();
    const CharacterData& roster = *manager.CharacterData();
    // Open from the start: the seaside and candy islands (the ruins do not count).
    const int locked = roster.GetLockCharacterNumberInTheme(ThemeType::ThemeSeaSide) +
                       roster.GetLockCharacterNumberInTheme(ThemeType::ThemeCandy);
    EXPECT_EQ(manager.UnlockThemeLockedCharacterNumber(), locked);
    EXPECT_EQ(manager.UnlockThemeUnlockedCharacterNumber(), 1);
    // With n locked characters the valid indexes are 0 to n - 1, so n itself is the first one
    // outside and gives -1.
    EXPECT_EQ(manager.UnlockThemeLockedCharacterId(locked), -1);
    EXPECT_EQ(manager.UnlockThemeUnlockedCharacterId(0), 350);
    // Islands walk in type order: candy (8) comes after the seaside (6), and the candy's id 0 never counts.
    const int seaside = roster.GetLockCharacterNumberInTheme(ThemeType::ThemeSeaSide);
    // The seaside uses the indexes 0 to seaside - 1, so the index seaside is the first one on the
    // candy island. It gives 470, as id 0 is skipped.
    EXPECT_EQ(manager.UnlockThemeLockedCharacterId(seaside), 470);
    EXPECT_EQ(manager.UnlockThemeLockedCharacterId(0), 10);

    // More than three new dinosaurs wait: the party races them, and a right bet wins the winner.
    Engine::Random::Seed(7);
    manager.ChangeToNextParty();
    const PartyData& party = *manager.PartyData();
    // The prize is on offer since more than three locked characters are left. The racers then come
    // from the locked ones, and id 0 must not be drawn.
    EXPECT_TRUE(party.CanWinCharacter);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(roster.IsCharacterFinded(party.GetCharacterId(slot)));
        EXPECT_NE(party.GetCharacterId(slot), 0);
    }
    EXPECT_EQ(party.GetGuessAchieveCoin(), 0);
}

// Works on a copy of the shipped configs with the roster cut down to four characters, which puts
// the locked count exactly on the limit of three. The other configs stay as shipped, so start-up
// runs its normal course.
TEST(DataManagerSmall, APartyWithTooFewCandidatesStillRacesRealCharacters) {
    // A roster with one island's worth: three not found (so not more than three) and one found.
    namespace fs = std::filesystem;
    // The process id keeps test processes that run side by side apart, and remove_all clears a
    // folder left behind by an earlier process with the same id.
    const fs::path root = fs::temp_directory_path() / ("varrolin-data-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "DataConfig");
    for (const auto& entry : fs::directory_iterator(Testing::SourceRoot() + "/assets/DataConfig")) {
        fs::copy_file(entry.path(), root / "DataConfig" / entry.path().filename());
    }
    nlohmann::json config = nlohmann::json::parse(std::ifstream(root / "DataConfig/Character Data Config.json"));
    nlohmann::json characters = nlohmann::json::array();
    for (const auto& c : config["CharacterList"]) {
        const int id = c["Id"];
        if (id == 350 || id == 10 || id == 20 || id == 30) characters.push_back(c);
    }
    config["CharacterList"] = characters;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before DataWorld reads it.
    std::ofstream(root / "DataConfig/Character Data Config.json", std::ios::trunc) << config.dump();
    {
        // The inner scope matters: DataWorld must be destroyed, and the old resource root set
        // back, before the folder it reads from is removed.
        Testing::DataWorld data(root.string());
        // A single seed could give the right racers by luck; twenty make a wrong draw far more
        // likely to show.
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            Engine::Random::Seed(seed);
            DataManager& manager = data.Start();
            ASSERT_EQ(manager.UnlockThemeLockedCharacterNumber(), 3);
            ASSERT_EQ(manager.UnlockThemeUnlockedCharacterNumber(), 1);
            manager.ChangeToNextParty();
            // Three locked is not more than three, so the draw uses found characters. There is one
            // of those, so 350 runs in all three slots: repeats are allowed, and no character can
            // be won.
            for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(manager.PartyData()->GetCharacterId(slot), 350);
            EXPECT_FALSE(manager.PartyData()->CanWinCharacter);
            // Without this the next seed would load the party and counters of this one instead of
            // starting fresh.
            data.Store().DeleteAll();
        }
        // Nothing found at all: a random found character is still a real one.
        data.Store().SetInt("CharacterData350Finded", 0);
        DataManager& manager = data.Start();
        // The stored 0 marks even 350 as not found, so there is nothing to draw from; the call
        // must still return a usable id.
        EXPECT_EQ(manager.CharacterData()->GetRandomUnlockCharacter(), 350);
        manager.ChangeToNextParty();
        // Checks that each racer exists, not which one it is, as four locked characters now make
        // the draw random.
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_TRUE(manager.CharacterData()->HasCharacter(manager.PartyData()->GetCharacterId(slot)));
    }
    fs::remove_all(root);
}

// Asking the factory for a slot without a class logs one error per call, hence 2. A normal start
// logs none, as the damaged-store test shows, so the manager has to pass over slot 8 without such
// a call.
TEST(ClassFactoryData, SlotsWithoutAClassAndUnknownGoalKindsYieldNothing) {
    Engine::Log::ResetCounts();
    EXPECT_EQ(ClassFactory::CreateData(static_cast<DataType>(8), ""), nullptr);
    EXPECT_EQ(ClassFactory::CreateData(DataType::DataTypeCount, ""), nullptr);
    EXPECT_EQ(Engine::Log::ErrorCount(), 2);
}

}  // namespace
}  // namespace CustomGame
