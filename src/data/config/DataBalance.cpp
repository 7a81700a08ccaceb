/*
 * Answers the game's balance questions by formula from one loaded BalanceConfig: prices, island
 * output, popularity levels, party and mission times, and random picks. Most methods are pure
 * functions of their arguments and the config; the special box rolls and the character lists also
 * write to members. The popularity methods build on one another, with version 0 using a fixed step
 * per level and later versions a table. Waits are configured in minutes and turned into clock
 * ticks here.
 */
#include "data/config/DataBalance.h"

#include "data/config/JsonFields.h"
#include "data/consts/GlobalLongConst.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace CustomGame {
namespace {

// Filled by the first Instance call; if loading throws, it stays empty and the next call tries
// again.
std::unique_ptr<DataBalance> g_instance;

/// ((rank + 1) x weight + base) x level, the common root of the island and type formulas.
float Scaled(int rank, int level, float weight, float base) {
    // Ranks count from 0, so the added 1 gives rank 0 a share of the weight too. Weight 0.5, base
    // 1, rank 2 and level 3 give (1.5 + 1) x 3 = 7.5; level 0 gives 0.
    return (static_cast<float>(rank + 1) * weight + base) * static_cast<float>(level);
}

int PowerGain(int exponent, float factor) {
    // Grows by half per step and drops the fraction: exponent 2 with factor 50 gives 112, exponent
    // -1 with factor 200 gives 133.
    return static_cast<int>(std::pow(1.5f, static_cast<float>(exponent)) * factor);
}

const std::vector<int>* PickList(int roll, const std::vector<int>& lock, const std::vector<int>& unlockIn,
                                 const std::vector<int>& unlockOut) {
    if (!lock.empty()) {
        // For rolls 0 to 99 this means 64 in 100 for unlocked here, 16 for unlocked elsewhere and
        // 20 for locked. An empty choice falls back to the locked list, which is known to have
        // entries.
        const std::vector<int>* chosen = roll < 64 ? &unlockIn : (roll < 80 ? &unlockOut : &lock);
        return chosen->empty() ? &lock : chosen;
    }
    // With nothing locked the split is 65 to 35, and an empty list hands its share to the other.
    // Null is left for the case that all three are empty.
    if (roll >= 65 && !unlockOut.empty()) return &unlockOut;
    if (!unlockIn.empty()) return &unlockIn;
    if (!unlockOut.empty()) return &unlockOut;
    return nullptr;
}

}  // namespace

DataBalance::DataBalance(BalanceConfig config) : Config(std::move(config)) {
    m_gameUseCharacterIdCache.reserve(16);
}

DataBalance& DataBalance::Instance() {
    if (!g_instance) {
        g_instance = std::make_unique<DataBalance>(LoadConfig<BalanceConfig>(kResourcePath));
    }
    return *g_instance;
}

void DataBalance::ReleaseInstance() {
    // References from Instance, and the lists obtained through them, dangle after this. The next
    // Instance call loads the config anew.
    g_instance.reset();
}

bool DataBalance::CharacterStartMaxLevel(int characterId) const {
    const auto& ids = Config.CharacterStartMaxArray;
    return std::find(ids.begin(), ids.end(), characterId) != ids.end();
}

int DataBalance::CharacterLevelUpPrice(int rank, int level) const {
    return static_cast<int>(Scaled(rank, level, Config.CharacterPara1, Config.CharacterPara2) * Config.CharacterPara3);
}

float DataBalance::CharacterAbilityAddTime(int /*rank*/, int level) const {
    // Level 1 adds nothing; with 0.5 seconds per level, level 4 adds 1.5.
    return static_cast<float>(level - 1) * Config.CharacterPara4;
}

int DataBalance::ThemeLevelUpPrice(int rank, int level) const {
    return static_cast<int>(Scaled(rank, level, Config.ThemePara1, Config.ThemePara2) * Config.ThemePara3);
}

