/*
 * Loads the player's profile from the store when constructed, keeps it in plain fields and writes
 * it back in Save. Shared posters live in a bit array in memory and in one int in the store, one
 * bit per poster. A share starts with PreSharePoster, which notes the index, and ends with
 * FinishSharePoster or a cancel, which clear it. Changes stay in memory until Save.
 */
#include "data/GameData.h"

#include "data/store/SecurityPrefs.h"
#include "data/store/StoredValue.h"
#include "engine/core/Random.h"

namespace CustomGame {
namespace {

constexpr int kPosterCount = 5;

// A missing key, zero or a negative number all read as false.
bool ReadFlag(const char* key) {
    return StoredValue::ReadInt(key).value_or(0) > 0;
}

}  // namespace

GameData::GameData(GameDataConfig /*config: it has no fields*/) {
    SelectCharacterId = StoredValue::ReadInt("SelectCharacter").value_or(350);
    StartCharacterId = StoredValue::ReadInt("StartCharacter").value_or(350);
    SelectThemeId = StoredValue::ReadInt("SelectTheme").value_or(1);
    StartThemeId = StoredValue::ReadInt("StartTheme").value_or(6);
    // Any island can be chosen in the hub; a run starts only from one that has a course (not the sunken one).
    for (int* theme : {&SelectThemeId, &StartThemeId}) {
        // The two themes have different upper limits, so the same stored number can pass for the
        // hub and be replaced by 6 for a run.
        const int last = static_cast<int>(theme == &SelectThemeId ? ThemeType::ThemeSubside : ThemeType::ThemeCandy);
        if (*theme < 0 || *theme > last) {
            StoredValue::WarnBadValue(theme == &SelectThemeId ? "SelectTheme" : "StartTheme", "names no island");
            *theme = theme == &SelectThemeId ? 1 : 6;
        }
    }
    m_sharePosterCode = StoredValue::ReadInt("SharePosterCode").value_or(0);
    HasTeach = ReadFlag("HasTeach");
    HasScoreGame = ReadFlag("HasScoreGame");
    LastShowGiftTime = StoredValue::ReadLongText("LastShowGiftTime").value_or(0);
    HasFinishTutorial = ReadFlag("HasFinishTutorial");
    HasFinishEduSelectTuturial = ReadFlag("HasFinishEduSelectTutorial");
    // Bit i stands for poster i: a stored code of 5 (binary 00101) means that posters 0 and 2 are
    // shared.
    m_sharePosterStateArray = std::bitset<32>(static_cast<std::uint32_t>(m_sharePosterCode));
    HasScoreGame = true;
    m_preSharePosterIndex = -1;
}

void GameData::FinishSharePoster() {
    // The character share uses index 1000, which has no bit; the range check skips it and only the
    // pending index is cleared.
    if (m_preSharePosterIndex >= 0 && m_preSharePosterIndex < 32) {
        m_sharePosterStateArray.set(std::size_t(m_preSharePosterIndex));
    }
    m_preSharePosterIndex = -1;
}

bool GameData::HasUnsharePoster() const {
    for (int i = 0; i < kPosterCount; ++i) {
        if (!m_sharePosterStateArray.test(std::size_t(i))) return true;
    }
    return false;
}

// Starts at a random poster and walks on with wrap-around to the first unshared one: from 3, with
// 3 and 4 shared, it tries 3, 4, then 0. Since 0 is also a valid poster, only HasUnsharePoster
// tells it from "all shared".
int GameData::GetUnSharePoster() const {
    if (!HasUnsharePoster()) return 0;
    const int start = Engine::Random::Exclusive(0, kPosterCount);
    for (int k = 0; k < kPosterCount; ++k) {
        const int i = (start + k) % kPosterCount;
        if (!m_sharePosterStateArray.test(std::size_t(i))) return i;
    }
    return 0;
}

void GameData::SerializeMissionPosterhBitArray() {
    int code = 0;
    for (int i = 0; i < kPosterCount; ++i) {
        if (m_sharePosterStateArray.test(std::size_t(i))) code |= 1 << i;
    }
    m_sharePosterCode = code;
}

void GameData::Save() {
    SerializeMissionPosterhBitArray();
    SecurityPrefs::SetInt("SelectCharacter", SelectCharacterId);
    SecurityPrefs::SetInt("StartCharacter", StartCharacterId);
    SecurityPrefs::SetInt("SelectTheme", SelectThemeId);
    SecurityPrefs::SetInt("StartTheme", StartThemeId);
    SecurityPrefs::SetInt("SharePosterCode", m_sharePosterCode);
    SecurityPrefs::SetInt("HasTeach", HasTeach ? 1 : 0);
    SecurityPrefs::SetInt("HasScoreGame", HasScoreGame ? 1 : 0);
    SecurityPrefs::SetInt("HasFinishTutorial", HasFinishTutorial ? 1 : 0);
    SecurityPrefs::SetInt("HasFinishEduSelectTutorial", HasFinishEduSelectTuturial ? 1 : 0);
    // The buffer is reused, so it is cleared first. The time is stored as text because an int of
    // 100 ns ticks would overflow after about 214 seconds.
    m_lastShowGiftTimeStringValue.Clear();
    m_lastShowGiftTimeStringValue.Append(static_cast<long long>(LastShowGiftTime));
    SecurityPrefs::SetString("LastShowGiftTime", m_lastShowGiftTimeStringValue.View());
}

void GameData::Reset() {
    SelectCharacterId = 350;
    SelectThemeId = 6;
    StartCharacterId = 350;
    StartThemeId = 6;
    m_sharePosterCode = 0;
    Save();
}

}  // namespace CustomGame
