#pragma once
/// The run's global configuration: the camera, dinosaur, steering, island and mission sub-configurations and
/// two switches. Loaded from "DataConfig/Game Global Config" at first use. The mission part is read here;
/// the camera, dinosaur, steering and island parts are handed as JSON objects to their owners, whose
/// strict readers fail on a missing or unknown key in the same way.
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace CustomGame {

/// The mission slots: how many are active and which missions a new player starts with.
struct MissionConfig {
    int MaxActivityNumber = 0;
    int MaxRankNumber = 0;           ///< Not read by the game.
    bool MissionShowDegree = false;  ///< Not read by the game.
    std::vector<int> StartMissionIdList;
};

class GameGlobalConfig {
public:
    static constexpr std::string_view kResourcePath = "DataConfig/Game Global Config";

    /// Strict read of the whole asset; throws std::runtime_error naming `file` and the place.
    GameGlobalConfig(std::shared_ptr<const nlohmann::json> json, std::string_view file);

    /// The cached asset, loaded at first use; a missing or faulty asset throws and the next call tries again.
    static GameGlobalConfig& Instance();
    static void ReleaseInstance();

    const nlohmann::json& GloablCameraConfig() const;
    const nlohmann::json& GlobalCharacterConfig() const;
    const nlohmann::json& GlobalInputConfig() const;
    const nlohmann::json& GlobalThemeConfig() const;
    MissionConfig GlobalMissionConfig;
    /// The touch steering's input unit, set from the steering setting at start-up; in memory only.
    int XInputUnit = 300;

    /// While true no dinosaur dies of a collision. An asset value; no code writes it.
    bool GlobalGode = false;
    /// While true the proximity triggers that ignore the big buff do not fire. An asset value.
    bool BigTime = false;

private:
    std::shared_ptr<const nlohmann::json> m_json;
};

}  // namespace CustomGame
