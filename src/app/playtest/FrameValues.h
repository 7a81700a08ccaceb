#pragma once
/// The frame's playtest values: `scene` (the SceneType member of the current scene) and `posted.NAME` (how
/// often the MessageType NAME was posted since launch).
namespace CustomGame::Playtest {

class ValueRegistry;

void AddFrameValues(ValueRegistry& registry);

}  // namespace CustomGame::Playtest
