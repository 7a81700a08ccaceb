#pragma once
/// Small steps that the run's and the tutorial's controllers take alike. Each one does nothing where the
/// part it reaches is not up (a test that builds only some of the run, or a scene on its way out).
#include "data/types/UiLayerType.h"

namespace CustomGame {

class DataManager;
class RunGameState;
class RunStateManager;

namespace RunSteps {

RunStateManager& Run();
RunGameState& Game();
DataManager* Store();
void SaveAll();
void ResetRunRecords();
void MusicBackground();
void MusicForeground();
void Show(UiLayerType layer);
void Hide(UiLayerType layer);
/// A touch that began on a screen must not steer once play goes on.
void RearmSteering();

}  // namespace RunSteps
}  // namespace CustomGame
