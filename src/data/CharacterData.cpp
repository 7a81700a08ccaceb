/*
 * Joins the configured characters and types with the stored progress and answers questions about
 * them by id, type, theme and display order. A character carries its own found flag, while level
 * and ability belong to its type and are shared by the characters of that type. Construction and
 * reset both fill the tables through one build step, which reads the store as it creates each
 * element. Finding a character updates the flag, the unlocked types, the store and the display
 * order together. Where an id is expected, a negative number can stand for a still hidden
 * character, with the theme packed into it.
 */
#include "data/CharacterData.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/PopularityData.h"
#include "data/ThemeData.h"
#include "data/config/DataBalance.h"
#include "data/localization/LocalizationDataElement.h"
#include "data/store/SecurityPrefs.h"
#include "data/store/StoredValue.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "frame/debug/DebugConst.h"

#include <fmt/format.h>

#include <stdexcept>

namespace CustomGame {
namespace {

// Counts as found when the store has no flag for it, and serves as the fallback leader when no
// character is found.
constexpr int kStartCharacter = 350;
const std::string kUnknownName = "???";

}  // namespace

// Ability values of 10 and above are replaced by BigBuff; 9 still passes unchanged. RealOrder
// starts as the configured order and is rewritten once the tables are complete.
CharacterTypeElementData::CharacterTypeElementData(const CharacterTypeConfigElement& config)
    : TypeId(config.TypeId),
      ThemeType(config.ThemeType),
      HeadLength(config.HeadLength),
      TailLength(config.TailLength),
      DeadEffectType(config.DeadEffectType),
      AbilityType(static_cast<int>(config.AbilityType) < 10 ? config.AbilityType : BuffType::BigBuff),
      Rank(config.Rank),
      Order(config.Order),
      RealOrder(config.Order) {
    m_characterLevelKey = "CharacterType" + std::to_string(TypeId) + "Level";
    const DataBalance& balance = DataBalance::Instance();
    // MaxLevel has to be known before the stored level can be checked. With a maximum of 5, a
    // stored 7 is reported and becomes 1; a missing entry becomes 1 without a warning.
    MaxLevel = balance.CharacterMaxLevel(Rank);
    Level = StoredValue::ReadInt(m_characterLevelKey).value_or(1);
    if (Level < 1 || Level > MaxLevel) {
        StoredValue::WarnBadValue(m_characterLevelKey, "is no level of its type");
        Level = 1;
    }
    // Comes after the range check so that it overrides both numbers. With Level equal to MaxLevel,
    // LevelUp does nothing and the type reads as fully levelled.
    if (balance.CharacterStartMaxLevel(TypeId)) Level = MaxLevel = 1;
}

const std::string& CharacterTypeElementData::TypeName(const LocalizationDataElement& bank) const {
    return bank.GetCharacterTypeName(TypeId);
}

// Changes memory only; AddCharacterLevel follows it with Save.
void CharacterTypeElementData::LevelUp() {
    if (Level < MaxLevel) ++Level;
}

int CharacterTypeElementData::LevelUpPrice() const {
    // The price is looked up by the level being bought: a type at level 3 asks for the price of
    // level 4.
    return DataBalance::Instance().CharacterLevelUpPrice(Rank, Level + 1);
}

float CharacterTypeElementData::AbilityAddTime() const {
    return DataBalance::Instance().CharacterAbilityAddTime(Rank, Level);
}

void CharacterTypeElementData::Save() {
    SecurityPrefs::SetInt(m_characterLevelKey, Level);
}

// orderId is the position in the configured list. Names and descriptions are looked up by it and
// not by Id, so the text bank has to follow the same order as that list.
CharacterElementData::CharacterElementData(const CharacterDataConfigElement& config, int orderId)
    : Id(config.Id),
      OrderId(orderId),
      TypeId(config.TypeId),
      CrazyLevel(config.CrazyLevel),
      EduTargetOffset(config.EduTargetOffset) {
    m_findedKey = "CharacterData" + std::to_string(Id) + "Finded";
    const std::optional<int> stored = StoredValue::ReadEngineInt(m_findedKey);
    // A stored flag wins even when it is 0; only without one does the start character count as
    // found.
    Finded = stored ? *stored > 0 : Id == kStartCharacter;
    // The debug switch overrides the store in memory, and a later Save would write the flag as 1.
    if (DebugConst::DebugAllUnlock) Finded = true;
}

const std::string& CharacterElementData::Name(const LocalizationDataElement& bank) const {
    return bank.GetCharacterName(OrderId);
}
const std::string& CharacterElementData::Describe(const LocalizationDataElement& bank) const {
    return bank.GetCharacterDescribe(OrderId);
}
const std::string& CharacterElementData::Price(const LocalizationDataElement& bank) const {
    return bank.GetCharacterTypePrice(TypeId);
}

// The flag goes to the plain preferences, matching ReadEngineInt in the constructor, while a
// type's level goes through SecurityPrefs. Reader and writer have to change together, or progress
// is no longer found.
void CharacterElementData::Save() {
    Engine::Prefs::Current().SetInt(m_findedKey, Finded ? 1 : 0);
}

CharacterData::CharacterData(CharacterDataConfig config) : m_config(std::move(config)) {
    const std::size_t n = m_config.CharacterTypeList.size();
    // Sized before Build, which writes into these lists by index and does not resize them.
    m_characterTypeOrderList.assign(n, 0);
    m_characterTypeUnlockedList.assign(n, false);
    m_characterTypeRealOrderList.assign(n, 0);
    Build();
}

void CharacterData::Build() {
    const std::size_t n = m_config.CharacterTypeList.size();
    m_characterTypeArray.assign(n, {});
    for (const CharacterTypeConfigElement& type : m_config.CharacterTypeList) {
        // Type ids and orders are used as indexes, so each must lie in 0 to n - 1; at() throws
        // otherwise. Types are filled before characters because each character adds its id to its
        // type below.
        m_characterTypeArray.at(std::size_t(type.TypeId)) = CharacterTypeElementData(type);
        m_characterTypeOrderList.at(std::size_t(type.Order)) = type.TypeId;
    }
    m_characterIdDic.clear();
    m_characterArray.clear();
    m_characterArray.reserve(m_config.CharacterList.size());
    for (std::size_t i = 0; i < m_config.CharacterList.size(); ++i) {
        const CharacterDataConfigElement& entry = m_config.CharacterList[i];
        // emplace reports false for an id already present. Since a duplicate throws, positions in
        // the configured list and in m_characterArray stay the same.
        if (!m_characterIdDic.emplace(entry.Id, static_cast<int>(i)).second) {
            throw std::runtime_error(fmt::format("character {} is configured twice", entry.Id));
        }
        m_characterArray.emplace_back(entry, static_cast<int>(i));
        m_characterTypeArray.at(std::size_t(entry.TypeId)).AddCharacterId(entry.Id);
        // One found character unlocks the type. The plain index is in range because at() on the
        // line before has already checked the same TypeId against a list of equal size.
        if (m_characterArray.back().Finded) m_characterTypeUnlockedList[std::size_t(entry.TypeId)] = true;
    }
    UpdateRealOrderIdList();
}

void CharacterData::UpdateRealOrderIdList() {
    int j = 0;
    // Two passes put unlocked types first and locked ones after, each group in configured order.
    // With types 0, 1, 2, 3 in that order and 1 and 3 unlocked, the result is 1, 3, 0, 2, so type
    // 0 gets RealOrder 2.
    for (bool unlocked : {true, false}) {
        for (int typeId : m_characterTypeOrderList) {
            if (m_characterTypeUnlockedList[std::size_t(typeId)] != unlocked) continue;
            m_characterTypeRealOrderList[std::size_t(j)] = typeId;
            m_characterTypeArray[std::size_t(typeId)].RealOrder = j;
            ++j;
        }
    }
}

CharacterElementData& CharacterData::GetCharacterElementData(int id) {
    const auto it = m_characterIdDic.find(id);
    if (it == m_characterIdDic.end()) throw std::out_of_range(fmt::format("no character {}", id));
    return m_characterArray[std::size_t(it->second)];
}
const CharacterElementData& CharacterData::GetCharacterElementData(int id) const {
    // Casting const away is sound here because the other overload only looks the id up and changes
    // nothing.
    return const_cast<CharacterData*>(this)->GetCharacterElementData(id);
}
CharacterTypeElementData& CharacterData::GetCharacterTypeElementData(int id) {
    return m_characterTypeArray.at(std::size_t(GetCharacterElementData(id).TypeId));
}
const CharacterTypeElementData& CharacterData::GetCharacterTypeElementData(int id) const {
    return m_characterTypeArray.at(std::size_t(GetCharacterElementData(id).TypeId));
}

bool CharacterData::IsCharacterMaxLevel(int id) const {
    const CharacterTypeElementData& type = GetCharacterTypeElementData(id);
    // A type with CloneBuff counts as fully levelled whatever its level is.
    return type.AbilityType == BuffType::CloneBuff || type.Level == type.MaxLevel;
}

int CharacterData::GetAddCharacterLevelPrice(int id) const {
    if (id < 0) return 9999;
    return GetCharacterTypeElementData(id).LevelUpPrice();
}

ThemeType CharacterData::GetCharacterTheme(int id) const {
    // Undoes the packing done in GetUnlockCharacterIdByRealOrderId: theme 2 is stored as -3, and
    // ~(-3) is 2 again. The complement is used instead of a minus sign so that theme 0 also
    // becomes negative, as -1.
    if (id < 0) return static_cast<ThemeType>(~id);
    return GetCharacterTypeElementData(id).ThemeType;
}

std::string CharacterData::GetCharacterName(int id, const LocalizationDataElement& bank) const {
    if (id < 0) return kUnknownName;
    return GetCharacterElementData(id).Name(bank);
}

std::string CharacterData::GetCharacterTypeName(int id, const LocalizationDataElement& bank) const {
    if (id < 0) return kUnknownName;
    return GetCharacterTypeElementData(id).TypeName(bank);
}

bool CharacterData::IsCharacterTypeUnlock(int typeId) const {
    // Reads the characters' own flags, not m_characterTypeUnlockedList, which is kept for the
    // ordering and for counting types.
    for (int id : m_characterTypeArray.at(std::size_t(typeId)).GetCharacterIdList()) {
        if (GetCharacterElementData(id).Finded) return true;
    }
    return false;
}

const std::vector<int>& CharacterData::GetCharacterIdListBelongType(int typeId) const {
    return m_characterTypeArray.at(std::size_t(typeId)).GetCharacterIdList();
}

int CharacterData::GetCharacterIdBelongType(int typeId) const {
    // The first configured character of the type, found or not; at() throws when the type has
    // none.
    return GetCharacterIdListBelongType(typeId).at(0);
}

int CharacterData::GetUnlockCharacterBelongType(int typeId) const {
    for (int id : GetCharacterIdListBelongType(typeId)) {
        if (GetCharacterElementData(id).Finded) return id;
    }
    // Here -1 means that no character of the type is found. It carries no theme, although ~0 has
    // the same value, so do not pass it to GetCharacterTheme.
    return -1;
}

int CharacterData::GetCharacterTypeIdByRealOrderId(int order) const {
    for (const CharacterTypeElementData& type : m_characterTypeArray) {
        if (type.RealOrder == order) return type.TypeId;
    }
    // An order that no type holds, such as a negative one, yields type 35.
    return 35;
}

int CharacterData::GetUnlockCharacterIdByRealOrderId(int order) const {
    const int typeId = GetCharacterTypeIdByRealOrderId(order);
    const int id = GetUnlockCharacterBelongType(typeId);
    if (id >= 0) return id;
    // A locked type has no character to show, so its theme is returned in packed form;
    // GetCharacterTheme and the name getters accept that negative id.
    return ~static_cast<int>(m_characterTypeArray.at(std::size_t(typeId)).ThemeType);
}

int CharacterData::GetFirstCharacterIdByRealOrderId(int order) const {
    return GetCharacterIdBelongType(GetCharacterTypeIdByRealOrderId(order));
}

int CharacterData::GetUnlockCharacterNumber() const {
    int count = 0;
    for (const CharacterElementData& c : m_characterArray) count += c.Finded ? 1 : 0;
    return count;
}

bool CharacterData::IsAllCharacterUnlock() const {
    return GetUnlockCharacterNumber() == CharacterCount();
}

int CharacterData::GetUnlockCharacterTypeNumber() const {
    int count = 0;
    for (bool unlocked : m_characterTypeUnlockedList) count += unlocked ? 1 : 0;
    return count;
}

std::vector<int> CharacterData::GetAllCharacterTypeInTheme(ThemeType theme) const {
    std::vector<int> list;
    for (const CharacterTypeElementData& type : m_characterTypeArray) {
        if (type.ThemeType == theme) list.push_back(type.TypeId);
    }
    // Sorts by ascending rank through exchanges: ranks 3, 1, 2 become 1, 3, 2 and then 1, 2, 3.
    // Types of equal rank may change places, so do not rely on their order.
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            if (m_characterTypeArray[std::size_t(list[j])].Rank < m_characterTypeArray[std::size_t(list[i])].Rank) {
                std::swap(list[i], list[j]);
            }
        }
    }
    return list;
}

