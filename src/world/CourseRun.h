#pragma once
/// Where the course finds the run's moving parts: the head mover (the one the character manager owns) and
/// the run cameras (through the main manager's camera manager); the run's states it reads through
/// RunStateManager::Live. Each answer is null while that part does not exist (before the run has built it,
/// after it is destroyed).
namespace Engine {
class Transform;
}

namespace CustomGame {

namespace CourseRun {

/// The head mover's transform.
Engine::Transform* Head();
/// The run camera rig's anchor that carries the opening show's and the island change's UFO.
Engine::Transform* ReferUfo();
/// The 2D screens' camera, where the run's sounds are placed.
Engine::Transform* UiCamera();

}  // namespace CourseRun
}  // namespace CustomGame
