// The queue's part of the global configuration: the shipped values read cleanly and suit the course's
// figures; a value that breaks a limit of the queue is refused, naming it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../../data/DataTestWorld.h"
#include "engine/assets/Resources.h"
#include "run/character/CharacterConfig.h"

namespace CustomGame {
namespace {

// Switches the resource root just for the load and puts the old one back, so other tests keep
// theirs. The result is a copy that callers may alter.
nlohmann::json Shipped() {
    const std::string root = Testing::SourceRoot() + "/assets";
    const std::string old = Engine::Resources::Root();
    Engine::Resources::SetRoot(root);
    auto json = Engine::Resources::LoadJson(GameGlobalConfig::kResourcePath);
    Engine::Resources::SetRoot(old);
    return json->at("GlobalCharacterConfig");
}

// An accepted object gives an empty string, so a case that should be refused but is not fails when
// its name is searched for. Exceptions of other types pass through and fail the test.
std::string Refusal(const nlohmann::json& object) {
    try {
        CharacterConfig::Load(object, "DataConfig/Game Global Config");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(CharacterConfig, TheShippedValuesSuitTheCourse) {
    const CharacterConfig c = CharacterConfig::Load(Shipped(), "DataConfig/Game Global Config");
    EXPECT_EQ(c.QueueMaxSize, 24) << "the head mover's layers have 24 slots";
    // The weaker of two bounds. The queue's length of 24 * 7 = 168 units, at 58 / 60 of a unit a
    // frame, needs at least 174 entries.
    EXPECT_GE(c.StateCacheMaxNumber, c.QueueMaxSize);
    const auto& p = c.ControllerParameters;
    EXPECT_EQ(p.NormalXSpeed, 58.0f);
    EXPECT_NEAR(p.NormalXSpeed * p.SpeedUpMaxScale, 75.0f, 1.0f) << "the head runs 58 to 75 units a second";
    // The ring must cover the whole queue at full speed: 24 dinosaurs about 7 long, a frame at 60 a second.
    EXPECT_GT(c.StateCacheMaxNumber * p.NormalXSpeed / 60, c.QueueMaxSize * 7.0f);
    // Guards the indexing below as well: with a shorter list the fixed positions would read past
    // its end.
    ASSERT_EQ(c.BuffConfig.BuffList.size(), 10u);
    EXPECT_EQ(c.BuffConfig.BuffList[7].Type, BuffType::AddGoldBuff);
    EXPECT_EQ(c.BuffConfig.BuffList[8].StateControlType, BuffStateControlType::RockBuff);
    EXPECT_EQ(c.BuffConfig.BuffList[9].StateControlType, BuffStateControlType::InstantBuff);
}

TEST(CharacterConfig, ValuesThatBreakTheQueuesLimitsAreRefusedByName) {
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* named;
    };
    // Each row breaks one rule: a ring smaller than the queue, an empty queue, a type in the wrong
    // place, an unknown kind and a misspelt key.
    const Case cases[] = {
        {"/StateCacheMaxNumber", 10, "StateCacheMaxNumber"},
        {"/QueueMaxSize", 0, "QueueMaxSize"},
        {"/BuffConfig/BuffList/1/Type", "SmallBuff", "BuffList/1"},
        {"/BuffConfig/BuffList/2/StateControlType", "Sometimes", "StateControlType"},
        {"/ControllerParameters/NormalXSpee", 58, "NormalXSpee"},
    };
    for (const Case& c : cases) {
        // Loaded anew for each case, so that only one value is wrong at a time.
        nlohmann::json object = Shipped();
        // Writing through a pointer creates a key that does not exist, so the misspelt name is
        // added beside the real one and must be refused as unknown.
        object[nlohmann::json::json_pointer(c.pointer)] = c.value;
        const std::string refusal = Refusal(object);
        EXPECT_NE(refusal.find(c.named), std::string::npos) << c.pointer << ": " << refusal;
    }
    nlohmann::json lacking = Shipped();
    // Removes the last of the ten entries; the rest stay valid, so only the missing type can cause
    // the refusal.
    lacking["BuffConfig"]["BuffList"].erase(9);
    EXPECT_NE(Refusal(lacking).find("BuffList"), std::string::npos);
}

}  // namespace
}  // namespace CustomGame
