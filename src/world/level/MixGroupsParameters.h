#pragma once
/// A mix, the unit that a course layer places: group lists around one centre, one group chosen from each
/// list per placement, the whole mix optionally mirrored per axis. A group names pooled templates and their
/// offsets from the centre.
#include <string>
#include <vector>

#include "data/types/LevelLayerType.h"
#include "data/types/ObjectType.h"
#include "engine/core/Math.h"

namespace Engine {
class Fields;
}

namespace CustomGame {

struct GroupParameters {
    std::string Id;  ///< not read
    ObjectType ObjectsType = ObjectType::Landforms;
    std::vector<std::string> ContainObjects;              ///< pool template ids, one per object
    std::vector<Engine::Vector3> ContainObjectPositions;  ///< offsets from the mix centre, parallel

    /// Decoration groups pick their tree and grass variants once, in the configuration itself.
    void InitRandomObj();
    void Load(const Engine::Fields& fields);
};

struct GroupList {
    std::string ListName;  ///< not read
    CustomGame::ObjectType ObjectType = CustomGame::ObjectType::Landforms;
    std::vector<GroupParameters> Groups;
    GroupParameters EmptyParameter;  ///< used when Groups is empty

    void Init();
    void Load(const Engine::Fields& fields);
};

struct MixGroupsParameters {
    std::string Id;
    bool IsEasterEggMixGroups = false;                      ///< item groups are never left out
    LevelLayerType LayerType = LevelLayerType::NearbyView;  ///< not read
    std::vector<GroupList> GroupsList;
    Engine::Vector3 FlipState{0, 0, 0};  ///< a component > 0 lets the mix be mirrored on that axis

    void Init();
    /// The group chosen for list `order` for one placement.
    GroupParameters& ShowGroupInOrder(int order);
    void Load(const Engine::Fields& fields);
};

}  // namespace CustomGame