int CharacterData::GetCharacterNumberInTheme(ThemeType theme) const {
    // Includes the character with id 0, which the found and locked counts below leave out, so
    // those two can add up to one less than this number.
    return static_cast<int>(GetAllCharacterInTheme(theme).size());
}

int CharacterData::GetUnlockCharacterNumberInTheme(ThemeType theme) const {
    int count = 0;
    for (const CharacterElementData& c : m_characterArray) {
        if (c.Id != 0 && c.Finded && m_characterTypeArray[std::size_t(c.TypeId)].ThemeType == theme) ++count;
    }
    return count;
}

int CharacterData::GetLockCharacterNumberInTheme(ThemeType theme) const {
    int count = 0;
    for (const CharacterElementData& c : m_characterArray) {
        if (c.Id != 0 && !c.Finded && m_characterTypeArray[std::size_t(c.TypeId)].ThemeType == theme) ++count;
    }
    return count;
}

// order counts from 0 among the characters that pass the filter. The filter equals that of the two
// counting methods above, so valid orders run from 0 to their count minus 1; beyond that the
// result is -1.
int CharacterData::GetCharacterIdInTheme(ThemeType theme, bool unlock, int order) const {
    int position = 0;
    for (const CharacterElementData& c : m_characterArray) {
        if (c.Id == 0 || c.Finded != unlock || m_characterTypeArray[std::size_t(c.TypeId)].ThemeType != theme) continue;
        if (position == order) return c.Id;
        ++position;
    }
    return -1;
}

