/*
 * Looks up the head mover and the run cameras anew on each call and keeps no pointer, so an answer
 * follows the run as it is built and torn down.
 */
#include "world/CourseRun.h"

#include "frame/managers/MainManager.h"
#include "run/camera/CameraManager.h"
#include "run/queue/CharacterController.h"
#include "run/states/RunStateManager.h"

namespace CustomGame::CourseRun {
namespace {

template <typename T>
T* Manager(BaseManagerType type) {
    // HasInstance is asked first, so a lookup before the main manager exists gives null.
    return MainManager::HasInstance() ? MainManager::Instance().GetManager<T>(type) : nullptr;
}

}  // namespace

Engine::Transform* Head() {
    CharacterController* head = CharacterController::Live();
    return head ? head->Transform : nullptr;
}

Engine::Transform* ReferUfo() {
    auto* camera = Manager<CameraManager>(BaseManagerType::Camera);
    return camera ? camera->ReferUfo : nullptr;
}

Engine::Transform* UiCamera() {
    auto* camera = Manager<CameraManager>(BaseManagerType::Camera);
    return camera ? camera->Ui : nullptr;
}

}  // namespace CustomGame::CourseRun
