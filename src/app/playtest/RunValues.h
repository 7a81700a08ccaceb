#pragma once
/// The run's playtest values: `run.state` (the RunGameStateType member of the run's phase), `run.theme` (the
/// ThemeType member of the current island), `run.rate` (the game-speed rate) and `queue.length` (the
/// dinosaurs in the queue).
namespace CustomGame::Playtest {

class ValueRegistry;

void AddRunValues(ValueRegistry& registry);

}  // namespace CustomGame::Playtest
