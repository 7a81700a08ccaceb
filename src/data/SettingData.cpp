/*
 * Keeps four numbered settings in an array, each stored under its own key, and turns the steering
 * choice into the input unit held by GameGlobalConfig. Construction loads the array, forces the
 * quality in slot 2 and then sets the unit from the steering in slot 3. Setters change memory
 * only, and Save writes all four.
 */
#include "data/SettingData.h"

#include "data/config/GameGlobalConfig.h"
#include "data/store/SecurityPrefs.h"
#include "data/store/StoredValue.h"

#include <string>

namespace CustomGame {
namespace {

// A smaller unit goes with a higher steering choice: 300 by default, 200 for High.
int SteeringUnit(HandleType handle) {
    switch (handle) {
        case HandleType::Middle:
            return 250;
        case HandleType::High:
            return 200;
        default:
            return 300;
    }
}

}  // namespace

std::string SettingData::Key(int index) {
    return "SettingParameter" + std::to_string(index);
}

SettingData::SettingData(SettingDataConfig config) : m_config(std::move(config)) {
    LoadStored();
    // Every start runs at the low quality.
    m_settingParameterArray[2] = static_cast<int>(CustomQualityType::LowQuality);
    SecurityPrefs::SetInt(Key(2), m_settingParameterArray[2]);
    // Comes after LoadStored, since the steering has to be loaded before its unit can be chosen.
    GameGlobalConfig::Instance().XInputUnit = SteeringUnit(HandleType());
}

void SettingData::LoadStored() {
    for (int i = 0; i < 4; ++i) {
        std::optional<int> stored = StoredValue::ReadInt(Key(i));
        // The steering is one of three; any other stored number would index past the steering buttons.
        if (stored && i == 3 && (*stored < 0 || *stored > static_cast<int>(HandleType::High))) {
            StoredValue::WarnBadValue(Key(i), "names no steering");
            stored.reset();
        }
        if (stored) {
            m_settingParameterArray[std::size_t(i)] = *stored;
        } else {
            // A missing or refused value is replaced by the configured one and stored right away,
            // so the next start finds a valid entry.
            m_settingParameterArray[std::size_t(i)] = m_config.ConfigElementList[std::size_t(i)].InitValue;
            SecurityPrefs::SetInt(Key(i), m_settingParameterArray[std::size_t(i)]);
        }
    }
}

// Changes the setting and the unit together. SetSettingParameter with the steering's slot changes
// only the array and leaves the unit alone.
void SettingData::SetHandleType(CustomGame::HandleType value) {
    m_settingParameterArray[3] = static_cast<int>(value);
    GameGlobalConfig::Instance().XInputUnit = SteeringUnit(value);
}

int SettingData::GetSettingParameter(SettingParameterType type) const {
    // A type outside the array throws std::out_of_range.
    return m_settingParameterArray.at(std::size_t(type));
}

void SettingData::SetSettingParameter(SettingParameterType type, int value) {
    m_settingParameterArray.at(std::size_t(type)) = value;
}

void SettingData::Save() {
    for (int i = 0; i < 4; ++i) SecurityPrefs::SetInt(Key(i), m_settingParameterArray[std::size_t(i)]);
}

void SettingData::Reset() {
    // Reads the store again, so changes not yet saved are dropped; the configured values are used
    // only where the store has no usable entry.
    LoadStored();
    // The reset's own table differs from the start's at High and at the default.
    const CustomGame::HandleType handle = HandleType();
    GameGlobalConfig::Instance().XInputUnit =
        handle == HandleType::Middle ? 250 : (handle == HandleType::High ? 150 : 350);
}

}  // namespace CustomGame
