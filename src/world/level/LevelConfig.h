#pragma once
/// The course configuration: the mixes, the random groups that draw them, the elements and element groups
/// that make each layer's stages, and one global entry per layer. Read from the run scene and checked whole
/// at load: a configuration outside the limits that the layers rely on is refused, naming the entry.
#include <functional>
#include <string>
#include <vector>

#include "world/level/MixGroupsParameters.h"

namespace CustomGame {

struct MixGroupsRadomGroup {
    std::string Id;  ///< "1000", "2000", "3000", "4000" and "20000" have fixed roles in the obstacle layer
    std::vector<std::string> RamGroupKeyList;  ///< mix ids, one drawn each time the group is due
    int Rank = 0;                              ///< which save group takes this group's place
    int MinOrder = 0;                          ///< the lowest island rank at which the group may be drawn
};

struct LevelLayerElementConfig {
    std::string Id;
    std::vector<std::string> MixGroupsRadomGroupList;
};

struct LevelLayerElementGroupConfig {
    std::string Id;
    std::vector<std::string> ElementConfigList;
    std::vector<int> ElementConfigRepeatNo;  ///< random groups each element gives to the cycle, parallel
};

struct LevelLayerGlobalConfigElement {
    int StartNo = 0;  ///< not read
    int EndNo = -1;   ///< the stage ends once the normal mix count exceeds it; 0 or less: never
    std::string ElementGroupConfigKey;
    int OneTurnNo = 0;  ///< length of the stage's cycle
};

struct LevelLayerGlobalConfig {
    LevelLayerType Type = LevelLayerType::NearbyView;
    int ShowGroupsNum = 0;
    Engine::Vector3 GroupsStartPosition{};  ///< centre of the first mix of the opening show
    Engine::Vector3 GroupsDistanceVec{};    ///< from one mix's centre to the next one's
    std::vector<LevelLayerGlobalConfigElement> GlobalCfgElements;
    float ShowNextOffset = 0;  ///< how far past the oldest mix's centre the runner goes before it is recycled
};

struct LevelConfig {
    std::vector<MixGroupsParameters> MixGroupsParametesList;
    std::vector<MixGroupsRadomGroup> MixGroupsRadomGroupList;
    std::vector<LevelLayerElementConfig> LevelLayerElementConfigList;
    std::vector<LevelLayerElementGroupConfig> LevelLayerElementGroupConfigList;
    std::vector<LevelLayerGlobalConfig> LayerCfgsList;

    /// Picks the decoration variants (at the scene's start and at every replay).
    void Init();
    /// Reads the entry; every unknown key is an error naming the place.
    void Load(const Engine::Fields& fields);
    /// The first limit the configuration breaks, as "<entry>: <what>"; empty when it keeps them all.
    /// `templateOf(type, id)` tells whether the pools hold that template for that type (null: not checked).
    std::string Check(const std::function<bool(ObjectType, const std::string&)>& templateOf = {}) const;

    static constexpr int kCacheSize = 20;  ///< drawn random groups per stage
};

}  // namespace CustomGame
