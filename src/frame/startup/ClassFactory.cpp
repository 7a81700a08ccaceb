#include "frame/startup/ClassFactory.h"

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/GlobalStringConst.h"
#include "data/MissionData.h"
#include "data/PopularityData.h"
#include "data/SettingData.h"
#include "data/TagType.h"
#include "data/ThemeData.h"
#include "data/VersionData.h"
#include "data/config/GameGlobalConfig.h"
#include "data/record/RecordData.h"
#include "data/record/RecordDataElement.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "frame/messages/EventArgs.h"
#include "frame/pools/PrefabElement.h"
#include "frame/pools/PrefabPackage.h"
#include "hub/PartyData.h"
#include "run/buff/CharacterBuffKinds.h"
#include "run/queue/CharacterManager.h"
#include "ui/UiLayer.h"
#include "ui/loading/LoadingUiLayer.h"
#include "world/ai/AiManager.h"
#include "world/level/LevelManager.h"

namespace CustomGame {
namespace {

// The run managers by BaseManagerType: Theme -> ThemeManager, Character -> CharacterManager, Ai -> AiManager,
// Effect -> EffectManager, Level -> LevelManager, Camera -> CameraManager, Input -> InputManager. Each
// subsystem adds its row when its manager exists.
struct ManagerRow {
    BaseManagerType type;
    std::unique_ptr<BaseManager> (*make)();
};
template <typename T>
std::unique_ptr<BaseManager> MakeManager() {
    return std::make_unique<T>();
}
constexpr std::array<ManagerRow, 3> kManagers{{
    {BaseManagerType::Character, &MakeManager<CharacterManager>},
    {BaseManagerType::Ai, &MakeManager<AiManager>},
    {BaseManagerType::Level, &MakeManager<LevelManager>},
}};

// The packages by tag, tested in this order; the first match decides: Tree, Bull, Bullet,
// CharacterCageFinded (isFinded true), CharacterCageUnfinded (false), Crab, Volcano, Tomb, Chomper,
// Skeletons, Obstacle, Shark, Magma, Meteor, Mammoth (the last four: NearTriggerObjectPackage with their
// tag), Effect, Landform, Item, SpecialItem, DecorateUfo, Meat, EasterEggTree. Rows join as the packages
// exist; any other tag gets the default package.
struct PackageRow {
    TagType tag;
    std::unique_ptr<PrefabPackage> (*make)(PrefabElement&);
};
constexpr std::array<PackageRow, 0> kPackages{};

// The screen layers by UiLayerType. The layers of the hub, the run and the pop-ups join as their screens
// exist: MainLayer -> MainUiLayer, SettingLayer -> SettingUiLayer, PopularityLayer -> PopularityLayerUiLayer,
// MissionLayer -> MissionUiLayer, GameLayer -> GameUiLayer, PauseLayer -> PauseUiLayer, ReliveLayer ->
// ReliveLayer, ScoreLayer -> ScoreUiLayer, DoubleupLayer -> DoubleupLayer, OpenBoxLayer -> OpenBoxUiLayer,
// SharePauseLayer -> SharePauseUiLayer, FirstScoreLayer -> FirstScoreUiLayer, FreeReliveLayer ->
// FreeReliveLayer, StartShowMissionLayer -> StartShowMissionLayer.
struct UiLayerRow {
    UiLayerType type;
    std::unique_ptr<UiLayer> (*make)(const UiLayerConfig&);
};
template <typename T>
std::unique_ptr<UiLayer> MakeLayer(const UiLayerConfig& config) {
    return std::make_unique<T>(config);
}
constexpr std::array kUiLayers{
    UiLayerRow{UiLayerType::AppLoadingLayer, MakeLayer<AppLoadingUiLayer>},
    UiLayerRow{UiLayerType::LoadingLayer, MakeLayer<LoadingUiLayer>},
    UiLayerRow{UiLayerType::PopBgLayer, MakeLayer<PopBgUiLayer>},
};

std::string_view TagName(TagType tag) {
    return GlobalStringConst::TagTypeStr[std::size_t(tag)];
}

}  // namespace

std::unique_ptr<PrefabPackage> ClassFactory::CreatePrefabPackage(PrefabElement& element) {
    if (Engine::GameObject* instance = element.CacheObj())
        for (const PackageRow& row : kPackages)
            if (instance->tag() == TagName(row.tag)) return row.make(element);
    return std::make_unique<DefaultPrefabPackage>(element);
}

std::unique_ptr<RecyclableEventArgs> ClassFactory::CreateRecyclableEventArgs(MessageType message) {
    return CustomGame::CreateRecyclableEventArgs(message);
}

std::unique_ptr<BaseManager> ClassFactory::CreateBaseManager(BaseManagerType type) {
    for (const ManagerRow& row : kManagers)
        if (row.type == type) return row.make();
    return nullptr;
}

std::unique_ptr<RecordDataElement> ClassFactory::CreateRecordDataElement(const RecordDataConfigElement& config,
                                                                         RecordDataType type, Engine::Prefs& prefs) {
    switch (config.ValueType) {
        case RecordDataValueType::IntValue:
            return std::make_unique<RecordDataIntElement>(config, type, prefs);
        case RecordDataValueType::IntArrayValue:
            return std::make_unique<RecordDataIntArrayElement>(config, type, prefs);
    }
    Engine::Log::Error("数据类型异常");
    return nullptr;
}

std::unique_ptr<Data> ClassFactory::CreateData(DataType type, std::string_view configPath) {
    switch (type) {
        case DataType::SettingData:
            return std::make_unique<SettingData>(SettingDataConfig::Load(configPath));
        case DataType::ThemeData:
            return std::make_unique<ThemeData>(ThemeDataConfig::Load(configPath));
        case DataType::CharacterData:
            return std::make_unique<CharacterData>(CharacterDataConfig::Load(configPath));
        case DataType::RecordData:
            return std::make_unique<RecordData>(RecordDataConfig::Load(configPath), Engine::Prefs::Current());
        case DataType::PartyData:
            return std::make_unique<PartyData>(PartyDataConfig::Load(configPath));
        case DataType::PopularityData:
            return std::make_unique<PopularityData>(PopularityDataConfig::Load(configPath));
        case DataType::GameData:
            return std::make_unique<GameData>(GameDataConfig::Load(configPath));
        case DataType::MissionData: {
            // The goals watch the record table, which the start-up builds before the missions.
            DataManager* manager = DataManager::Live();
            RecordData* records = manager ? manager->RecordData() : nullptr;
            if (!records) throw std::logic_error("the missions need the record table first");
            const MissionConfig& missions = GameGlobalConfig::Instance().GlobalMissionConfig;
            return std::make_unique<MissionData>(MissionDataConfig::Load(configPath), *records,
                                                 missions.MaxActivityNumber, missions.StartMissionIdList);
        }
        case DataType::VersionData:
            return std::make_unique<VersionData>(VersionDataConfig::Load(configPath));
        default:
            break;
    }
    Engine::Log::Error("数据层异常");
    return nullptr;
}

std::unique_ptr<UiLayer> ClassFactory::CreateUiLayer(const UiLayerConfig& config) {
    for (const UiLayerRow& row : kUiLayers)
        if (row.type == config.Type) return row.make(config);
    Engine::Log::Error("CreateUiLayer: argument out of range: UiLayerType {}", static_cast<int>(config.Type));
    return nullptr;
}

std::unique_ptr<MissionDataGoal> ClassFactory::CreateMissionGoalFactory(const MissionDataGoalConfig& config,
                                                                        int belongId, int index, RecordData& records) {
    switch (config.DataValueType) {
        case RecordDataValueType::IntValue:
            return std::make_unique<MissionIntDataGoal>(config, belongId, index, records);
        case RecordDataValueType::IntArrayValue:
            return std::make_unique<MissionIntArrayDataGoal>(config, belongId, index, records);
        default:
            break;
    }
    Engine::Log::Error("{}", static_cast<int>(config.DataValueType));
    Engine::Log::Error("数据类型异常");
    return nullptr;
}

std::unique_ptr<CharacterBuff> ClassFactory::CreateCharacterBuff(const CharacterBuffElementConfig& config) {
    switch (config.StateControlType) {
        case BuffStateControlType::InstantBuff:
            return std::make_unique<CharacterInstantControlBuff>(config);
        case BuffStateControlType::TimeControlBuff:
            return std::make_unique<CharacterTimeControlBuff>(config);
        case BuffStateControlType::AnimatorControlBuff:
            return std::make_unique<CharacterAnimatorControlBuff>(config);
        case BuffStateControlType::RockBuff:
            return std::make_unique<CharacterRockBuff>(config);
    }
    throw std::out_of_range("buff kind " + std::to_string(static_cast<int>(config.StateControlType)));
}

}  // namespace CustomGame