std::vector<int> CharacterData::GetAllCharacterInTheme(ThemeType theme) const {
    std::vector<int> list;
    for (const CharacterElementData& c : m_characterArray) {
        if (m_characterTypeArray[std::size_t(c.TypeId)].ThemeType == theme) list.push_back(c.Id);
    }
    return list;
}

// Searches by way of the characters, so a type without any is not found; 0 is returned when
// nothing matches.
int CharacterData::GetCharacterTypeInTheme(ThemeType theme, int rank) const {
    for (const CharacterElementData& c : m_characterArray) {
        const CharacterTypeElementData& type = m_characterTypeArray[std::size_t(c.TypeId)];
        if (type.ThemeType == theme && type.Rank == rank) return type.TypeId;
    }
    return 0;
}

bool CharacterData::Kept(int typeRank) const {
    // Drawn before the rank is looked at, so each call uses up one random number. Moving it below
    // the tests would shift later draws for the same seed. Of the rolls 0 to 99, ranks 4 and up
    // keep 10, rank 3 keeps 20, rank 2 keeps 40, and lower ranks keep all.
    const int a = Engine::Random::Exclusive(0, 100);
    if (typeRank >= 4) return a < 10;
    if (typeRank == 3) return a < 20;
    if (typeRank == 2) return a < 40;
    return true;
}

