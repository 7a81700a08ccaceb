/*
 * Checks that the scene and the number of posted notifications can be read as text by name. The
 * registry is filled before any world exists, and each read looks up the state of that moment, so
 * later changes show.
 */
#include "app/playtest/FrameValues.h"

#include <gtest/gtest.h>

#include "app/playtest/ValueRegistry.h"
#include "data/types/SceneType.h"
#include "engine/scene/World.h"
#include "frame/messages/NotificationCenter.h"
#include "frame/state/StateManager.h"

namespace CustomGame::Playtest {
namespace {

TEST(FrameValues, SceneAndPostCountsReadByMemberName) {
    ValueRegistry registry;
    AddFrameValues(registry);
    Engine::World world;
    EXPECT_EQ(registry.Read("scene"), "AppLoaddingScene");  // before the state holders exist
    StateManager& state = world.CreateObject("State").AddComponent<StateManager>();
    state.CurSceneType = SceneType::RunScene;
    EXPECT_EQ(registry.Read("scene"), "RunScene");

    // The notification centre is one for the process and may already have counted posts, so only
    // the rise by one is checked.
    const auto before = std::stoull(*registry.Read("posted.GamePause"));
    NotificationCenter::GetInstance().PostNotification(MessageType::GamePause);
    EXPECT_EQ(registry.Read("posted.GamePause"), std::to_string(before + 1));
    EXPECT_EQ(registry.Read("posted.NoSuchMessage"), std::nullopt);
    EXPECT_EQ(registry.Read("posted.MessageCount"), std::nullopt);
}

}  // namespace
}  // namespace CustomGame::Playtest
