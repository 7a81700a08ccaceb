/*
 * Loads mixes from JSON fields and makes the random choices inside them. Load fills the nested
 * lists from the top down, Init then fixes the decoration variants in the stored names, and
 * ShowGroupInOrder picks one group of a list at each call.
 */
#include "world/level/MixGroupsParameters.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "frame/startup/EnumFields.h"

namespace CustomGame {
namespace {

// Has to run at the end of a Load, because a key counts as unread until the reads before it have
// asked for it.
void RefuseUnread(const Engine::Fields& f) {
    for (const auto& key : f.UnreadKeys()) f.Error(key, "unknown key");
}

}  // namespace

void GroupParameters::InitRandomObj() {
    if (ObjectsType != ObjectType::Decorate) return;
    for (std::string& name : ContainObjects) {
        // A replaced name such as tree_2 no longer equals "tree", so running this again leaves it
        // alone. Trees draw one of four variants; for grass, one draw in six gives grass_2.
        if (name == "tree") name = "tree_" + std::to_string(Engine::Random::Inclusive(0, 3));
        if (name == "grass") name = Engine::Random::Inclusive(0, 5) == 0 ? "grass_2" : "grass_1";
    }
}

void GroupParameters::Load(const Engine::Fields& f) {
    f.Read("Id", Id);
    ReadEnumField(f, "ObjectsType", ObjectsType);
    f.Read("ContainObjects", ContainObjects);
    ContainObjectPositions.clear();
    if (f.Has("ContainObjectPositions")) {
        const auto& list = f.Raw("ContainObjectPositions");
        for (const auto& p : list) {
            if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number()) {
                f.Error("ContainObjectPositions", "every offset is [x, y, z]");
                break;
            }
            ContainObjectPositions.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
        }
    }
    RefuseUnread(f);
}

void GroupList::Init() {
    for (GroupParameters& g : Groups) g.InitRandomObj();
}

void GroupList::Load(const Engine::Fields& f) {
    f.Read("ListName", ListName);
    ReadEnumField(f, "ObjectType", ObjectType);
    Groups.clear();
    for (const Engine::Fields& g : f.Children("Groups")) {
        Groups.emplace_back();
        Groups.back().Load(g);
    }
    RefuseUnread(f);
}

void MixGroupsParameters::Init() {
    for (GroupList& list : GroupsList) list.Init();
}

// The order must be a valid index into GroupsList, as it is not checked here. The result refers to
// the stored configuration, not to a copy. With three groups the draw is 0 to 2.
GroupParameters& MixGroupsParameters::ShowGroupInOrder(int order) {
    GroupList& list = GroupsList[std::size_t(order)];
    if (!list.Groups.empty())
        return list.Groups[std::size_t(Engine::Random::Inclusive(0, int(list.Groups.size()) - 1))];
    list.EmptyParameter.ObjectsType = list.ObjectType;
    return list.EmptyParameter;
}

void MixGroupsParameters::Load(const Engine::Fields& f) {
    f.Read("Id", Id);
    f.Read("IsEasterEggMixGroups", IsEasterEggMixGroups);
    ReadEnumField(f, "LayerType", LayerType);
    f.Read("FlipState", FlipState);
    GroupsList.clear();
    for (const Engine::Fields& l : f.Children("GroupsList")) {
        GroupsList.emplace_back();
        GroupsList.back().Load(l);
    }
    RefuseUnread(f);
}

}  // namespace CustomGame
