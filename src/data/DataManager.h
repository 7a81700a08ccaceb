#pragma once
/// The app-lifetime owner of the player's data: one data object per data slot, built one per frame by the
/// start-up steps from the configuration assets of its Config, and reached by every subsystem through the
/// typed getters.
#include "data/Data.h"
#include "data/config/DataConfigs.h"
#include "data/types/DataType.h"
#include "frame/observers/Singletons.h"

#include <array>
#include <memory>

namespace CustomGame {

class SettingData;
class ThemeData;
class CharacterData;
class RecordData;
class PartyData;
class PopularityData;
class GameData;
class MissionData;
class VersionData;

class DataManager : public PersistentSingleton<DataManager> {
public:
    static constexpr int kSlotCount = static_cast<int>(DataType::DataTypeCount);

    /// "Config": {"ConfigArray": [resource path per slot; "" for slot 8]}.
    void LoadFields(const Engine::Fields& fields) override;

    void FirstInitStart() {}
    /// Builds the next slot; true once all ten have been passed.
    bool FirstInitData();
    /// The version fix-up after the last data object.
    void FirstInitEnd();
    /// The whole start-up in one call, then the first-candy rule.
    void FirstInit();

    // Typed getters; an object of another class in the slot throws std::bad_cast, an empty slot gives null.
    CustomGame::SettingData* SettingData() const;
    CustomGame::ThemeData* ThemeData() const;
    CustomGame::CharacterData* CharacterData() const;
    CustomGame::RecordData* RecordData() const;
    CustomGame::PartyData* PartyData() const;
    CustomGame::PopularityData* PopularityData() const;
    CustomGame::GameData* GameData() const;
    CustomGame::MissionData* MissionData() const;
    CustomGame::VersionData* VersionData() const;
    Data* GetData(int type) const;

    void SaveAll();
    void Reset();

    int UnlockThemeLockedCharacterNumber() const;
    int UnlockThemeUnlockedCharacterNumber() const;
    int UnlockThemeLockedCharacterId(int order) const;
    int UnlockThemeUnlockedCharacterId(int order) const;
    /// Draws the next party's three racers (new dinosaurs when more than three wait on the open islands) and
    /// saves the party data.
    void ChangeToNextParty();

    /// The live manager, or null when none has been made (no lookup, no creation).
    static DataManager* Live() { return HasInstance() ? &Instance() : nullptr; }
    /// Whether the live player's data says the tutorial is done; false while no data is loaded.
    static bool TutorialFinished();
    /// The live player's coin balance; 0 while no data is loaded.
    static int CoinBalance();

    DataConfig Config;

private:
    template <typename T>
    T* Slot(DataType type) const;
    void OnSingletonAwake() override;

    std::array<std::unique_ptr<Data>, kSlotCount> m_dataArray;
    int m_initStep = 0;
};

}  // namespace CustomGame