int DataBalance::ThemeGainSpeed(int rank, int level) const {
    const int gain = static_cast<int>(Scaled(rank, level, Config.ThemePara1, Config.ThemePara2) * Config.ThemePara4);
    // The fraction is cut twice, and merging the steps would change results: 12.9 becomes 12 and
    // then 14, while 12.9 x 1.2 in one go would give 15.
    return static_cast<int>(static_cast<float>(gain) * 1.2f);
}

int DataBalance::ThemeMaxStore(int rank, int level) const {
    const int cap = static_cast<int>(Scaled(rank, level, Config.ThemePara1, Config.ThemePara2) * Config.ThemePara5);
    return static_cast<int>(static_cast<float>(cap) * 1.1f);
}

int DataBalance::PupularityLevelByVersion(int versionCode, int globalPopularity) const {
    if (versionCode == 0) {
        // Version 0 counts levels from 1: at 100 points per level, 250 points are level 3.
        return static_cast<int>(static_cast<float>(globalPopularity) /
                                static_cast<float>(Config.PopularityLevelPara1)) +
               1;
    }
    const auto& list = Config.PopularityLevelParaValueList;
    const int n = static_cast<int>(list.size());
    long long points = globalPopularity;
    for (int i = 0; i + 1 < n; ++i) {
        // Each entry is the cost of reaching its level from the one below, and entry 0 is not
        // charged. With 0, 100, 200 in the table, 99 points are level 0, 100 are level 1 and 300
        // are level 2, the top.
        points -= list[static_cast<std::size_t>(i + 1)];
        if (points < 0) return i;
    }
    return std::max(n - 1, 0);
}

int DataBalance::MaxPopularityLevelByVersion(int version) const {
    // The fixed step has no highest level; -1 makes the callers' test for top >= 1 skip the clamp.
    if (version == 0) return -1;
    return static_cast<int>(Config.PopularityLevelParaValueList.size()) - 1;
}

int DataBalance::PopularityLevel(int globalPopularity, int curVersion, int transLevel) const {
    const int level = PupularityLevelByVersion(curVersion, globalPopularity);
    const int top = MaxPopularityLevelByVersion(curVersion);
    // The carried level is held to the table's top: with top 30, a carried 40 counts as 30. Taking
    // the larger value below keeps a player from dropping under the level brought along.
    const int carried = (top >= 1 && top < transLevel) ? top : transLevel;
    return std::max(level, carried);
}

int DataBalance::NextPopularityLevelGoalByVersion(int version, int nextLevel) const {
    if (version == 0) return Config.PopularityLevelPara1;
    const auto& list = Config.PopularityLevelParaValueList;
    if (nextLevel >= 0 && nextLevel < static_cast<int>(list.size())) return list[static_cast<std::size_t>(nextLevel)];
    return 1;
}

int DataBalance::NextPopularityLevelGlobalGoalByVersion(int version, int nextLevel) const {
    // The points at which the level begins, in step with PupularityLevelByVersion: at 100 per
    // level, level 3 begins at 200.
    if (version == 0) return Config.PopularityLevelPara1 * (nextLevel - 1);
    const auto& list = Config.PopularityLevelParaValueList;
    const int n = static_cast<int>(list.size());
    if (n == 0) return 1;
    if (nextLevel > n - 1) return list[static_cast<std::size_t>(n - 1)] + 1;
    int sum = 0;
    for (int i = 0; i <= std::min(nextLevel, n - 2); ++i) sum += list[static_cast<std::size_t>(i)];
    return sum;
}

int DataBalance::NextPopularityLevelGoal(int globalPopularity, int lastVersion, int curVersion, int transLevel) const {
    const int level = PupularityLevelByVersion(curVersion, globalPopularity);
    const int top = MaxPopularityLevelByVersion(curVersion);
    const int carried = (top >= 1 && top < transLevel) ? top : transLevel;
    // At the top there is no next step, and 1 stands in for the goal.
    if (level == top) return 1;
    if (level > carried) return NextPopularityLevelGoalByVersion(curVersion, level + 1);
    // Until the points catch up with the carried level, the goal runs from its start in the old
    // table to the next level's start in the new one. Coming from version 0 at 100 per level with
    // level 3 carried, and a new table of 0, 100, 200, 300, 400, 500, that is 1000 - 200 = 800.
    return NextPopularityLevelGlobalGoalByVersion(curVersion, carried + 1) -
           NextPopularityLevelGlobalGoalByVersion(lastVersion, carried);
}