// The result is a random selection that favours low ranks, so two calls can differ, and it can be
// empty although locked characters remain.
std::vector<int> CharacterData::GetAllLockCharacterInTheme(ThemeType theme) const {
    std::vector<int> list;
    for (const CharacterElementData& c : m_characterArray) {
        const CharacterTypeElementData& type = m_characterTypeArray[std::size_t(c.TypeId)];
        // Filtered before the roll, so only real candidates use up random numbers.
        if (c.Id == 0 || c.Finded || type.ThemeType != theme) continue;
        if (Kept(type.Rank)) list.push_back(c.Id);
    }
    return list;
}

std::vector<int> CharacterData::GetAllUnlockCharacterInTheme(ThemeType theme) const {
    std::vector<int> list;
    for (const CharacterElementData& c : m_characterArray) {
        if (c.Finded && m_characterTypeArray[std::size_t(c.TypeId)].ThemeType == theme) list.push_back(c.Id);
    }
    return list;
}

std::vector<int> CharacterData::GetAllUnlockCharacterNotInTheme(ThemeType theme) const {
    std::vector<int> list;
    for (const CharacterElementData& c : m_characterArray) {
        if (c.Finded && m_characterTypeArray[std::size_t(c.TypeId)].ThemeType != theme) list.push_back(c.Id);
    }
    return list;
}

