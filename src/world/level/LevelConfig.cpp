/*
 * Reads the course configuration from the scene's fields and checks it as a whole before use. Load
 * fills the five lists entry by entry through LoadList, which reports keys that no read asked for.
 * Check then walks the references from the bottom up: duplicate ids, mixes, random groups,
 * elements, element groups and at last the layers. It stops at the first fault and returns its
 * text. The order matters, since the layer part looks ids up with at() and relies on the earlier
 * parts having proved that they exist.
 */
#include "world/level/LevelConfig.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "frame/startup/EnumFields.h"
#include "world/level/GroupObjectManager.h"

namespace CustomGame {
namespace {

// Works only after the entry's reads, since a key counts as unread until something has asked for
// it.
void RefuseUnread(const Engine::Fields& f) {
    for (const auto& key : f.UnreadKeys()) f.Error(key, "unknown key");
}

// Replaces the list's old content. The callback runs before RefuseUnread, so the keys it reads are
// not reported; a nested list such as GlobalCfgElements goes through its own LoadList call, which
// checks its entries in the same way.
template <typename T, typename F>
void LoadList(const Engine::Fields& f, std::string_view key, std::vector<T>& out, F&& read) {
    out.clear();
    for (const Engine::Fields& entry : f.Children(key)) {
        out.emplace_back();
        read(entry, out.back());
        RefuseUnread(entry);
    }
}

// Names the later of two equal ids: for a, b, a it reports index 2. Without this test the id maps,
// filled with emplace, would keep the first entry and silently drop the second.
template <typename T>
std::string DuplicateId(const std::vector<T>& list, std::string_view listName) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!seen.insert(list[i].Id).second)
            return fmt::format("{}[{}] \"{}\": the id is used twice", listName, i, list[i].Id);
    return {};
}

// The templates an entry can stand for once the decoration variants are drawn: "tree" and "grass" in a
// decoration group become one of their variants, so every variant needs a pool.
std::vector<std::string> TemplateVariants(ObjectType type, const std::string& id) {
    if (type == ObjectType::Decorate && id == "tree") return {"tree_0", "tree_1", "tree_2", "tree_3"};
    if (type == ObjectType::Decorate && id == "grass") return {"grass_1", "grass_2"};
    return {id};
}

// The map points into the list, so it is valid only while the list is neither resized nor
// destroyed.
template <typename T>
std::map<std::string, const T*> Index(const std::vector<T>& list) {
    std::map<std::string, const T*> out;
    for (const T& item : list) out.emplace(item.Id, &item);
    return out;
}

// LevelLayerState asks for these ids by literal, so no element has to name them and their presence
// is checked apart.
constexpr const char* kFixedGroups[] = {"1000", "2000", "3000", "4000", "20000"};

}  // namespace

void LevelConfig::Init() {
    for (MixGroupsParameters& mix : MixGroupsParametesList) mix.Init();
}

void LevelConfig::Load(const Engine::Fields& f) {
    LoadList(f, "MixGroupsParametesList", MixGroupsParametesList,
             [](const Engine::Fields& e, MixGroupsParameters& m) { m.Load(e); });
    LoadList(f, "MixGroupsRadomGroupList", MixGroupsRadomGroupList,
             [](const Engine::Fields& e, MixGroupsRadomGroup& g) {
                 e.Read("Id", g.Id);
                 e.Read("RamGroupKeyList", g.RamGroupKeyList);
                 e.Read("Rank", g.Rank);
                 e.Read("MinOrder", g.MinOrder);
             });
    LoadList(f, "LevelLayerElementConfigList", LevelLayerElementConfigList,
             [](const Engine::Fields& e, LevelLayerElementConfig& c) {
                 e.Read("Id", c.Id);
                 e.Read("MixGroupsRadomGroupList", c.MixGroupsRadomGroupList);
             });
    LoadList(f, "LevelLayerElementGroupConfigList", LevelLayerElementGroupConfigList,
             [](const Engine::Fields& e, LevelLayerElementGroupConfig& c) {
                 e.Read("Id", c.Id);
                 e.Read("ElementConfigList", c.ElementConfigList);
                 e.Read("ElementConfigRepeatNo", c.ElementConfigRepeatNo);
             });
    LoadList(f, "LayerCfgsList", LayerCfgsList, [](const Engine::Fields& e, LevelLayerGlobalConfig& c) {
        ReadEnumField(e, "Type", c.Type);
        e.Read("ShowGroupsNum", c.ShowGroupsNum);
        e.Read("GroupsStartPosition", c.GroupsStartPosition);
        e.Read("GroupsDistanceVec", c.GroupsDistanceVec);
        e.Read("ShowNextOffset", c.ShowNextOffset);
        LoadList(e, "GlobalCfgElements", c.GlobalCfgElements,
                 [](const Engine::Fields& s, LevelLayerGlobalConfigElement& stage) {
                     s.Read("StartNo", stage.StartNo);
                     s.Read("EndNo", stage.EndNo);
                     s.Read("ElementGroupConfigKey", stage.ElementGroupConfigKey);
                     s.Read("OneTurnNo", stage.OneTurnNo);
                 });
    });
}

