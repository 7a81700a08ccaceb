/*
 * Builds the run's configuration from one JSON asset and keeps it in a file-level pointer until it
 * is released. The constructor checks the whole root, copies the mission values and switches into
 * members, and keeps the JSON alive so that the section accessors can return references into it.
 */
#include "data/config/GameGlobalConfig.h"

#include "data/config/JsonFields.h"

#include <nlohmann/json.hpp>

namespace CustomGame {
namespace {

std::unique_ptr<GameGlobalConfig> g_instance;

// These names must match the asset's keys letter for letter, or GetObject fails the load.
constexpr std::string_view kCamera = "GloablCameraConfig";
constexpr std::string_view kCharacter = "GlobalCharacterConfig";
constexpr std::string_view kInput = "GlobalInputConfig";
constexpr std::string_view kTheme = "GlobalThemeConfig";

}  // namespace

GameGlobalConfig::GameGlobalConfig(std::shared_ptr<const nlohmann::json> json, std::string_view file)
    : m_json(std::move(json)) {
    // Reads through m_json because the json parameter has already been moved from.
    JsonFields root(*m_json, std::string(file));
    // The results are dropped on purpose: the calls prove that each section exists and is an
    // object, which the accessors' at() relies on, and mark it as read so that root.Finish()
    // accepts it.
    root.GetObject(kCamera);
    root.GetObject(kCharacter);
    root.GetObject(kInput);
    root.GetObject(kTheme);
    JsonFields mission = root.Child("GlobalMissionConfig");
    GlobalMissionConfig.MaxActivityNumber = mission.GetInt("MaxActivityNumber");
    if (GlobalMissionConfig.MaxActivityNumber < 1) mission.Fail("MaxActivityNumber", "must be at least 1");
    GlobalMissionConfig.MaxRankNumber = mission.GetInt("MaxRankNumber");
    GlobalMissionConfig.MissionShowDegree = mission.GetBool("MissionShowDegree");
    GlobalMissionConfig.StartMissionIdList = mission.GetIntArray("StartMissionIdList");
    mission.Finish();
    GlobalGode = root.GetBool("GlobalGode");
    BigTime = root.GetBool("BigTime");
    root.Finish();
}

GameGlobalConfig& GameGlobalConfig::Instance() {
    if (!g_instance) {
        // g_instance is assigned after construction succeeds, so a throw leaves it empty.
        g_instance = std::make_unique<GameGlobalConfig>(LoadConfigJson(kResourcePath), kResourcePath);
    }
    return *g_instance;
}

// References obtained from Instance() dangle after this call.
void GameGlobalConfig::ReleaseInstance() {
    g_instance.reset();
}

const nlohmann::json& GameGlobalConfig::GloablCameraConfig() const {
    return m_json->at(kCamera);
}
const nlohmann::json& GameGlobalConfig::GlobalCharacterConfig() const {
    return m_json->at(kCharacter);
}
const nlohmann::json& GameGlobalConfig::GlobalInputConfig() const {
    return m_json->at(kInput);
}
const nlohmann::json& GameGlobalConfig::GlobalThemeConfig() const {
    return m_json->at(kTheme);
}

}  // namespace CustomGame
