#pragma once
/// The balance formulas: prices and levels of dinosaur types and islands, island machine output, popularity
/// levels under the old and the current table, party timing and rewards, mission rewards and intervals, the
/// item box draw and the choice of the dinosaurs a run shows on an island. Arguments and results are ints
/// unless noted; times are 100-ns ticks. Float arithmetic is 32-bit and int() truncates, as the tuning
/// was made with.
#include "data/config/BalanceConfig.h"
#include "data/types/ItemType.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace CustomGame {

class DataBalance {
public:
    static constexpr std::string_view kResourcePath = "DataConfig/Data Balance Config";

    explicit DataBalance(BalanceConfig config);

    /// The cached asset, loaded at first use. A missing or faulty asset throws std::runtime_error naming the
    /// file and the place; the next call tries again.
    static DataBalance& Instance();
    /// Drops the cache; the next Instance() loads again.
    static void ReleaseInstance();

    BalanceConfig Config;

    // Dinosaur types.
    int CharacterMaxLevel(int rank) const { return rank + 3; }
    bool CharacterStartMaxLevel(int characterId) const;
    int CharacterLevelUpPrice(int rank, int level) const;  ///< `level` is the level to be reached.
    float CharacterAbilityAddTime(int rank, int level) const;
    float CharacterShowUnfindedMaxRate() const { return Config.CharacterPara5; }

    // Islands.
    int ThemeLevelUpPrice(int rank, int level) const;  ///< Level 1 is the unlock price.
    int ThemeGainSpeed(int rank, int level) const;     ///< Coins per minute.
    int ThemeMaxStore(int rank, int level) const;
    int ThemeUnlockNeedPopularityLevel(int rank) const { return rank; }

    // Popularity. Version 0 is the old table of equal steps; any other version the current list.
    int PupularityLevelByVersion(int versionCode, int globalPopularity) const;
    int MaxPopularityLevelByVersion(int version) const;
    int PopularityLevel(int globalPopularity, int curVersion, int transLevel) const;
    int NextPopularityLevelGoalByVersion(int version, int nextLevel) const;
    int NextPopularityLevelGlobalGoalByVersion(int version, int nextLevel) const;
    int NextPopularityLevelGoal(int globalPopularity, int lastVersion, int curVersion, int transLevel) const;
    int NextPopularityLevelCur(int globalPopularity, int lastVersion, int curVersion, int transLevel) const;
    int ThemeUnlockAddPopularity(int themeRank) const;
    int ThemeLevelUpAddPopularity(int themeRank, int themeAddToLevel) const;
    int CharacterFindedAddPopularity(int themeRank, int characterRank) const;
    int CharacterLevelUpAddPopularity(int themeRank, int characterRank, int characterAddToLevel) const;
    int StartPartyAddPopularity(int partyNo) const { return partyNo + 50; }

    // Party.
    std::int64_t NextPartyTime(int curPartyNo, std::int64_t lastPartyTime) const;
    int AdElementAchieve(int popularityLevel) const { return popularityLevel * Config.PartyPara3; }
    int AdElementUnlockPopularityLevel(int rank) const { return Config.PartyPara4 * (rank - 1); }
    int PartyGuessPrice(int partyNum) const;
    int PartyWinAchieve(int partyNum) const;

    // Missions and rewards.
    int MissionAchieve(int rank) const { return rank * Config.MissionPara3; }
    std::int64_t NextMissionRefreshTime(std::int64_t lastRefreshTime) const;
    std::int64_t MissionTimeInterval() const;
    std::int64_t CurrentCanShowAdMaxTime(std::int64_t lastRefreshTime) const;
    std::int64_t CurrentCanShowChangeMaxTime(std::int64_t lastRefreshTime) const;
    int RelivePrice() const { return Config.RelivePrice; }
    std::int64_t GetGiftTimeSpace() const;
    int GetGiftAchieve() const { return Config.GiftAchieve; }
    int GetWelfareAchieve() const { return Config.WelfareAchieve; }
    int GetSharePosterAchieve() const { return Config.SharePosterAchieve; }
    /// Index 1 draws the first reward (coins), any other the second (popularity), and remembers it.
    int GetSpecialBoxItem(int index);
    int GetLastSpecialBoxItem(int index) const { return index == 1 ? m_lastSpecialBoxItem1 : m_lastSpecialBoxItem2; }

    /// What an item box on the course becomes at this run distance (metres).
    ItemType GetRandomItemType(int curDistance, int lastUseUfoDistance) const;

    /// The dinosaurs a run places on an island. Both fill and return one reused list, so a caller that keeps
    /// the result copies it before the next call. Every entry is a real character id: a draw whose list is
    /// empty takes another list, and with no candidates at all the start character.
    const std::vector<int>& GetRandomCharacterShowInFirstTime(int num);
    const std::vector<int>& GetRandomCharacterShow(const std::vector<int>& lockCharacterInTheme,
                                                   const std::vector<int>& unLockCharacterInTheme,
                                                   const std::vector<int>& unLockCharacterNotInTheme, int num);

private:
    std::vector<int> m_gameUseCharacterIdCache;
    int m_lastSpecialBoxItem1 = 0;
    int m_lastSpecialBoxItem2 = 0;
};

}  // namespace CustomGame
