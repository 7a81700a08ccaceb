/*
 * Keeps each island's level and last collect time and derives the waiting coins, the icons and the
 * unlock order from them. ThemeData owns one element per configured type and passes questions on
 * to it; prices, speeds and caps come from DataBalance, worked out from rank and level.
 * UnlockTheme, LevelUpTheme and CollectThemeIcon store their change at once, while an element's
 * own Unlock, Show and LevelUp change memory only and need a Save afterwards. The loops over the
 * array dereference every slot, so the config must list every type.
 */
#include "data/ThemeData.h"

#include "data/config/DataBalance.h"
#include "data/consts/GlobalLongConst.h"
#include "data/store/SecurityPrefs.h"
#include "data/store/StoredValue.h"
#include "engine/core/Random.h"
#include "frame/debug/DebugConst.h"
#include "frame/time/CustomTimeManager.h"

#include <stdexcept>

namespace CustomGame {

ThemeElementData::ThemeElementData(const ThemeDataConfigElement& config, std::int64_t now)
    : Type(config.Type), Rank(config.Rank), UIOrder(config.UIOrder), MaxLevel(config.MaxLevel) {
    const int type = static_cast<int>(Type);
    m_levelKey = "Theme" + std::to_string(type) + "Level";
    m_lastCollectCoinTimeKey = "Theme" + std::to_string(type) + "CollectTime";
    const int defaultLevel = (Rank == 0 || Rank == 8 || Rank == 9) ? 1 : 0;
    Level = StoredValue::ReadInt(m_levelKey).value_or(defaultLevel);
    // An out-of-range level falls back to the default instead of being clamped: with MaxLevel 10,
    // a stored 12 becomes 0 or 1, not 10. The store keeps the old value until the next Save.
    if (Level < -1 || Level > MaxLevel) {
        StoredValue::WarnBadValue(m_levelKey, "is no island level");
        Level = defaultLevel;
    }
    if (DebugConst::DebugAllUnlock) Level = 1;
    LastCollectCoinTime = StoredValue::ReadLongText(m_lastCollectCoinTimeKey).value_or(now);
    m_lastCollectCoinTimeStringValue.Append(static_cast<long long>(LastCollectCoinTime));
}

int ThemeElementData::GetUnlockPrice() const {
    return DataBalance::Instance().ThemeLevelUpPrice(Rank, 1);
}
int ThemeElementData::GetLevelUpPrice() const {
    // The target level is priced, not the current one: going from 3 to 4 asks for the price of
    // level 4, just as unlocking asks for level 1.
    return DataBalance::Instance().ThemeLevelUpPrice(Rank, Level + 1);
}
int ThemeElementData::UnlockNeedPopularityLevel() const {
    return DataBalance::Instance().ThemeUnlockNeedPopularityLevel(Rank);
}
int ThemeElementData::GetCurGainSpeed() const {
    return DataBalance::Instance().ThemeGainSpeed(Rank, Level);
}
int ThemeElementData::GetCurMaxStore() const {
    return DataBalance::Instance().ThemeMaxStore(Rank, Level);
}
int ThemeElementData::GetNextGainSpeed() const {
    return DataBalance::Instance().ThemeGainSpeed(Rank, Level + 1);
}
int ThemeElementData::GetNextMaxStore() const {
    return DataBalance::Instance().ThemeMaxStore(Rank, Level + 1);
}

int ThemeElementData::GetCurStore() const {
    return GetCurStore(CustomTimeManager::GetCurTime());
}

int ThemeElementData::GetCurStore(std::int64_t now) const {
    // A clock set back before the last collection counts as no time at all: collecting must never take
    // coins from the player.
    const std::int64_t elapsed = now > LastCollectCoinTime ? now - LastCollectCoinTime : 0;
    // With speed 12 and cap 110, 110 / 12 + 1 = 10, so from 10 full minutes on the cap is returned
    // without multiplying, which keeps a very long absence from overflowing the product below.
    const std::int64_t cap = GetCurMaxStore();
    const std::int64_t speed = GetCurGainSpeed();
    // Past the cap the product only needs to be known to exceed it.
    if (speed > 0 && elapsed / GlobalLongConst::TimeTransParaMin >= cap / speed + 1) return static_cast<int>(cap);
    // Multiplying before dividing keeps part minutes: at speed 12, two and a half minutes give 30
    // coins, not 24.
    const std::int64_t d = speed * elapsed / GlobalLongConst::TimeTransParaMin;
    return static_cast<int>(d > cap ? cap : (d < 0 ? 0 : d));
}

int ThemeElementData::GetThemeIconNum() const {
    // The limits lie just above one and two thirds, so with MaxLevel 3 the levels 1, 2 and 3 each
    // get their own icon. Type 2 at level 5 of 10 gives 0.5 and so icon 22.
    const float f = static_cast<float>(Level) / static_cast<float>(MaxLevel);
    const int base = static_cast<int>(Type) * 10;
    if (f < 0.34f) return base + 1;
    if (f < 0.67f) return base + 2;
    return base + 3;
}

int ThemeElementData::GetThemeVendingMachineId() const {
    const float f = static_cast<float>(Level) / static_cast<float>(MaxLevel);
    if (f < 0.34f) return 0;
    if (f < 0.7f) return 1;
    return 2;
}

void ThemeElementData::Unlock(std::int64_t now) {
    // Only a shown, locked island can be unlocked; a hidden one must go through level 0 first, and
    // a repeated call leaves an open island alone.
    if (Level != 0) return;
    Level = 1;
    // The coin machine starts counting here; with the older time kept, the island would open with
    // coins from before it was unlocked.
    LastCollectCoinTime = now;
}

void ThemeElementData::Show() {
    if (Level == -1) Level = 0;
}

void ThemeElementData::LevelUp() {
    if (Level < MaxLevel) ++Level;
}

void ThemeElementData::Save() {
    SecurityPrefs::SetInt(m_levelKey, Level);
    // The buffer is reused and still holds the text of the last save, so it must be emptied before
    // the new time is appended.
    m_lastCollectCoinTimeStringValue.Clear();
    m_lastCollectCoinTimeStringValue.Append(static_cast<long long>(LastCollectCoinTime));
    SecurityPrefs::SetString(m_lastCollectCoinTimeKey, m_lastCollectCoinTimeStringValue.View());
}

void ThemeElementData::Reset() {
    // Ranks from 2 up start hidden and appear when UnlockTheme completes the rank before them. The
    // collect time is not changed, only written again.
    Level = Rank == 0 ? 1 : (Rank == 1 ? 0 : -1);
    Save();
}

ThemeData::ThemeData(ThemeDataConfig config) : m_config(std::move(config)) {
    const std::int64_t now = CustomTimeManager::GetCurTime();
    for (const ThemeDataConfigElement& element : m_config.ConfigElementList) {
        // A type outside the array throws from at(), and a type listed twice keeps its last entry.
        // All elements get the same default collect time.
        m_themeDataArray.at(std::size_t(element.Type)) = std::make_unique<ThemeElementData>(element, now);
    }
}

ThemeElementData& ThemeData::GetThemeElementData(int type) {
    const std::unique_ptr<ThemeElementData>& island = m_themeDataArray.at(std::size_t(type));
    if (!island) throw std::out_of_range("island " + std::to_string(type) + " is not configured");
    return *island;
}
const ThemeElementData& ThemeData::GetThemeElementData(int type) const {
    // The other overload only looks the island up, so the cast shares its range and null checks
    // without changing anything.
    return const_cast<ThemeData*>(this)->GetThemeElementData(type);
}

bool ThemeData::CheckUnlockCondition(ThemeType type, bool condition) const {
    // With condition true this asks whether the island is open, with false whether it is not;
    // hidden and locked both count as not open.
    return condition ? Element(type).Level > 0 : Element(type).Level <= 0;
}

bool ThemeData::CheckNextRankUnlock(ThemeType type) const {
    // Looks at the rank before the island's own; rank 0 has none and is checked against itself.
    const int rank = Element(type).Rank - 1;
    return Element(GetRankTheme(rank > 0 ? rank : 0)).Level > 0;
}

bool ThemeData::MaxStore(ThemeType type) const {
    // GetCurStore returns exactly the cap once full, so equality is enough.
    return Element(type).GetCurStore() == Element(type).GetCurMaxStore();
}

ThemeType ThemeData::GetRankTheme(int rank) const {
    for (const auto& e : m_themeDataArray) {
        if (e->Rank == rank) return e->Type;
    }
    return ThemeType::ThemeSeaSide;
}

ThemeType ThemeData::GetOrderTheme(int order) const {
    for (const auto& e : m_themeDataArray) {
        if (e->UIOrder == order) return e->Type;
    }
    return ThemeType::ThemeSeaSide;
}

std::vector<ThemeType> ThemeData::GetAllUnLockTheme() const {
    std::vector<ThemeType> list;
    // Types beyond ThemeCandy are left out, whereas GetUnlockThemeNumber counts every slot.
    for (int t = 0; t <= static_cast<int>(ThemeType::ThemeCandy); ++t) {
        if (m_themeDataArray[std::size_t(t)]->Level > 0) list.push_back(static_cast<ThemeType>(t));
    }
    return list;
}

ThemeType ThemeData::GetUnLockThemeRandom() const {
    const std::vector<ThemeType> list = GetAllUnLockTheme();
    if (list.empty()) throw std::logic_error("no run island is unlocked");
    return list[std::size_t(Engine::Random::Exclusive(0, static_cast<int>(list.size())))];
}

int ThemeData::GetUnlockThemeNumber() const {
    int count = 0;
    for (const auto& e : m_themeDataArray) count += e->Level > 0 ? 1 : 0;
    return count;
}

bool ThemeData::IsAllThemeUnlocked() const {
    for (const auto& e : m_themeDataArray) {
        if (e->Level == 0) return false;
    }
    return true;
}

void ThemeData::UnlockTheme(ThemeType type) {
    ThemeElementData& island = GetThemeElementData(type);
    island.Unlock(CustomTimeManager::GetCurTime());
    island.Save();
    for (const auto& e : m_themeDataArray) {
        // The next rank appears only when the whole rank is open: with two islands in rank 2,
        // opening the first ends here and opening the second reveals rank 3. A hidden island that
        // Unlock refused also ends here.
        if (e->Rank == island.Rank && e->Level <= 0) return;
    }
    for (const auto& e : m_themeDataArray) {
        if (e->Rank != island.Rank + 1) continue;
        if (e->Level < 0) e->Level = 0;
        e->Save();
    }
}

void ThemeData::LevelUpTheme(ThemeType type) {
    ThemeElementData& island = GetThemeElementData(type);
    island.LevelUp();
    island.Save();
}

void ThemeData::CollectThemeIcon(ThemeType type) {
    ThemeElementData& island = GetThemeElementData(type);
    // Moving the time to now empties the machine and pays nothing out, so the caller has to read
    // GetCurStore before this call.
    island.LastCollectCoinTime = CustomTimeManager::GetCurTime();
    island.Save();
}

void ThemeData::Save() {
    for (const auto& e : m_themeDataArray) e->Save();
}

void ThemeData::Reset() {
    for (const auto& e : m_themeDataArray) e->Reset();
}

}  // namespace CustomGame
