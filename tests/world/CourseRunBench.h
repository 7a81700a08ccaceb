#pragma once
// What the course meets in a run, for the course's tests: the state holder's run states (shipped data, a
// fresh store) reset and in play, a head mover built from its shipped template, and, on request, the run
// camera rig's UFO carrier under a main manager that holds only the camera manager.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../run/RunTestWorld.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RegisterAssetsComponents.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/scene/GameObject.h"
#include "frame/managers/MainManager.h"
#include "frame/pools/PoolManager.h"
#include "run/RegisterRunQueueComponents.h"
#include "run/camera/CameraManager.h"
#include "run/character/CharacterConfig.h"
#include "run/queue/CharacterController.h"
#include "run/states/RunStateManager.h"
#include "world/RegisterWorldComponents.h"

namespace CustomGame::Testing {

struct CourseRunBench {
    CourseRunBench() {
        // The components stay registered: the game's own registration, made once, relies on them.
        auto& registry = Engine::ComponentRegistry::Global();
        if (!registry.Contains("Model")) Engine::RegisterAssetsComponents(registry);
        if (!registry.Contains("Animator")) Engine::RegisterAnimationComponents(registry);
        if (!registry.Contains("MeshRenderer")) Engine::RegisterRenderComponents(registry);
        if (!registry.Contains("Rigidbody")) Engine::RegisterPhysicsComponents(registry);
        if (!registry.Contains("RockAnimatorController")) RegisterWorldComponents(registry);
        if (!registry.Contains("CharacterCollider")) RegisterRunQueueComponents(registry);
        run.Run().Reset();
        run.Run().Game->Play();
        head = std::make_unique<CharacterController>(CharacterConfig::Global().ControllerParameters, 1.0f);
    }
    ~CourseRunBench() {
        MainManager::Factory = nullptr;
        head.reset();
    }
    /// Builds the camera rig's shape and a main manager whose camera manager finds it; returns the carrier.
    Engine::Transform& UfoCarrier() {
        Engine::World& world = run.w.world;
        auto child = [&](Engine::GameObject& parent, const char* name) -> Engine::GameObject& {
            return world.CreateObject(name, &parent);
        };
        Engine::GameObject& root = world.CreateObject("CameraController");
        Engine::GameObject& mainParent = child(child(root, "Shake"), "CameraParent");
        Engine::GameObject& holder = child(mainParent, "Holder");
        Engine::GameObject& main = child(child(holder, "Pivot"), "Main");
        for (int i = 0; i < 9; ++i) child(main, "Island").AddComponent<Engine::Camera>();
        Engine::GameObject& carrier = child(holder, "UfoAnchor");
        child(mainParent, "SpeedUpEffectLeft").AddComponent<Engine::ParticleSystem>().playOnAwake = false;
        child(mainParent, "SpeedUpEffectRight").AddComponent<Engine::ParticleSystem>().playOnAwake = false;
        child(mainParent, "UfoCarrier");
        child(mainParent, "Shadow");
        world.CreateObject("UICamera").SetTag("UICamera");
        MainManager::Factory = [](BaseManagerType type) -> std::unique_ptr<BaseManager> {
            if (type == BaseManagerType::Camera) return std::make_unique<CameraManager>(CameraConfig{});
            return nullptr;
        };
        if (!PoolManager::HasInstance()) world.CreateObject("Pools").AddComponent<PoolManager>();
        world.CreateObject("Main").AddComponent<MainManager>();
        for (int i = 0; i < 40 && !MainManager::Instance().NeedUpdate; ++i) run.w.Frame();
        return carrier.transform();
    }
    /// Where the head mover stands.
    void HeadAt(Engine::Vector3 at) { head->Transform->SetPosition(at); }

    RunWorld run;
    std::unique_ptr<CharacterController> head;
};

}  // namespace CustomGame::Testing
