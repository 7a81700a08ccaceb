#pragma once
/// The state of the islands: each has a level (hidden, shown but locked, or unlocked at level 1 and up) and a
/// coin machine in the hub that fills over wall-clock time, faster and higher with the level.
#include "data/Data.h"
#include "data/config/DataConfigs.h"
#include "frame/text/SpeedString.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace CustomGame {

class ThemeElementData {
public:
    ThemeElementData() = default;
    /// Reads the level and the collect time from the store; `now` is the default collect time.
    ThemeElementData(const ThemeDataConfigElement& config, std::int64_t now);

    ThemeType Type = ThemeType::ThemeIce;
    int Rank = 0;
    int UIOrder = 0;
    int MaxLevel = 1;
    /// -1 hidden, 0 shown but locked, 1 to MaxLevel unlocked.
    int Level = 0;
    /// Ticks of 100 ns, wall clock.
    std::int64_t LastCollectCoinTime = 0;

    int GetUnlockPrice() const;
    int GetLevelUpPrice() const;
    int UnlockNeedPopularityLevel() const;
    int GetCurGainSpeed() const;
    int GetCurMaxStore() const;
    /// The coins waiting now; never negative (a clock set back gives 0).
    int GetCurStore() const;
    int GetCurStore(std::int64_t now) const;
    int GetNextGainSpeed() const;
    int GetNextMaxStore() const;
    int GetThemeIconNum() const;
    int GetThemeVendingMachineId() const;
    void Unlock(std::int64_t now);
    void Show();
    void LevelUp();
    void Save();
    void Reset();

    const std::string& LevelKey() const { return m_levelKey; }
    const std::string& CollectTimeKey() const { return m_lastCollectCoinTimeKey; }

private:
    std::string m_levelKey;
    std::string m_lastCollectCoinTimeKey;
    SpeedString m_lastCollectCoinTimeStringValue{20};
};

class ThemeData : public Data {
public:
    explicit ThemeData(ThemeDataConfig config);

    ThemeElementData& GetThemeElementData(int type);
    ThemeElementData& GetThemeElementData(ThemeType type) { return GetThemeElementData(static_cast<int>(type)); }
    const ThemeElementData& GetThemeElementData(int type) const;
    const ThemeElementData& GetThemeElementData(ThemeType type) const {
        return GetThemeElementData(static_cast<int>(type));
    }

    int GetCurLevel(ThemeType type) const { return Element(type).Level; }
    int GetMaxLevel(ThemeType type) const { return Element(type).MaxLevel; }
    bool MaxLevel(ThemeType type) const { return Element(type).Level >= Element(type).MaxLevel; }
    bool CheckUnlockCondition(ThemeType type, bool condition) const;
    bool CheckNextRankUnlock(ThemeType type) const;
    int UnlockNeedPopularityLevel(ThemeType type) const { return Element(type).UnlockNeedPopularityLevel(); }
    int GetUnlockPrice(ThemeType type) const { return Element(type).GetUnlockPrice(); }
    int GetLevelUpPrice(ThemeType type) const { return Element(type).GetLevelUpPrice(); }
    int GetCurGainSpeed(ThemeType type) const { return Element(type).GetCurGainSpeed(); }
    int GetCurMaxStore(ThemeType type) const { return Element(type).GetCurMaxStore(); }
    int GetCurStore(ThemeType type) const { return Element(type).GetCurStore(); }
    bool MaxStore(ThemeType type) const;
    int GetThemeIconNum(ThemeType type) const { return Element(type).GetThemeIconNum(); }
    int GetThemeVendingMachineId(ThemeType type) const { return Element(type).GetThemeVendingMachineId(); }
    /// ThemeSeaSide when no island has the rank / order.
    ThemeType GetRankTheme(int rank) const;
    ThemeType GetOrderTheme(int order) const;
    std::vector<ThemeType> GetAllUnLockTheme() const;
    ThemeType GetUnLockThemeRandom() const;
    int GetUnlockThemeNumber() const;
    int GetUnlockThemeCount() const { return GetUnlockThemeNumber(); }
    bool IsAllThemeUnlocked() const;

    void UnlockTheme(ThemeType type);
    void LevelUpTheme(ThemeType type);
    void CollectThemeIcon(ThemeType type);

    void Save() override;
    void Reset() override;

private:
    const ThemeElementData& Element(ThemeType type) const { return GetThemeElementData(static_cast<int>(type)); }

    static constexpr int kCount = static_cast<int>(ThemeType::ThemeCount);
    std::array<std::unique_ptr<ThemeElementData>, kCount> m_themeDataArray;
    ThemeDataConfig m_config;
};

}  // namespace CustomGame
