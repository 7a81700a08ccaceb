// The tutorial's course: gentle up to its wild dinosaur, which the level manager brings with the sixth
// normal mix, and the run's easiest rank after it.
#include <gtest/gtest.h>

#include "SourceTree.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

nlohmann::json TutorialCourse() {
    std::ifstream in(CustomGame::Testing::ShippedAssetsRoot() + "/Scene/TutorialScene.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    for (const auto& o : scene["objects"])
        if (o.value("name", "") == "LevelConfigManager") return o["components"]["LevelConfigManager"]["Config"];
    return {};
}

std::map<std::string, nlohmann::json> ById(const nlohmann::json& list) {
    std::map<std::string, nlohmann::json> out;
    for (const auto& e : list) out[e["Id"].get<std::string>()] = e;
    return out;
}

TEST(TutorialCourse, IsGentleUpToTheWildDinosaurAndThenTheRunsEasiestRank) {
    const nlohmann::json course = TutorialCourse();
    ASSERT_FALSE(course.is_null());
    const auto mixes = ById(course["MixGroupsParametesList"]);
    const auto groups = ById(course["MixGroupsRadomGroupList"]);
    const auto elements = ById(course["LevelLayerElementConfigList"]);
    const auto elementGroups = ById(course["LevelLayerElementGroupConfigList"]);
    nlohmann::json stages;
    for (const auto& layer : course["LayerCfgsList"])
        if (layer["Type"] == "MixObstacle") stages = layer["GlobalCfgElements"];
    ASSERT_GE(stages.size(), 2u);

    const std::set<std::string> gentle{"rockS", "rockM", "skeletons"};
    // The tutorial's save group falls at normal mix 6: every stage that can be placed before it, and the
    // one after, must be gentle.
    constexpr int kCatchMix = 6;
    int lastEnd = 0, hazardsBeforeFirstRocks = 0;
    bool catchCovered = false;
    for (std::size_t i = 0; i + 1 < stages.size(); ++i) {
        const int end = stages[i]["EndNo"];
        EXPECT_GT(end, lastEnd) << "stage " << i;
        lastEnd = end;
        catchCovered = catchCovered || end >= kCatchMix;
        for (const auto& elementId : elementGroups.at(stages[i]["ElementGroupConfigKey"])["ElementConfigList"])
            for (const auto& groupId : elements.at(elementId)["MixGroupsRadomGroupList"])
                for (const auto& mixId : groups.at(groupId)["RamGroupKeyList"]) {
                    int hazards = 0;
                    for (const auto& list : mixes.at(mixId)["GroupsList"])
                        for (const auto& g : list["Groups"])
                            for (const auto& object : g["ContainObjects"]) {
                                const std::string kind = object;
                                EXPECT_NE(kind, "itemBox") << mixId;  // no UFO in the middle of the lesson
                                if (list["ListName"] != "Hazards") continue;
                                EXPECT_TRUE(gentle.contains(kind)) << mixId << " " << kind;
                                ++hazards;
                            }
                    EXPECT_LE(hazards, 3) << mixId;
                    if (i == 0) hazardsBeforeFirstRocks += hazards;
                }
    }
    EXPECT_TRUE(catchCovered);
    EXPECT_EQ(hazardsBeforeFirstRocks, 0);  // the first mixes only teach steering along the coins
    EXPECT_EQ(stages.back()["ElementGroupConfigKey"], "obstacle0");
    EXPECT_LE(stages.back()["EndNo"].get<int>(), 0);
}

}  // namespace
