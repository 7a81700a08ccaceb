/*
 * Maps a tag, an enumeration value or a name to a newly built object that the caller owns, through
 * tables of maker functions, switches or, for event arguments, a free function. An unknown key
 * ends differently by product: packages and theme elements fall back to a default class; managers,
 * records, data slots and mission goals give null; screen layers, run states and buffs throw
 * std::out_of_range. The factory keeps no state of its own, but building the mission data needs a
 * live DataManager that already has its record table.
 */
#include "frame/startup/ClassFactory.h"

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/PopularityData.h"
#include "data/SettingData.h"
#include "data/ThemeData.h"
#include "data/VersionData.h"
#include "data/config/GameGlobalConfig.h"
#include "data/config/JsonFields.h"
#include "data/consts/GlobalStringConst.h"
#include "data/record/RecordData.h"
#include "data/record/RecordDataElement.h"
#include "data/types/TagType.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "frame/messages/EventArgs.h"
#include "frame/pools/PrefabElement.h"
#include "frame/pools/PrefabPackage.h"
#include "hub/PartyData.h"
#include "run/buff/CharacterBuffKinds.h"
#include "run/camera/CameraManager.h"
#include "run/effects/EffectManager.h"
#include "run/effects/EffectPackage.h"
#include "run/input/InputManager.h"
#include "run/queue/CharacterManager.h"
#include "run/states/RunStateManager.h"
#include "ui/UiLayer.h"
#include "ui/hub/MainUiLayer.h"
#include "ui/loading/LoadingUiLayer.h"
#include "ui/menus/MenuUiLayers.h"
#include "ui/run/GameUiLayer.h"
#include "ui/run/RunPopUiLayers.h"
#include "ui/run/ScoreUiLayer.h"
#include "world/ai/AiManager.h"
#include "world/level/LevelManager.h"
#include "world/packages/CoursePackages.h"
#include "world/themes/ThemeElement.h"
#include "world/themes/ThemeManager.h"