std::string LevelConfig::Check(const std::function<bool(ObjectType, const std::string&)>& templateOf) const {
    for (std::string e : {DuplicateId(MixGroupsParametesList, "MixGroupsParametesList"),
                          DuplicateId(MixGroupsRadomGroupList, "MixGroupsRadomGroupList"),
                          DuplicateId(LevelLayerElementConfigList, "LevelLayerElementConfigList"),
                          DuplicateId(LevelLayerElementGroupConfigList, "LevelLayerElementGroupConfigList")})
        if (!e.empty()) return e;
    const auto mixes = Index(MixGroupsParametesList);
    const auto groups = Index(MixGroupsRadomGroupList);
    const auto elements = Index(LevelLayerElementConfigList);
    const auto elementGroups = Index(LevelLayerElementGroupConfigList);

    // The groups of every mix.
    for (std::size_t m = 0; m < MixGroupsParametesList.size(); ++m) {
        const MixGroupsParameters& mix = MixGroupsParametesList[m];
        for (std::size_t l = 0; l < mix.GroupsList.size(); ++l)
            for (std::size_t g = 0; g < mix.GroupsList[l].Groups.size(); ++g) {
                const GroupParameters& group = mix.GroupsList[l].Groups[g];
                const std::string where = fmt::format("mix \"{}\" GroupsList[{}].Groups[{}]", mix.Id, l, g);
                const int capacity = GroupObjectManager::ObjectNumber(group.ObjectsType);
                // ObjectNumber gives 0 for the other types, so an empty group of such a type
                // passes and a filled one is refused.
                if (!group.ContainObjects.empty() && capacity == 0)
                    return where + ": only Landforms, Obstacle, Decorate and Item groups hold objects";
                // The group's slots are fixed at this capacity and ShowAt skips indexes past it:
                // of 27 obstacles the last would never appear, as the limit is 26.
                if (int(group.ContainObjects.size()) > capacity)
                    return fmt::format("{}: {} objects, more than the {} a group of its type holds", where,
                                       group.ContainObjects.size(), capacity);
                if (group.ContainObjects.size() != group.ContainObjectPositions.size())
                    return where + ": needs exactly one offset per object";
                if (templateOf)
                    for (const std::string& id : group.ContainObjects)
                        for (const std::string& variant : TemplateVariants(group.ObjectsType, id))
                            if (!templateOf(group.ObjectsType, variant))
                                return fmt::format("{}: no pool of its type holds the template \"{}\"", where, variant);
            }
    }
    // Random groups name mixes; elements name random groups; element groups name elements.
    for (const MixGroupsRadomGroup& group : MixGroupsRadomGroupList)
        for (const std::string& id : group.RamGroupKeyList)
            if (!mixes.contains(id)) return fmt::format("random group \"{}\": no mix \"{}\"", group.Id, id);
    // When LevelLayerState fills its cache it redraws from this list until the group's MinOrder is
    // not above the rank. With MinOrder 2 and 3 alone, a rank of 0 would never end that loop, so
    // one group with 0 or less is required. An empty list fails here as well.
    for (const LevelLayerElementConfig& element : LevelLayerElementConfigList) {
        bool rankZero = false;
        for (const std::string& id : element.MixGroupsRadomGroupList) {
            auto it = groups.find(id);
            if (it == groups.end()) return fmt::format("element \"{}\": no random group \"{}\"", element.Id, id);
            rankZero = rankZero || it->second->MinOrder <= 0;
        }
        // Ranks start at 0, so a group open at rank 0 is open on every island.
        if (!rankZero)
            return fmt::format("element \"{}\": no random group can be drawn on an island of rank 0", element.Id);
    }
    for (const LevelLayerElementGroupConfig& eg : LevelLayerElementGroupConfigList) {
        if (eg.ElementConfigList.size() != eg.ElementConfigRepeatNo.size())
            return fmt::format("element group \"{}\": needs one repeat count per element", eg.Id);
        // Counts the random groups the element group puts in the cache: repeat counts 3, 0 and 2
        // give 5. Negative counts are refused first so that they cannot hide a sum above
        // kCacheSize.
        int sum = 0;
        for (std::size_t i = 0; i < eg.ElementConfigList.size(); ++i) {
            if (!elements.contains(eg.ElementConfigList[i]))
                return fmt::format("element group \"{}\": no element \"{}\"", eg.Id, eg.ElementConfigList[i]);
            if (eg.ElementConfigRepeatNo[i] < 0)
                return fmt::format("element group \"{}\": a repeat count cannot be negative", eg.Id);
            sum += eg.ElementConfigRepeatNo[i];
        }
        if (sum > kCacheSize)
            return fmt::format("element group \"{}\": {} draws, more than {}", eg.Id, sum, kCacheSize);
    }
    for (const char* id : kFixedGroups)
        if (!groups.contains(id)) return fmt::format("MixGroupsRadomGroupList: the random group \"{}\" is missing", id);
    // The obstacle layer falls back on this mix when it draws none, and uses it throughout the
    // sections that are not normal.
    if (!mixes.contains("0")) return "MixGroupsParametesList: the mix \"0\" is missing";

    // The layers: one per type, each with stages that can be drawn.
    std::set<LevelLayerType> seen;
    for (std::size_t i = 0; i < LayerCfgsList.size(); ++i) {
        const LevelLayerGlobalConfig& layer = LayerCfgsList[i];
        const std::string name{EnumName(layer.Type)};
        const std::string where = fmt::format("LayerCfgsList[{}] ({})", i, name);
        // The range test comes first, so the count value itself never enters the set, and insert
        // fails on a type already seen.
        if (layer.Type >= LevelLayerType::LevelLayerTypeCount || !seen.insert(layer.Type).second)
            return where + ": each layer type has exactly one entry";
        if (layer.ShowGroupsNum < 1) return where + ": ShowGroupsNum must be at least 1";
        if (layer.GlobalCfgElements.empty()) return where + ": needs at least one stage";
        if (layer.GlobalCfgElements.back().EndNo > 0) return where + ": the last stage must never end (EndNo <= 0)";
        const bool obstacle = layer.Type == LevelLayerType::MixObstacle;
        // Every mix this layer can place, to compare their group lists.
        std::vector<const MixGroupsParameters*> placed;
        auto addGroup = [&](const MixGroupsRadomGroup& g) {
            for (const std::string& id : g.RamGroupKeyList) placed.push_back(mixes.at(id));
        };
        for (std::size_t s = 0; s < layer.GlobalCfgElements.size(); ++s) {
            const LevelLayerGlobalConfigElement& stage = layer.GlobalCfgElements[s];
            const std::string at = fmt::format("{}.GlobalCfgElements[{}]", where, s);
            auto eg = elementGroups.find(stage.ElementGroupConfigKey);
            if (eg == elementGroups.end())
                return fmt::format("{}: no element group \"{}\"", at, stage.ElementGroupConfigKey);
            int sum = 0;
            for (int n : eg->second->ElementConfigRepeatNo) sum += n;
            // The stage cycles through the first OneTurnNo cached groups. With repeat counts 3 and
            // 2 there are 5 draws, so 6 would reach a cache entry that this stage did not fill,
            // and 0 would leave no cycle.
            if (stage.OneTurnNo < 1 || stage.OneTurnNo > kCacheSize || stage.OneTurnNo > sum)
                return fmt::format("{}: OneTurnNo {} must be 1 to {} and not more than the {} draws", at,
                                   stage.OneTurnNo, kCacheSize, sum);
            for (const std::string& e : eg->second->ElementConfigList)
                for (const std::string& g : elements.at(e)->MixGroupsRadomGroupList) {
                    const MixGroupsRadomGroup& group = *groups.at(g);
                    // Other layers have no substitute for a group without mixes, whereas the
                    // obstacle layer then places mix "0".
                    if (!obstacle && group.RamGroupKeyList.empty())
                        return fmt::format("{}: random group \"{}\" names no mix", at, g);
                    addGroup(group);
                }
        }
        // The obstacle layer can place these besides its stages' own groups, so they take part in
        // the comparison below.
        if (obstacle) {
            for (const char* id : kFixedGroups) addGroup(*groups.at(id));
            placed.push_back(mixes.at("0"));
        }
        // A recycled mix object takes over the next mix's parameters, while the slots of a group
        // keep the length given by its first type. List by list the types therefore have to agree:
        // if list 0 holds obstacles in one mix, it must hold them in the others of this layer.
        for (const MixGroupsParameters* mix : placed) {
            const MixGroupsParameters& first = *placed.front();
            if (mix->GroupsList.size() != first.GroupsList.size())
                return fmt::format("{}: mix \"{}\" has {} group lists, mix \"{}\" {}", where, mix->Id,
                                   mix->GroupsList.size(), first.Id, first.GroupsList.size());
            for (std::size_t l = 0; l < mix->GroupsList.size(); ++l) {
                // A list without groups is judged by its own ObjectType, a filled one by its first
                // group; the loop below makes the remaining groups match that one.
                auto typeOf = [](const GroupList& list) {
                    return list.Groups.empty() ? list.ObjectType : list.Groups.front().ObjectsType;
                };
                const ObjectType want = typeOf(first.GroupsList[l]);
                if (typeOf(mix->GroupsList[l]) != want)
                    return fmt::format("{}: mix \"{}\" list {} is not of type {} like mix \"{}\"", where, mix->Id, l,
                                       EnumName(want), first.Id);
                for (const GroupParameters& g : mix->GroupsList[l].Groups)
                    if (g.ObjectsType != want)
                        return fmt::format("{}: mix \"{}\" list {} mixes object types", where, mix->Id, l);
            }
        }
    }
    // Duplicates and out-of-range types were refused above, so a full count means that no layer
    // type is missing.
    if (seen.size() != std::size_t(LevelLayerType::LevelLayerTypeCount))
        return fmt::format("LayerCfgsList: {} layers, one for each of the 11 layer types needed", seen.size());
    return {};
}

}  // namespace CustomGame