int DataBalance::NextPopularityLevelCur(int globalPopularity, int lastVersion, int curVersion, int transLevel) const {
    const int level = PupularityLevelByVersion(curVersion, globalPopularity);
    const int top = MaxPopularityLevelByVersion(curVersion);
    const int carried = (top >= 1 && top < transLevel) ? top : transLevel;
    if (level > carried) return globalPopularity - NextPopularityLevelGlobalGoalByVersion(curVersion, level);
    // Measures from the same start as the goal in NextPopularityLevelGoal; in the example there,
    // 250 points show as 50 of 800. The two methods must keep the same choice of branch.
    return globalPopularity - NextPopularityLevelGlobalGoalByVersion(lastVersion, carried);
}

int DataBalance::ThemeUnlockAddPopularity(int themeRank) const {
    // Rank 1 gives the plain 200, rank 2 gives 300, and rank 0 gets 133.
    return PowerGain(themeRank - 1, 200);
}
int DataBalance::ThemeLevelUpAddPopularity(int themeRank, int) const {
    return PowerGain(themeRank, 50);
}
int DataBalance::CharacterFindedAddPopularity(int themeRank, int) const {
    return PowerGain(themeRank, 30);
}
int DataBalance::CharacterLevelUpAddPopularity(int themeRank, int, int) const {
    return PowerGain(themeRank, 30);
}

std::int64_t DataBalance::NextPartyTime(int curPartyNo, std::int64_t lastPartyTime) const {
    // With first wait 10, step 5 and longest wait 30, party 2 waits 20 minutes and party 10 waits
    // 30, not 60. The 64-bit product keeps a high party number from overflowing before the limit
    // applies.
    const std::int64_t wait = std::min<std::int64_t>(
        Config.PartyParaMaxTime,
        Config.PartyParaMinTime + static_cast<std::int64_t>(curPartyNo) * Config.PartyParaTimeAdd);
    return lastPartyTime + wait * GlobalLongConst::TimeTransParaMin;
}

int DataBalance::PartyGuessPrice(int partyNum) const {
    if (partyNum < 1) return 100;
    // Climbs towards 200 without reaching it at small counts: 1 gives 100, 2 gives 150, 4 gives
    // 175. The guard above also keeps zero out of the division.
    return static_cast<int>((2.0f - 1.0f / static_cast<float>(partyNum)) * 100.0f);
}

int DataBalance::PartyWinAchieve(int partyNum) const {
    if (partyNum < 1) return 0;
    // The fraction is cut before doubling, so the reward is always even: 1 gives 600, 2 gives 900.
    return 2 * static_cast<int>((2.0f - 1.0f / static_cast<float>(partyNum)) * 3.0f * 100.0f);
}

std::int64_t DataBalance::MissionTimeInterval() const {
    return static_cast<std::int64_t>(Config.MissionPara1) * GlobalLongConst::TimeTransParaMin;
}

std::int64_t DataBalance::NextMissionRefreshTime(std::int64_t lastRefreshTime) const {
    return lastRefreshTime + MissionTimeInterval();
}

std::int64_t DataBalance::CurrentCanShowAdMaxTime(std::int64_t lastRefreshTime) const {
    // A factor of 0.5 on a 60 minute interval puts the limit 30 minutes after the refresh.
    const float span = Config.MissionPara2 * (static_cast<float>(Config.MissionPara1) *
                                              static_cast<float>(GlobalLongConst::TimeTransParaMin));
    return lastRefreshTime + static_cast<std::int64_t>(span);
}

std::int64_t DataBalance::CurrentCanShowChangeMaxTime(std::int64_t lastRefreshTime) const {
    const float span = Config.MissionPara4 * (static_cast<float>(Config.MissionPara1) *
                                              static_cast<float>(GlobalLongConst::TimeTransParaMin));
    return lastRefreshTime + static_cast<std::int64_t>(span);
}

