#pragma once
/// The player's four settings: sound effects, music, picture quality and steering sensitivity. The steering
/// setting also sets the touch steering's input unit.
#include "data/Data.h"
#include "data/config/DataConfigs.h"

#include <array>

namespace CustomGame {

enum class SettingParameterType : int {
    SettingOpenSound = 0,
    SettingOpenMusic = 1,
    SettingCustomQuality = 2,
    SettingHandle = 3,
    SettingParameterTypeCount = 4,
};
enum class CustomQualityType : int { LowQuality = 0, HighQuality = 1 };
enum class HandleType : int { Low = 0, Middle = 1, High = 2 };

class SettingData : public Data {
public:
    /// Reads the four settings (missing ones take their defaults and are stored), stores quality 0 and sets the
    /// steering unit.
    explicit SettingData(SettingDataConfig config);

    bool OpenSound() const { return m_settingParameterArray[0] > 0; }
    void SetOpenSound(bool value) { m_settingParameterArray[0] = value ? 1 : 0; }
    bool OpenMusic() const { return m_settingParameterArray[1] > 0; }
    void SetOpenMusic(bool value) { m_settingParameterArray[1] = value ? 1 : 0; }
    CustomQualityType QualityType() const { return static_cast<CustomQualityType>(m_settingParameterArray[2]); }
    void SetQualityType(CustomQualityType value) { m_settingParameterArray[2] = static_cast<int>(value); }
    CustomGame::HandleType HandleType() const {
        return static_cast<CustomGame::HandleType>(m_settingParameterArray[3]);
    }
    void SetHandleType(CustomGame::HandleType value);

    int GetSettingParameter(SettingParameterType type) const;
    void SetSettingParameter(SettingParameterType type, int value);

    void Save() override;
    void Reset() override;

    /// "SettingParameter" + index.
    static std::string Key(int index);

private:
    void LoadStored();

    std::array<int, 4> m_settingParameterArray{};
    SettingDataConfig m_config;
};

}  // namespace CustomGame
