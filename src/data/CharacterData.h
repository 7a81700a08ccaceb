#pragma once
/// The roster: every character, its type, whether it has been found, and each type's level. A type is
/// unlocked once any of its characters is found; unlocked types are shown first. The run asks it which
/// characters to place on an island, the hub and the screens for levels, prices, names and positions.
#include "data/Data.h"
#include "data/config/DataConfigs.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace CustomGame {

class LocalizationDataElement;

class CharacterTypeElementData {
public:
    CharacterTypeElementData() = default;
    explicit CharacterTypeElementData(const CharacterTypeConfigElement& config);

    int TypeId = 0;
    CustomGame::ThemeType ThemeType = CustomGame::ThemeType::ThemeSeaSide;
    float HeadLength = 0;
    float TailLength = 0;
    CustomGame::DeadEffectType DeadEffectType = CustomGame::DeadEffectType::DinoDeadEffect;
    BuffType AbilityType = BuffType::BigBuff;
    int Rank = 0;
    int Order = 0;
    int RealOrder = 0;
    int Level = 1;
    int MaxLevel = 1;

    const std::string& TypeName(const LocalizationDataElement& bank) const;
    void AddCharacterId(int id) { m_characterIdList.push_back(id); }
    const std::vector<int>& GetCharacterIdList() const { return m_characterIdList; }
    void LevelUp();
    int LevelUpPrice() const;
    bool IsMaxLevel() const { return Level == MaxLevel; }
    float AbilityAddTime() const;
    void Save();
    const std::string& LevelKey() const { return m_characterLevelKey; }

private:
    std::string m_characterLevelKey;
    std::vector<int> m_characterIdList;
};

class CharacterElementData {
public:
    CharacterElementData() = default;
    CharacterElementData(const CharacterDataConfigElement& config, int orderId);

    int Id = 0;
    int OrderId = 0;  ///< Its index in the roster, also its text index.
    int TypeId = 0;
    int CrazyLevel = 0;
    float EduTargetOffset = 0;
    bool Finded = false;

    const std::string& Name(const LocalizationDataElement& bank) const;
    const std::string& Describe(const LocalizationDataElement& bank) const;
    const std::string& Price(const LocalizationDataElement& bank) const;
    void Save();
    const std::string& FindedKey() const { return m_findedKey; }

private:
    std::string m_findedKey;
};

class CharacterData : public Data {
public:
    /// Throws std::runtime_error for a character id configured twice.
    explicit CharacterData(CharacterDataConfig config);

    // By character id; an unknown id throws std::out_of_range.
    CharacterElementData& GetCharacterElementData(int id);
    const CharacterElementData& GetCharacterElementData(int id) const;
    CharacterTypeElementData& GetCharacterTypeElementData(int id);
    const CharacterTypeElementData& GetCharacterTypeElementData(int id) const;
    bool HasCharacter(int id) const { return m_characterIdDic.count(id) > 0; }
    bool IsCharacterFinded(int id) const { return GetCharacterElementData(id).Finded; }
    int GetCharacterType(int id) const { return GetCharacterElementData(id).TypeId; }
    int GetCharacterLevel(int id) const { return GetCharacterTypeElementData(id).Level; }
    int GetCharacterMaxLevel(int id) const { return GetCharacterTypeElementData(id).MaxLevel; }
    bool IsCharacterMaxLevel(int id) const;
    BuffType GetCharacterAbilityType(int id) const { return GetCharacterTypeElementData(id).AbilityType; }
    int GetCharacterCrazyLevel(int id) const { return GetCharacterElementData(id).CrazyLevel; }
    int GetCharacterRealOrder(int id) const { return GetCharacterTypeElementData(id).RealOrder; }
    float GetCharacterAbilityAddTime(int id) const { return GetCharacterTypeElementData(id).AbilityAddTime(); }
    // A negative id stands for a locked type of island t, as the complement of t.
    int GetAddCharacterLevelPrice(int id) const;
    ThemeType GetCharacterTheme(int id) const;
    std::string GetCharacterName(int id, const LocalizationDataElement& bank) const;
    std::string GetCharacterTypeName(int id, const LocalizationDataElement& bank) const;

    // By type id.
    int GetCharacterTypeLevel(int typeId) const { return m_characterTypeArray.at(std::size_t(typeId)).Level; }
    bool IsCharacterTypeUnlock(int typeId) const;
    const std::vector<int>& GetCharacterIdListBelongType(int typeId) const;
    int GetCharacterIdBelongType(int typeId) const;
    int GetUnlockCharacterBelongType(int typeId) const;

    // By display position.
    int GetCharacterTypeIdByRealOrderId(int order) const;
    int GetUnlockCharacterIdByRealOrderId(int order) const;
    int GetFirstCharacterIdByRealOrderId(int order) const;

    int GetUnlockCharacterNumber() const;
    bool IsAllCharacterUnlock() const;
    int GetUnlockCharacterTypeNumber() const;
    std::vector<int> GetAllCharacterTypeInTheme(ThemeType theme) const;
    int GetCharacterNumberInTheme(ThemeType theme) const;
    int GetUnlockCharacterNumberInTheme(ThemeType theme) const;
    int GetLockCharacterNumberInTheme(ThemeType theme) const;
    int GetCharacterIdInTheme(ThemeType theme, bool unlock, int order) const;
    std::vector<int> GetAllCharacterInTheme(ThemeType theme) const;
    int GetCharacterTypeInTheme(ThemeType theme, int rank) const;
    std::vector<int> GetAllLockCharacterInTheme(ThemeType theme) const;
    std::vector<int> GetAllUnlockCharacterInTheme(ThemeType theme) const;
    std::vector<int> GetAllUnlockCharacterNotInTheme(ThemeType theme) const;
    /// A found character; with none found, the starting dinosaur 350 (or the roster's first entry).
    int GetRandomUnlockCharacter() const;
    int GetRandomUnlockCharacterInTheme(ThemeType theme) const;
    const std::vector<int>& GetRandomCharacterShowInTheme(ThemeType theme, int num) const;
    bool HasTwiceCoinCharacter() const;

    /// Marks the character found, stores the flag at once, rebuilds the display order and adds (and saves)
    /// the popularity of a find.
    void FindCharacter(int id);
    void AddCharacterLevel(int id);
    void InitFirstFindCharacter();

    int TypeCount() const { return static_cast<int>(m_characterTypeArray.size()); }
    int CharacterCount() const { return static_cast<int>(m_characterArray.size()); }
    const CharacterElementData& CharacterAt(int orderId) const { return m_characterArray.at(std::size_t(orderId)); }
    const CharacterTypeElementData& TypeAt(int typeId) const { return m_characterTypeArray.at(std::size_t(typeId)); }

    void Save() override;
    void Reset() override;

private:
    void Build();
    void UpdateRealOrderIdList();
    bool Kept(int typeRank) const;

    std::vector<CharacterTypeElementData> m_characterTypeArray;
    std::vector<CharacterElementData> m_characterArray;
    std::unordered_map<int, int> m_characterIdDic;
    std::vector<int> m_characterTypeOrder;  ///< Declared for the layout; never read.
    std::vector<int> m_characterTypeOrderList;
    std::vector<bool> m_characterTypeUnlockedList;
    std::vector<int> m_characterTypeRealOrderList;
    CharacterDataConfig m_config;
};

}  // namespace CustomGame