std::int64_t DataBalance::GetGiftTimeSpace() const {
    return Config.GiftTimeSpace * GlobalLongConst::TimeTransParaMin;
}

int DataBalance::GetSpecialBoxItem(int index) {
    if (index == 1) {
        m_lastSpecialBoxItem1 = Engine::Random::Exclusive(Config.SpecialBoxItem1Min, Config.SpecialBoxItem1Max);
        return m_lastSpecialBoxItem1;
    }
    // Any index other than 1 lands here. The roll is kept in a member as well as returned.
    m_lastSpecialBoxItem2 = Engine::Random::Exclusive(Config.SpecialBoxItem2Min, Config.SpecialBoxItem2Max);
    return m_lastSpecialBoxItem2;
}

ItemType DataBalance::GetRandomItemType(int curDistance, int lastUseUfoDistance) const {
    const std::int64_t distance = curDistance;
    // Checked before the roll, so a long enough stretch without a UFO always yields one. The sum
    // is 64-bit because the last UFO distance plus the space could exceed an int.
    if (distance >= static_cast<std::int64_t>(lastUseUfoDistance) + Config.UfoSpaceMaxDistance) return ItemType::Ufo;
    const auto& rates = Config.ItemRateArray;
    if (rates.empty()) return ItemType::NoItem;
    const int roll = Engine::Random::Exclusive(0, rates.back());
    for (std::size_t i = 0; i + 1 < rates.size(); ++i) {
        // The first running total above the roll decides: with 0, 20, 26, 30, 100, rolls 0 to 19
        // are a gold box, 20 to 25 a big box, 26 to 29 a UFO and the rest nothing. A big box or
        // UFO that comes too early turns into a gold box, so the overall chance of a box stays the
        // same.
        if (roll >= rates[i + 1]) continue;
        switch (i) {
            case 0:
                return ItemType::GoldBox;
            case 1:
                return curDistance >= Config.BigBoxMinDistance ? ItemType::BigBox : ItemType::GoldBox;
            case 2:
                return distance >= static_cast<std::int64_t>(lastUseUfoDistance) + Config.UfoSpaceMinDistance
                           ? ItemType::Ufo
                           : ItemType::GoldBox;
            default:
                return ItemType::NoItem;
        }
    }
    return ItemType::NoItem;
}

const std::vector<int>& DataBalance::GetRandomCharacterShowInFirstTime(int num) {
    // A negative count gives an empty list. The returned list is shared with
    // GetRandomCharacterShow and overwritten by the next call of either, so copy it to keep it.
    m_gameUseCharacterIdCache.assign(static_cast<std::size_t>(std::max(num, 0)), Config.FirstFindCharacter);
    return m_gameUseCharacterIdCache;
}

const std::vector<int>& DataBalance::GetRandomCharacterShow(const std::vector<int>& lockCharacterInTheme,
                                                            const std::vector<int>& unLockCharacterInTheme,
                                                            const std::vector<int>& unLockCharacterNotInTheme,
                                                            int num) {
    // None of the arguments may be a list returned earlier by this object, since it would be
    // emptied here before it is read.
    m_gameUseCharacterIdCache.clear();
    for (int i = 0; i < num; ++i) {
        const int roll = Engine::Random::Exclusive(0, 100);
        const std::vector<int>* list =
            PickList(roll, lockCharacterInTheme, unLockCharacterInTheme, unLockCharacterNotInTheme);
        if (!list) {
            m_gameUseCharacterIdCache.push_back(Config.FirstStartCharacter);
            continue;
        }
        // PickList never returns an empty list, so there is always an index to draw. Each draw is
        // independent and the same id can come up more than once.
        const int pick = Engine::Random::Exclusive(0, static_cast<int>(list->size()));
        m_gameUseCharacterIdCache.push_back((*list)[static_cast<std::size_t>(pick)]);
    }
    return m_gameUseCharacterIdCache;
}

}  // namespace CustomGame
