/*
 * Holds the state of the party race: its number and start time, three racers, the winning slot and
 * the ads on show. The constructor restores what was stored and replaces unusable entries;
 * CheckCharacterIds follows as a separate step because it needs the character data.
 * ChangeToNextParty moves everything on to a new race in memory, and Save writes it out. The
 * remaining methods derive times, prices and rewards from the party number, the popularity level
 * and the balance tables.
 */
#include "hub/PartyData.h"

#include "data/CharacterData.h"
#include "data/config/DataBalance.h"
#include "data/consts/GlobalLongConst.h"
#include "data/store/SecurityPrefs.h"
#include "data/store/StoredValue.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/time/CustomTimeManager.h"

#include <algorithm>

namespace CustomGame {
namespace {

// Stands in for a stored racer that is missing, not a number or unknown to the character data.
constexpr int kStartCharacter = 350;

}  // namespace

PartyData::PartyData(PartyDataConfig config) : m_maxAdIdNumber(config.MaxAdIdNumber), m_config(config) {
    m_lastPartyTime = StoredValue::ReadLongText(m_lastPartyTimeKey).value_or(0);
    m_lastPartyDay = StoredValue::ReadLongText(m_lastPartyDayKey).value_or(0);
    m_partyNumber = StoredValue::ReadInt(m_partyNumberKey).value_or(0);
    // Falls back to the party number read just above, so that line has to come first.
    m_lastPartyDayFirstPartyNumber = StoredValue::ReadInt(m_lastPartyDayFirstPartyNumberKey).value_or(m_partyNumber);
    HasSpecialAd = false;
    if (std::optional<std::string> text = StoredValue::ReadString(m_characterIdArrayKey)) {
        const std::vector<std::string_view> parts = StoredValue::Split(*text);
        for (std::size_t i = 0; i < m_characterIdArray.size(); ++i) {
            if (i >= parts.size()) {
                m_characterIdArray[i] = kStartCharacter;
            } else if (std::optional<int> id = StoredValue::ParseInt(parts[i])) {
                m_characterIdArray[i] = *id;
            } else {
                StoredValue::WarnBadValue(m_characterIdArrayKey, "holds a racer that is not a number");
                m_characterIdArray[i] = kStartCharacter;
            }
        }
    }
    // -1 is accepted as "no winner drawn"; 0 to 2 name a racer slot.
    WinOrder = StoredValue::ReadInt(m_winOrderKey).value_or(-1);
    if (WinOrder < -1 || WinOrder > 2) {
        StoredValue::WarnBadValue(m_winOrderKey, "is no racer slot");
        WinOrder = -1;
    }
    m_guessOrder = -1;
    CanWinCharacter = true;
    HasGuess = false;
}

void PartyData::CheckCharacterIds(const CharacterData& characters) {
    for (int& id : m_characterIdArray) {
        // Negative ids are left alone, since Reset uses -1 for an empty slot.
        if (id >= 0 && !characters.HasCharacter(id)) {
            StoredValue::WarnBadValue(m_characterIdArrayKey, "names no character");
            id = kStartCharacter;
        }
    }
}

// The number is raised before the day check, so the first party of a new day is recorded under its
// own number: going from 7 to 8 on a new day stores 8. A clock set back to an earlier day leaves
// the day record as it was.
void PartyData::ChangeToNextParty(const std::vector<int>& newCharacterArray, bool canWinCharacter) {
    ++m_partyNumber;
    m_lastPartyTime = CustomTimeManager::GetCurTime();
    UpdateCharacterId(newCharacterArray);
    GenerateWinOrder();
    CanWinCharacter = canWinCharacter;
    UpdateAdList();
    HasSpecialAd = false;
    HasGuess = false;
    const std::int64_t today = CustomTimeManager::GetCurDay();
    if (today > m_lastPartyDay) {
        m_lastPartyDay = today;
        m_lastPartyDayFirstPartyNumber = m_partyNumber;
    }
}

// A shorter list leaves the remaining slots with their old racers; surplus ids are ignored.
void PartyData::UpdateCharacterId(const std::vector<int>& newCharacterArray) {
    for (std::size_t i = 0; i < m_characterIdArray.size() && i < newCharacterArray.size(); ++i) {
        m_characterIdArray[i] = newCharacterArray[i];
    }
}

void PartyData::GenerateWinOrder() {
    WinOrder = Engine::Random::Exclusive(0, 3);
}

// Draws a different ad id for each slot. A duplicate is stepped upwards and checked again: with 3
// and 4 taken, a drawn 3 becomes 4 and then 5. Stepping wraps to 1, not 0, so m_maxAdIdNumber must
// be greater than the number of slots for a free id to be certain.
void PartyData::UpdateAdList() {
    for (std::size_t i = 0; i < m_adIdArray.size(); ++i) {
        int b = Engine::Random::Exclusive(0, m_maxAdIdNumber);
        for (std::size_t k = 0; k < i; ++k) {
            if (m_adIdArray[k] == b) {
                b = (b + 1) % m_maxAdIdNumber;
                if (b == 0) b = 1;
                // The loop's ++k wraps this value round to 0; without the restart, the stepped id
                // could equal one already passed.
                k = std::size_t(-1);  // compare again from the first
            }
        }
        m_adIdArray[i] = b;
    }
}

// Unlike the seconds below, this difference has no lower bound and turns negative once the next
// party is due.
std::int64_t PartyData::GetPartyLastTime() const {
    return DataBalance::Instance().NextPartyTime(m_partyNumber, m_lastPartyTime) - CustomTimeManager::GetCurTime();
}

int PartyData::GetPartyLastSecond() const {
    return GetPartyLastSecond(CustomTimeManager::GetCurTime());
}

// Never reports less than 120: a quotient of 300 is returned as it is, while 45 or an overdue
// party gives 120.
int PartyData::GetPartyLastSecond(std::int64_t now) const {
    const std::int64_t left = DataBalance::Instance().NextPartyTime(m_partyNumber, m_lastPartyTime) - now;
    return static_cast<int>(std::max<std::int64_t>(left / GlobalLongConst::TimeTransParaSec, 120));
}

// With no winner drawn, slot 2 is used, the same fallback as the row choice in GetResultIndex.
int PartyData::GetWinCharacterId() const {
    return WinOrder >= 0 && WinOrder <= 2 ? m_characterIdArray[std::size_t(WinOrder)] : m_characterIdArray[2];
}

// Each row swaps the winning slot with position 0 and leaves the third in place. With WinOrder 1,
// indexes 0, 1, 2 give 1, 0, 2. A swap is its own inverse, so the table converts slot to place and
// place to slot alike.
int PartyData::GetResultIndex(int index) const {
    static constexpr int kOrders[3][3] = {{0, 2, 1}, {1, 0, 2}, {2, 1, 0}};
    if (index < 0 || index > 2) {
        Engine::Log::Info("运动会获取结果排序错误");
        return index;
    }
    const int row = (WinOrder == 0 || WinOrder == 1) ? WinOrder : 2;
    return kOrders[row][index];
}

int PartyData::GetGuessPrice() const {
    return DataBalance::Instance().PartyGuessPrice(m_partyNumber);
}

int PartyData::GetGuessAchieveCoin() const {
    return CanWinCharacter ? 0 : DataBalance::Instance().PartyWinAchieve(m_partyNumber);
}

int PartyData::GetAdElementAchieve(int popularityLevel) const {
    return DataBalance::Instance().AdElementAchieve(popularityLevel);
}

int PartyData::GetAdElementUnlockPopularityLevel(int rank) const {
    return DataBalance::Instance().AdElementUnlockPopularityLevel(rank);
}

// Counts ranks from 1 and stops at the first one not reached, so the result runs from 0 to 5.
int PartyData::GetAllUnlockAdElementNumber(int popularityLevel) const {
    int count = 0;
    for (int rank = 1; rank <= 5 && popularityLevel >= GetAdElementUnlockPopularityLevel(rank); ++rank) ++count;
    return count;
}

// Rank 1 is counted without asking for its level, so this is at least 1 where the count above can
// be 0.
int PartyData::GetAdElementUnlockNumber(int popularityLevel) const {
    int count = 1;
    for (int rank = 2; rank <= 5 && popularityLevel >= GetAdElementUnlockPopularityLevel(rank); ++rank) ++count;
    return count;
}

int PartyData::GetSpecialAdAchieve(int popularityLevel) const {
    return std::max(GetAdElementAchieve(popularityLevel) * GetAllUnlockAdElementNumber(popularityLevel), 100);
}

// With 10 per element and 3 unlocked, the sum is 30; a special ad adds its minimum of 100, giving
// 130. At 30 and 4, both parts are 120, giving 240.
int PartyData::GetAllAdAchieve(int popularityLevel) const {
    int sum = GetAdElementAchieve(popularityLevel) * GetAllUnlockAdElementNumber(popularityLevel);
    if (HasSpecialAd) sum += GetSpecialAdAchieve(popularityLevel);
    return sum;
}

// The times are stored as text, matching ReadLongText in the constructor. The text buffers are
// members used again on each save, so each is cleared before appending. Ads, the guess and
// CanWinCharacter are not written.
void PartyData::Save() {
    SecurityPrefs::SetInt(m_partyNumberKey, m_partyNumber);
    m_lastPartyTimeStringValue.Clear();
    m_lastPartyTimeStringValue.Append(static_cast<long long>(m_lastPartyTime));
    SecurityPrefs::SetString(m_lastPartyTimeKey, m_lastPartyTimeStringValue.View());
    SecurityPrefs::SetInt(m_lastPartyDayFirstPartyNumberKey, m_lastPartyDayFirstPartyNumber);
    m_lastPartyDayStringValue.Clear();
    m_lastPartyDayStringValue.Append(static_cast<long long>(m_lastPartyDay));
    SecurityPrefs::SetString(m_lastPartyDayKey, m_lastPartyDayStringValue.View());
    m_characterIdArrayStringValue.Clear();
    for (std::size_t i = 0; i < m_characterIdArray.size(); ++i) {
        if (i > 0) m_characterIdArrayStringValue.Append(",");
        m_characterIdArrayStringValue.Append(m_characterIdArray[i]);
    }
    SecurityPrefs::SetString(m_characterIdArrayKey, m_characterIdArrayStringValue.View());
    SecurityPrefs::SetInt(m_winOrderKey, WinOrder);
}

// Ends in Save, so the stored party is overwritten too, not just the one in memory.
void PartyData::Reset() {
    m_lastPartyTime = 0;
    m_partyNumber = 0;
    m_adIdArray.fill(-1);
    HasSpecialAd = false;
    HasGuess = false;
    m_characterIdArray.fill(-1);
    CanWinCharacter = false;
    WinOrder = -1;
    m_guessOrder = -1;
    Save();
}

}  // namespace CustomGame
