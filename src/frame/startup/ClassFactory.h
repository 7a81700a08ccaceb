#pragma once
/// Every place where a configuration value (an enumeration value, a tag, a name) becomes an object of one of
/// several classes goes through one of these switches, so that each mapping stands in one place. Each call
/// builds a new object; none caches. A subsystem adds its rows here when its classes exist.
#include <memory>
#include <string_view>
#include <vector>

#include "frame/MessageType.h"
#include "frame/managers/BaseManager.h"

namespace Engine {
class Prefs;
}

namespace CustomGame {

class PrefabElement;
class PrefabPackage;
class RecyclableEventArgs;
class RecordDataElement;
class RecordData;
class Data;
class CharacterBuff;
struct CharacterBuffElementConfig;
class MissionDataGoal;
struct MissionDataGoalConfig;
enum class DataType : int;
struct RecordDataConfigElement;
struct UiLayerConfig;
class UiLayer;
enum class RecordDataType : int;
class RunState;
class ThemeElement;
struct ThemeElementConfig;
enum class RunStateType : int;

/// Each switch has its own failure for a key outside its table, given beside it.
class ClassFactory {
public:
    /// The package of a pooled object, by its instance's tag; the default package for any other tag.
    static std::unique_ptr<PrefabPackage> CreatePrefabPackage(PrefabElement& element);
    /// A new argument object of the message's class (EmptyEventArgs where the message has no payload).
    static std::unique_ptr<RecyclableEventArgs> CreateRecyclableEventArgs(MessageType message);
    /// One of the seven run managers; none for a value outside the table, without a log line.
    static std::unique_ptr<BaseManager> CreateBaseManager(BaseManagerType type);
    /// A record of the record table, of the class its configured value type names (int or list); it loads
    /// its stored value from `prefs`. Another value type: "数据类型异常" and none.
    static std::unique_ptr<RecordDataElement> CreateRecordDataElement(const RecordDataConfigElement& config,
                                                                      RecordDataType type, Engine::Prefs& prefs);
    /// The data object of a slot, built from its configuration asset at `configPath`; none, with the error
    /// "数据层异常", for a slot without a data class (8 and anything past the table).
    static std::unique_ptr<Data> CreateData(DataType type, std::string_view configPath);
    /// The screen layer of a layer-list entry, of the class its type names; none for a type outside the
    /// table, logged as an argument out of range.
    static std::unique_ptr<UiLayer> CreateUiLayer(const UiLayerConfig& config);
    /// A mission goal of the class that its configured value type names, watching its record in `records`;
    /// none for any other value (the value and "数据类型异常" are logged).
    /// The theme elements of a configuration entry, of the kind its name picks; the default element (which
    /// does nothing) for any other name.
    static std::vector<std::unique_ptr<ThemeElement>> CreateThemeList(const ThemeElementConfig& config);
    /// The run state of the type; std::out_of_range for a value outside Record to Character.
    static std::unique_ptr<RunState> CreateRunState(RunStateType type);
    static std::unique_ptr<MissionDataGoal> CreateMissionGoalFactory(const MissionDataGoalConfig& config, int belongId,
                                                                     int index, RecordData& records);
    /// A buff of the state machine kind that its configuration names; std::out_of_range for any other kind.
    static std::unique_ptr<CharacterBuff> CreateCharacterBuff(const CharacterBuffElementConfig& config);
};

}  // namespace CustomGame
