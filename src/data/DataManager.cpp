/*
 * Builds the player's data objects one slot at a time, repairs values that depend on several of
 * them, and answers questions that span islands and characters. FirstInitData fills m_dataArray in
 * slot order as m_initStep advances, and FirstInitEnd then reconciles the finished objects;
 * FirstInit runs both in one go. The typed getters all read the same array through Slot. The party
 * draw counts and picks characters over the unlocked islands, then hands three ids to the party
 * data.
 */
#include "data/DataManager.h"

#include "data/CharacterData.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/PopularityData.h"
#include "data/SettingData.h"
#include "data/ThemeData.h"
#include "data/VersionData.h"
#include "data/config/DataBalance.h"
#include "data/record/RecordData.h"
#include "data/store/StoredValue.h"
#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "frame/startup/ClassFactory.h"
#include "frame/util/Util.h"
#include "hub/PartyData.h"

#include <typeinfo>

namespace CustomGame {

void DataManager::OnSingletonAwake() {
    m_initStep = 0;
    for (auto& slot : m_dataArray) slot.reset();
}

void DataManager::LoadFields(const Engine::Fields& fields) {
    Engine::Fields config = fields.Child("Config");
    config.Read("ConfigArray", Config.ConfigArray);
    if (Config.ConfigArray.size() != std::size_t(kSlotCount)) {
        config.Error("ConfigArray", "needs one entry per data slot (10)");
    }
}

// Each call handles one slot and returns false, even for the last one, so with ten slots the
// eleventh call is the first to return true. Further calls change nothing.
bool DataManager::FirstInitData() {
    if (m_initStep > kSlotCount - 1) return true;
    const auto type = static_cast<DataType>(m_initStep);
    // Slot 8 gets no object, so its pointer stays null and code walking m_dataArray has to test
    // for that. The step still counts, or start-up would never get past it.
    if (type != static_cast<DataType>(8)) {
        // A configuration with too few entries yields an empty path here instead of an
        // out-of-range read.
        const std::string path = std::size_t(m_initStep) < Config.ConfigArray.size()
                                     ? Config.ConfigArray[std::size_t(m_initStep)]
                                     : std::string();
        m_dataArray[std::size_t(m_initStep)] = ClassFactory::CreateData(type, path);
    }
    ++m_initStep;
    return false;
}

// Needs the slots filled first, since it compares values held by different objects. Each part is
// skipped when an object it needs is absent.
void DataManager::FirstInitEnd() {
    CustomGame::VersionData* version = VersionData();
    CustomGame::PopularityData* popularity = PopularityData();
    if (version && popularity) {
        if (version->FirstChangeVersion()) {
            // The level is worked out from the previous version and stored before InitVersionData
            // below reads it back through TransPopularityLevel.
            version->SetTransPopularityLevel(DataBalance::Instance().PupularityLevelByVersion(
                version->LastVersion(), popularity->PopularityValue()));
        }
        popularity->InitVersionData(version->Version(), version->LastVersion(), version->TransPopularityLevel());
    }
    // Stored selections that name no character fall back to the starting dinosaur.
    CustomGame::GameData* game = GameData();
    CustomGame::CharacterData* characters = CharacterData();
    if (game && characters) {
        if (!characters->HasCharacter(game->SelectCharacterId)) {
            StoredValue::WarnBadValue("SelectCharacter", "names no character");
            game->SelectCharacterId = 350;
        }
        // A negative start id is left as it is; only an id from zero up that the roster lacks is
        // replaced.
        if (game->StartCharacterId >= 0 && !characters->HasCharacter(game->StartCharacterId)) {
            StoredValue::WarnBadValue("StartCharacter", "names no character");
            game->StartCharacterId = 350;
        }
    }
    if (CustomGame::PartyData* party = PartyData(); party && characters) party->CheckCharacterIds(*characters);
}

// Drops existing objects and rewinds the step counter, so pointers obtained earlier from the
// getters dangle after this call.
void DataManager::FirstInit() {
    for (auto& slot : m_dataArray) slot.reset();
    m_initStep = 0;
    while (!FirstInitData()) {
    }
    FirstInitEnd();
    CustomGame::VersionData* version = VersionData();
    CustomGame::GameData* game = GameData();
    // Applied only here, after the fix-up, so a caller that steps through FirstInitData and
    // FirstInitEnd itself does not get it. Clearing the flag stops the selection from being forced
    // again.
    if (version && game && version->FirstHasCandy()) {
        game->SelectThemeId = static_cast<int>(ThemeType::ThemeCandy);
        game->StartThemeId = static_cast<int>(ThemeType::ThemeCandy);
        version->SetFirstHasCandy(false);
    }
}

template <typename T>
T* DataManager::Slot(DataType type) const {
    Data* data = m_dataArray[std::size_t(type)].get();
    if (!data) return nullptr;
    // The cast is to a reference because a pointer cast would turn a wrong class into null,
    // indistinguishable from an empty slot.
    return &dynamic_cast<T&>(*data);
}

CustomGame::SettingData* DataManager::SettingData() const {
    return Slot<CustomGame::SettingData>(DataType::SettingData);
}
CustomGame::ThemeData* DataManager::ThemeData() const {
    return Slot<CustomGame::ThemeData>(DataType::ThemeData);
}
CustomGame::CharacterData* DataManager::CharacterData() const {
    return Slot<CustomGame::CharacterData>(DataType::CharacterData);
}
CustomGame::RecordData* DataManager::RecordData() const {
    return Slot<CustomGame::RecordData>(DataType::RecordData);
}
CustomGame::PartyData* DataManager::PartyData() const {
    return Slot<CustomGame::PartyData>(DataType::PartyData);
}
CustomGame::PopularityData* DataManager::PopularityData() const {
    return Slot<CustomGame::PopularityData>(DataType::PopularityData);
}
CustomGame::GameData* DataManager::GameData() const {
    return Slot<CustomGame::GameData>(DataType::GameData);
}
CustomGame::MissionData* DataManager::MissionData() const {
    return Slot<CustomGame::MissionData>(DataType::MissionData);
}
CustomGame::VersionData* DataManager::VersionData() const {
    return Slot<CustomGame::VersionData>(DataType::VersionData);
}

// Returns null for an empty slot, while an index outside the array, negative ones included, throws
// std::out_of_range.
Data* DataManager::GetData(int type) const {
    return m_dataArray.at(std::size_t(type)).get();
}

void DataManager::SaveAll() {
    for (auto& slot : m_dataArray) {
        if (slot) slot->Save();
    }
}

// Objects are reset in place, so pointers to them stay valid; nothing is saved here.
void DataManager::Reset() {
    for (auto& slot : m_dataArray) {
        if (slot) slot->Reset();
    }
}

namespace {

/// The run islands that count as unlocked, in type order.
template <typename Fn>
void ForUnlockedIslands(const ThemeData& themes, Fn&& fn) {
    // The callback returns true to stop the walk and false to go on. Counting and picking share
    // this walk, so a position below the count always refers to the same island order.
    for (int t = 0; t <= static_cast<int>(ThemeType::ThemeCandy); ++t) {
        const auto theme = static_cast<ThemeType>(t);
        if (themes.CheckUnlockCondition(theme, true) && fn(theme)) return;
    }
}

int CountInUnlocked(const ThemeData& themes, const CharacterData& characters, bool found) {
    int sum = 0;
    ForUnlockedIslands(themes, [&](ThemeType theme) {
        sum +=
            found ? characters.GetUnlockCharacterNumberInTheme(theme) : characters.GetLockCharacterNumberInTheme(theme);
        return false;
    });
    return sum;
}

// Treats the islands' lists as one long list and returns the id at position order, or -1 when
// order is past the end. With counts 2 and 4, order 3 fails 3 < 2, sum becomes 2, then 3 < 6 holds
// and position 1 of the second island is taken.
int IdInUnlocked(const ThemeData& themes, const CharacterData& characters, bool found, int order) {
    int sum = 0;
    int result = -1;
    ForUnlockedIslands(themes, [&](ThemeType theme) {
        const int count =
            found ? characters.GetUnlockCharacterNumberInTheme(theme) : characters.GetLockCharacterNumberInTheme(theme);
        if (order < sum + count) {
            result = characters.GetCharacterIdInTheme(theme, found, order - sum);
            return true;
        }
        sum += count;
        return false;
    });
    return result;
}

}  // namespace

// This and the three methods below dereference the theme and character objects directly, so both
// slots must be filled before a call.
int DataManager::UnlockThemeLockedCharacterNumber() const {
    return CountInUnlocked(*ThemeData(), *CharacterData(), false);
}
int DataManager::UnlockThemeUnlockedCharacterNumber() const {
    return CountInUnlocked(*ThemeData(), *CharacterData(), true);
}
int DataManager::UnlockThemeLockedCharacterId(int order) const {
    return IdInUnlocked(*ThemeData(), *CharacterData(), false, order);
}
int DataManager::UnlockThemeUnlockedCharacterId(int order) const {
    return IdInUnlocked(*ThemeData(), *CharacterData(), true, order);
}

// Picks from characters not yet found when more than three remain, and only then can the party be
// won. Otherwise it falls back to found ones.
void DataManager::ChangeToNextParty() {
    const int a = UnlockThemeLockedCharacterNumber();
    const int b = UnlockThemeUnlockedCharacterNumber();
    std::vector<int> ids;
    ids.reserve(3);
    bool canWin = false;
    if (a > 3) {
        for (int position : Util::GenerateRandomIntArray(0, a, 3))
            ids.push_back(UnlockThemeLockedCharacterId(position));
        canWin = true;
    } else if (b >= 3) {
        for (int position : Util::GenerateRandomIntArray(0, b, 3)) {
            ids.push_back(UnlockThemeUnlockedCharacterId(position));
        }
    } else {
        // Fewer than three found dinosaurs on the open islands: race those there are, repeated, so that every
        // slot holds a real character; with none at all, the starting dinosaur.
        for (int i = 0; i < b; ++i) ids.push_back(UnlockThemeUnlockedCharacterId(i));
        if (ids.empty()) ids.push_back(CharacterData()->GetRandomUnlockCharacter());
        // Repeats the list from its start: two ids 7 and 9 become 7, 9, 7, and a single 5 becomes
        // 5, 5, 5. The list must not be empty here, which the line above ensures.
        for (std::size_t i = 0; ids.size() < 3; ++i) ids.push_back(ids[i]);
    }
    PartyData()->ChangeToNextParty(ids, canWin);
    PartyData()->Save();
}

bool DataManager::TutorialFinished() {
    // Going through Live means that asking never creates a manager.
    const DataManager* data = Live();
    const CustomGame::GameData* game = data ? data->GameData() : nullptr;
    return game && game->HasFinishTutorial;
}

int DataManager::CoinBalance() {
    const DataManager* data = Live();
    const CustomGame::RecordData* records = data ? data->RecordData() : nullptr;
    return records ? records->GlobalCoinNum() : 0;
}

}  // namespace CustomGame
