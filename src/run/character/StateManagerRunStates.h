#pragma once
/// Connects the queue to the run's state holders kept by StateManager, once they are part of the build.
namespace CustomGame {

/// Installs the holders' answers as the current run states unless some are installed already; with false,
/// removes them again if they are the current ones.
void InstallStateManagerRunStates(bool install);

}  // namespace CustomGame