int CharacterData::GetRandomUnlockCharacter() const {
    const int count = CharacterCount();
    // An empty table has no position to draw, and the modulo below would divide by zero.
    if (count == 0) return kStartCharacter;
    const int start = Engine::Random::Exclusive(0, count);
    for (int k = 0; k < count; ++k) {
        // Starts at a random position and wraps around, so every character is tried once: with 5
        // characters and start 3 the positions are 3, 4, 0, 1, 2.
        const CharacterElementData& c = m_characterArray[std::size_t((start + k) % count)];
        if (c.Finded) return c.Id;
    }
    // Nothing found at all (the tutorial hides only its catch, so this means a damaged store): the start
    // dinosaur still gives the run a valid leader.
    Engine::Log::Warning("No character is found; the run starts with the first dinosaur");
    // front() is valid because an empty table has already returned above.
    return HasCharacter(kStartCharacter) ? kStartCharacter : m_characterArray.front().Id;
}

int CharacterData::GetRandomUnlockCharacterInTheme(ThemeType theme) const {
    const std::vector<int> list = GetAllUnlockCharacterInTheme(theme);
    // Returning -1 here also keeps the draw below from being asked for an empty range.
    if (list.empty()) return -1;
    return list[std::size_t(Engine::Random::Exclusive(0, static_cast<int>(list.size())))];
}

const std::vector<int>& CharacterData::GetRandomCharacterShowInTheme(ThemeType theme, int num) const {
    // The lists are gathered before the tutorial test, so the rolls for locked characters are made
    // even when the first-time selection is returned. Without live data the tutorial counts as
    // unfinished.
    const std::vector<int> locked = GetAllLockCharacterInTheme(theme);
    const std::vector<int> found = GetAllUnlockCharacterInTheme(theme);
    const std::vector<int> foundElsewhere = GetAllUnlockCharacterNotInTheme(theme);
    DataBalance& balance = DataBalance::Instance();
    DataManager* manager = DataManager::Live();
    const bool finishedTutorial = manager && manager->GameData() && manager->GameData()->HasFinishTutorial;
    if (finishedTutorial) return balance.GetRandomCharacterShow(locked, found, foundElsewhere, num);
    return balance.GetRandomCharacterShowInFirstTime(num);
}

bool CharacterData::HasTwiceCoinCharacter() const {
    // Looks at the first configured entry, so the order of the configured list matters here.
    return !m_characterArray.empty() && m_characterArray.front().Finded;
}

// Popularity is added on each call, whether or not the character was already found, so call this
// once per discovery.
void CharacterData::FindCharacter(int id) {
    CharacterElementData& character = GetCharacterElementData(id);
    character.Finded = true;
    m_characterTypeUnlockedList[std::size_t(character.TypeId)] = true;
    character.Save();
    // The type may just have become unlocked, which moves it into the first group of the display
    // order.
    UpdateRealOrderIdList();
    DataManager* manager = DataManager::Live();
    // By now the find is stored and ordered; without the live data only the popularity gain is
    // skipped.
    if (!manager || !manager->ThemeData() || !manager->PopularityData()) return;
    const CharacterTypeElementData& type = m_characterTypeArray[std::size_t(character.TypeId)];
    const int islandRank = manager->ThemeData()->GetThemeElementData(type.ThemeType).Rank;
    manager->PopularityData()->CharacterFindedAddPopularity(islandRank, type.Rank);
    manager->PopularityData()->Save();
}

void CharacterData::AddCharacterLevel(int id) {
    // The level belongs to the type, so raising it through one id raises it for the other
    // characters of that type too. At the maximum the unchanged level is simply saved again.
    CharacterTypeElementData& type = GetCharacterTypeElementData(id);
    type.LevelUp();
    type.Save();
}

void CharacterData::InitFirstFindCharacter() {
    const int id = DataBalance::Instance().Config.FirstFindCharacter;
    // Hides the character in memory only: the store keeps its old flag until something calls Save.
    if (HasCharacter(id)) GetCharacterElementData(id).Finded = false;
}

void CharacterData::Save() {
    for (CharacterTypeElementData& type : m_characterTypeArray) type.Save();
    for (CharacterElementData& c : m_characterArray) c.Save();
}

void CharacterData::Reset() {
    // Reads the stored levels and flags again, so unsaved changes are lost. The element arrays are
    // refilled, so references taken from the getters before this call must not be used afterwards.
    Build();
}

}  // namespace CustomGame
