// The course configuration: the shipped one keeps every limit the layers rely on and makes a fair course;
// a broken one is refused with the entry named.
#include "world/level/LevelConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/Fields.h"
#include "frame/pools/PrefabPoolParameter.h"

namespace CustomGame {
namespace {

// Both members stay null JSON when the scene has no object of the matching name; the
// shipped-course test checks `level` for that before loading it.
struct Shipped {
    nlohmann::json level, pools;
};

// The assets are found by cutting the fixtures path at its last "/tests/fixtures", so
// "/src/tests/fixtures" gives "/src". A path without that part would make rfind return npos and
// resize throw.
Shipped Read(const char* scene) {
    std::string root = VARROLIN_TEST_FIXTURES;
    root.resize(root.rfind("/tests/fixtures"));
    std::ifstream in(root + "/assets/Scene/" + scene);
    nlohmann::json json = nlohmann::json::parse(in);
    Shipped s;
    for (const auto& o : json["objects"]) {
        if (o.value("name", "") == "LevelConfigManager") s.level = o["components"]["LevelConfigManager"]["Config"];
        if (o.value("name", "") == "PoolManager") s.pools = o["components"]["PoolManager"]["Config"];
    }
    return s;
}

LevelConfig Load(const nlohmann::json& j) {
    LevelConfig c;
    c.Load(Engine::Fields(j, "test", ""));
    return c;
}

TEST(LevelConfig, ShippedCourseKeepsEveryLimitAndUsesEveryHazard) {
    for (const char* scene : {"RunScene.json", "TutorialScene.json"}) {
        Shipped s = Read(scene);
        // The pools the scenes take once every course component is registered.
        {
            // This list replaces the pools Read took from the scene, so the check below measures
            // the course against it and not against the scene's own pools.
            std::string root = VARROLIN_TEST_FIXTURES;
            root.resize(root.rfind("/tests/fixtures"));
            std::ifstream in(root + "/tools/course/pools.json");
            s.pools = nlohmann::json::parse(in);
        }
        ASSERT_FALSE(s.level.is_null()) << scene;
        LevelConfig config = Load(s.level);
        PoolConfig pools;
        pools.Load(Engine::Fields(s.pools, scene, "PoolManager"));
        // Id and type must match in the same entry: a pool with the right id under another type
        // does not count.
        auto held = [&](ObjectType type, const std::string& id) {
            for (const auto& p : pools.AllPrefabPoolParameters)
                if (p.BelongType == type && p.Id == id) return true;
            // decoration variants are picked at Init from these two names
            return type == ObjectType::Decorate && (id == "tree" || id == "grass");
        };
        EXPECT_EQ(config.Check(held), "") << scene;

        // Only obstacle mixes feed this set, and it starts empty for each scene, so the run and
        // the tutorial must each use every kind listed below.
        std::set<std::string> kinds;
        int obstacleMixes = 0;
        for (const auto& mix : config.MixGroupsParametesList) {
            if (mix.LayerType != LevelLayerType::MixObstacle) continue;
            ++obstacleMixes;
            for (const auto& list : mix.GroupsList)
                for (const auto& g : list.Groups) kinds.insert(g.ContainObjects.begin(), g.ContainObjects.end());
        }
        EXPECT_GE(obstacleMixes, 60);
        for (const char* k :
             {"rockS", "rockM", "rockL",   "rockX",       "skeletons",  "waterHole",    "chomper",
              "shark", "magma", "meteor",  "mammoth",     "volcano",    "crab",         "bull",
              "coin",  "meat",  "itemBox", "specialItem", "cageFinded", "cageUnfinded", "easterEggTree"})
            EXPECT_TRUE(kinds.contains(k)) << k;
        // Four ranks of difficulty, the last one never ending; the tutorial puts its gentle opening first.
        const auto& obstacle = config.LayerCfgsList.back();
        EXPECT_EQ(obstacle.Type, LevelLayerType::MixObstacle);
        if (std::string(scene) == "RunScene.json")
            EXPECT_EQ(obstacle.GlobalCfgElements.size(), 4u);
        else
            EXPECT_GT(obstacle.GlobalCfgElements.size(), 4u) << scene;
    }
}

TEST(LevelConfig, BrokenConfigurationIsRefusedNamingTheEntry) {
    const nlohmann::json shipped = Read("RunScene.json").level;
    // `edit` is a plain function pointer, so the lambdas below cannot capture anything. `names` is
    // a fragment the fault must contain, not its whole text.
    struct Case {
        const char* what;
        void (*edit)(nlohmann::json&);
        const char* names;
    };
    // The edits address entries by position: with 11 layer types, LayerCfgsList[10] is the last,
    // the obstacle layer. Reordering the shipped lists can therefore break a case although no rule
    // has changed.
    const Case cases[] = {
        {"mix 0 missing",
         [](nlohmann::json& j) {
             auto& l = j["MixGroupsParametesList"];
             for (auto it = l.begin(); it != l.end(); ++it)
                 if ((*it)["Id"] == "0") {
                     // Erasing invalidates the iterator, so the loop has to stop here.
                     l.erase(it);
                     break;
                 }
         },
         "the mix \"0\" is missing"},
        {"duplicate random group",
         [](nlohmann::json& j) { j["MixGroupsRadomGroupList"].push_back(j["MixGroupsRadomGroupList"][0]); },
         "MixGroupsRadomGroupList["},
        {"a layer dropped", [](nlohmann::json& j) { j["LayerCfgsList"].erase(0); }, "11 layer types"},
        {"cycle too long", [](nlohmann::json& j) { j["LayerCfgsList"][10]["GlobalCfgElements"][0]["OneTurnNo"] = 21; },
         "LayerCfgsList[10] (MixObstacle).GlobalCfgElements[0]: OneTurnNo 21"},
        {"last stage ends", [](nlohmann::json& j) { j["LayerCfgsList"][10]["GlobalCfgElements"].back()["EndNo"] = 50; },
         "the last stage must never end"},
        {"unknown mix",
         [](nlohmann::json& j) { j["MixGroupsRadomGroupList"][0]["RamGroupKeyList"].push_back("nowhere"); },
         "no mix \"nowhere\""},
        {"offset missing",
         [](nlohmann::json& j) {
             j["MixGroupsParametesList"][0]["GroupsList"][0]["Groups"][0]["ContainObjectPositions"].erase(0);
         },
         "exactly one offset per object"},
        {"list of another type",
         [](nlohmann::json& j) {
             auto& list = j["MixGroupsParametesList"][1]["GroupsList"][1];
             // The list and its groups change type together, so the fault cannot come from a group
             // that differs from its own list. The keys differ by one letter, and a misspelt one
             // would be added by operator[] without an error.
             list["ObjectType"] = "Obstacle";
             for (auto& g : list["Groups"]) g["ObjectsType"] = "Obstacle";
         },
         "is not of type"},
        {"no group open at rank 0",
         [](nlohmann::json& j) {
             // Searching back from position 0 makes this a prefix test. The groups whose id starts
             // with "g0" now need rank 3, which leaves element "e0" nothing to draw at rank 0.
             for (auto& g : j["MixGroupsRadomGroupList"])
                 if (g["Id"].get<std::string>().rfind("g0", 0) == 0) g["MinOrder"] = 3;
         },
         "element \"e0\": no random group can be drawn on an island of rank 0"},
    };
    for (const Case& c : cases) {
        // A fresh copy per case keeps one edit from showing up in the next case's fault.
        nlohmann::json j = shipped;
        c.edit(j);
        // Check runs without the pool lookup here. A configuration that passes gives an empty
        // text, which contains no fragment, so a rule that stops being enforced fails its case.
        const std::string fault = Load(j).Check();
        EXPECT_NE(fault.find(c.names), std::string::npos) << c.what << ": " << fault;
    }
}

}  // namespace
}  // namespace CustomGame