namespace CustomGame {
namespace {

// The run managers by BaseManagerType.
struct ManagerRow {
    BaseManagerType type;
    // A plain function pointer lets the table be constexpr, so it needs no set-up at start.
    std::unique_ptr<BaseManager> (*make)();
};
// Gives the makers of all manager classes one signature, so that they fit the pointer in
// ManagerRow. T must derive from BaseManager and be default-constructible.
template <typename T>
std::unique_ptr<BaseManager> MakeManager() {
    return std::make_unique<T>();
}
// The size is written by hand and must change with the rows: too small a number does not compile,
// while too large a one compiles and leaves entries whose make is null.
constexpr std::array<ManagerRow, 7> kManagers{{
    {BaseManagerType::Theme, &MakeManager<ThemeManager>},
    {BaseManagerType::Character, &MakeManager<CharacterManager>},
    {BaseManagerType::Ai, &MakeManager<AiManager>},
    {BaseManagerType::Effect, &MakeManager<EffectManager>},
    {BaseManagerType::Level, &MakeManager<LevelManager>},
    {BaseManagerType::Camera, &MakeManager<CameraManager>},
    {BaseManagerType::Input, &MakeManager<InputManager>},
}};

// The packages by tag, tested in this order; the first match decides, and any other tag gets the default
// package.
struct PackageRow {
    TagType tag;
    std::unique_ptr<PrefabPackage> (*make)(PrefabElement&);
};
template <typename T>
std::unique_ptr<PrefabPackage> MakePackage(PrefabElement& e) {
    return std::make_unique<T>(e);
}
// Finded is a template argument because the function pointer in PackageRow has room for the
// element only. MakeCage<true> and MakeCage<false> are thus two functions that hand
// CharacterCagePackage a different flag.
template <bool Finded>
std::unique_ptr<PrefabPackage> MakeCage(PrefabElement& e) {
    return std::make_unique<CharacterCagePackage>(e, Finded);
}
// Binds the tag in the same way, so that one class serves four rows: Shark, Magma, Meteor and
// Mammoth. The template argument has to repeat the tag of its row, since the package is told its
// tag from here.
template <TagType Tag>
std::unique_ptr<PrefabPackage> MakeNearTrigger(PrefabElement& e) {
    return std::make_unique<NearTriggerObjectPackage>(e, Tag);
}
// Each tag stands once, so while the tag names differ the order affects only how many are
// compared. An instance with the Shark tag fails eleven comparisons and matches on the twelfth.
constexpr std::array<PackageRow, 22> kPackages{{
    {TagType::Tree, &MakePackage<TreePackage>},
    {TagType::Bull, &MakePackage<BullPackage>},
    {TagType::Bullet, &MakePackage<BulletPackage>},
    {TagType::CharacterCageFinded, &MakeCage<true>},
    {TagType::CharacterCageUnfinded, &MakeCage<false>},
    {TagType::Crab, &MakePackage<CrabPackage>},
    {TagType::Volcano, &MakePackage<VolcanoPackage>},
    {TagType::Tomb, &MakePackage<TombPackage>},
    {TagType::Chomper, &MakePackage<ChomperPackage>},
    {TagType::Skeletons, &MakePackage<SkeletonsPackage>},
    {TagType::Obstacle, &MakePackage<ObstaclePackage>},
    {TagType::Shark, &MakeNearTrigger<TagType::Shark>},
    {TagType::Magma, &MakeNearTrigger<TagType::Magma>},
    {TagType::Meteor, &MakeNearTrigger<TagType::Meteor>},
    {TagType::Mammoth, &MakeNearTrigger<TagType::Mammoth>},
    {TagType::Effect, &MakePackage<EffectPackage>},
    {TagType::Landform, &MakePackage<LandformPackage>},
    {TagType::Item, &MakePackage<ItemPackage>},
    {TagType::SpecialItem, &MakePackage<SpecialItemPackage>},
    {TagType::DecorateUfo, &MakePackage<DecorateUfoPackage>},
    {TagType::Meat, &MakePackage<MeatPackage>},
    {TagType::EasterEggTree, &MakePackage<EasterEggTreePackage>},
}};

// The screen layers by UiLayerType; value 4 has none.
struct UiLayerRow {
    UiLayerType type;
    std::unique_ptr<UiLayer> (*make)(const UiLayerConfig&);
};
template <typename T>
std::unique_ptr<UiLayer> MakeLayer(const UiLayerConfig& config) {
    return std::make_unique<T>(config);
}
// The size is deduced here, so a new layer needs just its row. For that, each row has to spell out
// UiLayerRow: bare braces would give the deduction no element type.
constexpr std::array kUiLayers{
    UiLayerRow{UiLayerType::AppLoadingLayer, MakeLayer<AppLoadingUiLayer>},
    UiLayerRow{UiLayerType::LoadingLayer, MakeLayer<LoadingUiLayer>},
    UiLayerRow{UiLayerType::MainLayer, MakeLayer<MainUiLayer>},
    UiLayerRow{UiLayerType::PopBgLayer, MakeLayer<PopBgUiLayer>},
    UiLayerRow{UiLayerType::SettingLayer, MakeLayer<SettingUiLayer>},
    UiLayerRow{UiLayerType::PopularityLayer, MakeLayer<PopularityLayerUiLayer>},
    UiLayerRow{UiLayerType::MissionLayer, MakeLayer<MissionUiLayer>},
    UiLayerRow{UiLayerType::GameLayer, MakeLayer<GameUiLayer>},
    UiLayerRow{UiLayerType::PauseLayer, MakeLayer<PauseUiLayer>},
    UiLayerRow{UiLayerType::ReliveLayer, MakeLayer<ReliveLayer>},
    UiLayerRow{UiLayerType::ScoreLayer, MakeLayer<ScoreUiLayer>},
    UiLayerRow{UiLayerType::DoubleupLayer, MakeLayer<DoubleupLayer>},
    UiLayerRow{UiLayerType::OpenBoxLayer, MakeLayer<OpenBoxUiLayer>},
    UiLayerRow{UiLayerType::SharePauseLayer, MakeLayer<SharePauseUiLayer>},
    UiLayerRow{UiLayerType::FirstScoreLayer, MakeLayer<FirstScoreUiLayer>},
    UiLayerRow{UiLayerType::FreeReliveLayer, MakeLayer<FreeReliveLayer>},
    UiLayerRow{UiLayerType::StartShowMissionLayer, MakeLayer<StartShowMissionLayer>},
};

// Uses the enumeration value as an unchecked index, so TagTypeStr must list its strings in the
// order of TagType and reach at least to the highest tag in kPackages.
std::string_view TagName(TagType tag) {
    return GlobalStringConst::TagTypeStr[std::size_t(tag)];
}

}  // namespace

// Goes by the tag on the element's current instance, not by its Name, so an instance from a
// template with another tag leads to another package. An element without an instance skips the
// scan and gets the default package; the result is never null.
std::unique_ptr<PrefabPackage> ClassFactory::CreatePrefabPackage(PrefabElement& element) {
    if (Engine::GameObject* instance = element.CacheObj())
        for (const PackageRow& row : kPackages)
            if (instance->tag() == TagName(row.tag)) return row.make(element);
    return std::make_unique<DefaultPrefabPackage>(element);
}

std::unique_ptr<RecyclableEventArgs> ClassFactory::CreateRecyclableEventArgs(MessageType message) {
    // The namespace is needed: inside the class, the bare name would find this member function
    // first and call itself without end.
    return CustomGame::CreateRecyclableEventArgs(message);
}

std::unique_ptr<BaseManager> ClassFactory::CreateBaseManager(BaseManagerType type) {
    for (const ManagerRow& row : kManagers)
        if (row.type == type) return row.make();
    return nullptr;
}

std::unique_ptr<RecordDataElement> ClassFactory::CreateRecordDataElement(const RecordDataConfigElement& config,
                                                                         RecordDataType type, Engine::Prefs& prefs) {
    // An enumeration can hold a number that has no case here, so the lines after the switch stay
    // reachable although both cases return.
    switch (config.ValueType) {
        case RecordDataValueType::IntValue:
            return std::make_unique<RecordDataIntElement>(config, type, prefs);
        case RecordDataValueType::IntArrayValue:
            return std::make_unique<RecordDataIntArrayElement>(config, type, prefs);
    }
    Engine::Log::Error("数据类型异常");
    return nullptr;
}

// Each case pairs the configuration struct that LoadConfig fills with the data class built from
// it. The asset at configPath must therefore be the one written for that slot's struct.
std::unique_ptr<Data> ClassFactory::CreateData(DataType type, std::string_view configPath) {
    switch (type) {
        case DataType::SettingData:
            return std::make_unique<SettingData>(LoadConfig<SettingDataConfig>(configPath));
        case DataType::ThemeData:
            return std::make_unique<ThemeData>(LoadConfig<ThemeDataConfig>(configPath));
        case DataType::CharacterData:
            return std::make_unique<CharacterData>(LoadConfig<CharacterDataConfig>(configPath));
        case DataType::RecordData:
            return std::make_unique<RecordData>(LoadConfig<RecordDataConfig>(configPath), Engine::Prefs::Current());
        case DataType::PartyData:
            return std::make_unique<PartyData>(LoadConfig<PartyDataConfig>(configPath));
        case DataType::PopularityData:
            return std::make_unique<PopularityData>(LoadConfig<PopularityDataConfig>(configPath));
        case DataType::GameData:
            return std::make_unique<GameData>(LoadConfig<GameDataConfig>(configPath));
        // The braces give this case its own scope. Without them the later labels would jump past
        // initialised locals, which C++ rejects.
        case DataType::MissionData: {
            // The goals watch the record table, which the start-up builds before the missions.
            DataManager* manager = DataManager::Live();
            // Covers two ways of being too early: no DataManager yet, or one whose record table is
            // not built. Both leave records null and end in the throw below, before the mission
            // asset is loaded.
            RecordData* records = manager ? manager->RecordData() : nullptr;
            if (!records) throw std::logic_error("the missions need the record table first");
            const MissionConfig& missions = GameGlobalConfig::Instance().GlobalMissionConfig;
            return std::make_unique<MissionData>(LoadConfig<MissionDataConfig>(configPath), *records,
                                                 missions.MaxActivityNumber, missions.StartMissionIdList);
        }
        case DataType::VersionData:
            return std::make_unique<VersionData>(LoadConfig<VersionDataConfig>(configPath));
        default:
            break;
    }
    Engine::Log::Error("数据层异常");
    return nullptr;
}

// Never returns null: a type without a row throws, with its number in the message. For the value
// 4, all 17 rows fail to match and the text ends in "type 4".
std::unique_ptr<UiLayer> ClassFactory::CreateUiLayer(const UiLayerConfig& config) {
    for (const UiLayerRow& row : kUiLayers)
        if (row.type == config.Type) return row.make(config);
    throw std::out_of_range("no screen layer of type " + std::to_string(static_cast<int>(config.Type)));
}

namespace {
template <typename T>
std::unique_ptr<ThemeElement> MakeThemeElement(const ThemeElementConfig& config) {
    return std::make_unique<T>(config);
}
}  // namespace

// The list holds exactly one element either way: the first matching row returns at once, and a
// name without a row reaches the default. Names are compared whole and with case, so tree_3 gives
// a TreeThemeElement, while tree_4 gives the default one.
std::vector<std::unique_ptr<ThemeElement>> ClassFactory::CreateThemeList(const ThemeElementConfig& config) {
    // Tested in this order; any other name gets the default element.
    struct ThemeRow {
        std::string_view name;
        std::unique_ptr<ThemeElement> (*make)(const ThemeElementConfig&);
    };
    // Static, so the rows are not set up again on each call. Where several names share a class,
    // the element can still tell them apart by the entry it is given.
    static const ThemeRow kRows[] = {
        {"ground_center", &MakeThemeElement<ShareThemeElement>},
        {"chomper", &MakeThemeElement<ChomperThemeElement>},
        {"water_below", &MakeThemeElement<WaterThemeElement>},
        {"water_above", &MakeThemeElement<WaterThemeElement>},
        {"tree_0", &MakeThemeElement<TreeThemeElement>},
        {"tree_1", &MakeThemeElement<TreeThemeElement>},
        {"tree_2", &MakeThemeElement<TreeThemeElement>},
        {"tree_3", &MakeThemeElement<TreeThemeElement>},
        {"volcano", &MakeThemeElement<ChangePrefabThemeElement>},
        {"bullet", &MakeThemeElement<ChangePrefabThemeElement>},
        {"specialItem", &MakeThemeElement<ChangePrefabThemeElement>},
        {"bulletHitEffect", &MakeThemeElement<ChangePrefabThemeElement>},
        {"magma", &MakeThemeElement<ChangePrefabThemeElement>},
        {"egg", &MakeThemeElement<ChangePrefabThemeElement>},
        {"weather", &MakeThemeElement<WeatherThemeElement>},
        {"rockDeadEffectX", &MakeThemeElement<RockDeadEffectThemeElement>},
        {"rockDeadEffectL", &MakeThemeElement<RockDeadEffectThemeElement>},
        {"rockDeadEffectM", &MakeThemeElement<RockDeadEffectThemeElement>},
        {"rockDeadEffectS", &MakeThemeElement<RockDeadEffectThemeElement>},
        {"mammoth", &MakeThemeElement<MammothThemeElement>},
        {"bull", &MakeThemeElement<BullThemeElement>},
        {"tomb", &MakeThemeElement<TombThemeElement>},
        {"bigBuffEffect", &MakeThemeElement<BigBuffEffectThemeElement>},
        {"rock_obstacle", &MakeThemeElement<RockThemeElement>},
        {"characterDropWaterEffect", &MakeThemeElement<CharacterDropWaterThemeElement>},
        {"splashEffect", &MakeThemeElement<SplashEffectThemeElement>},
    };
    std::vector<std::unique_ptr<ThemeElement>> list;
    for (const ThemeRow& row : kRows)
        if (row.name == config.Name) {
            list.push_back(row.make(config));
            return list;
        }
    list.push_back(std::make_unique<DefaultThemeElement>(config));
    return list;
}

// The states take no configuration and are default-constructed. The caller never gets null,
// because a value without a case throws.
std::unique_ptr<RunState> ClassFactory::CreateRunState(RunStateType type) {
    switch (type) {
        case RunStateType::Record:
            return std::make_unique<RunRecordState>();
        case RunStateType::Game:
            return std::make_unique<RunGameState>();
        case RunStateType::Theme:
            return std::make_unique<RunThemeState>();
        case RunStateType::Level:
            return std::make_unique<RunLevelState>();
        case RunStateType::Item:
            return std::make_unique<RunItemState>();
        case RunStateType::Ability:
            return std::make_unique<RunAbilityState>();
        case RunStateType::Character:
            return std::make_unique<RunCharacterState>();
        default:
            break;
    }
    throw std::out_of_range("no run state of type " + std::to_string(static_cast<int>(type)));
}

// Branches on the same RecordDataValueType as CreateRecordDataElement, here for the goal that
// watches a record. The goal watches through records, so that table has to outlive it.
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
    // Logs the number first, because the second message alone would not tell which value was met.
    Engine::Log::Error("{}", static_cast<int>(config.DataValueType));
    Engine::Log::Error("数据类型异常");
    return nullptr;
}

// StateControlType alone picks the class, and the whole configuration goes to the buff. With no
// default label, a compiler that checks enumeration switches can point out a new kind without a
// case; at run time such a value reaches the throw.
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
