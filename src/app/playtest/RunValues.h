#pragma once
/// The run's playtest values: `run.state` (the RunGameStateType member of the run's phase), `run.theme` (the
/// ThemeType member of the current island), `run.rate` (the game-speed rate) and `queue.length` (the
/// dinosaurs in the queue).
namespace CustomGame::Playtest {

class ValueRegistry;

void AddRunValues(ValueRegistry& registry);
/// The dinosaurs in the run's queue; 0 outside a run.
int QueueLength();

}  // namespace CustomGame::Playtest
