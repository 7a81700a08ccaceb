#pragma once
/// The monkey buff's troop: a scene object whose children each hold one monkey as their child 0. It shows
/// all monkeys but one when the buff starts, lands them on an animation event, sends them off at the buff's
/// recovery and hides them at the end. Each monkey's body splashes when it runs through a water hole.
#include <vector>

#include "frame/observers/ComponentObserver.h"

namespace Engine {
class Animator;
class Collider;
class GameObject;
class Transform;
}  // namespace Engine

namespace CustomGame {

class RecyclableEventArgs;

class MonkeyBuffAnimatorController : public ComponentObserver {
public:
    void Start() override;
    /// "MonkeyLand".
    bool OnMessage(std::string_view method, std::string_view argument) override;

    /// Mode 1: monkey r only; mode 2: every monkey but r; any other: all (r random in 0..2).
    void ShowMonkeys(int mode);
    void HideMonkeys();

    const std::vector<Engine::GameObject*>& Monkeys() const { return m_monkeyArray; }

private:
    void MonkeyBuffStartAnimatorStart(void* sender, RecyclableEventArgs* args);
    void MonkeyBuffEndAnimatorStart(void* sender, RecyclableEventArgs* args);
    void MonkeyBuffEndAnimatorFinish(void* sender, RecyclableEventArgs* args);
    void SetMonkeysState(int state);

    Engine::Transform* m_transform = nullptr;
    Engine::Animator* m_animator = nullptr;
    std::vector<Engine::GameObject*> m_monkeyArray;
    std::vector<Engine::Animator*> m_animatorArray;
};

class MonkeyBuffBodyCollider : public Engine::Component {
public:
    void Start() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void Touch(const Engine::Collider& other);

    Engine::Transform* m_transform = nullptr;
};

}  // namespace CustomGame
