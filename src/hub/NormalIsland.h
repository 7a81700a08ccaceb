#pragma once
/// The view of one theme island in the hub: shows from the player's data whether the island is open, the
/// level of its coin machine, whether coins wait in its heap, and its dinosaur slots. Polls every frame and
/// touches the animators only when a value changes (the heap's value is written every frame).
#include <memory>
#include <vector>

#include "data/types/ThemeType.h"
#include "engine/core/Math.h"

namespace Engine {
class Animator;
class GameObject;
class Transform;
}  // namespace Engine

namespace CustomGame {

class EduCharacterContainer;

/// One entry of the hub's island list, set in the scene.
struct IslandConfig {
    CustomGame::ThemeType ThemeType = CustomGame::ThemeType::ThemeIce;
    /// The island's root: carries the unlock animator; child 2 carries the machine's level animator, the
    /// child "Coin" the heap's animator.
    Engine::GameObject* IslandObject = nullptr;
    /// Its children are the dinosaur slots, in order.
    Engine::Transform* CharacterParent = nullptr;
};

class NormalIsland {
public:
    /// Coins above this many make the heap show.
    static constexpr int kHeapShowsAbove = 10;
    /// The machine's "state" at construction, and the factor of a jump of other than one level.
    static constexpr int kMachineJumpFactor = 10;
    /// The machine level last shown while the machine has shown none.
    static constexpr int kLevelNotShown = -1;

    explicit NormalIsland(IslandConfig config);
    ~NormalIsland();

    int GetCharacterCount() const;
    /// Makes the container of slot i; an index outside the slots does nothing.
    void InitCharacter(int i);
    void Update();
    Engine::Vector3 GetPosition() const;

    const IslandConfig& Config() const { return m_config; }
    EduCharacterContainer* Container(int i) const;

private:
    IslandConfig m_config;
    Engine::Animator* m_unlockAnimator = nullptr;
    Engine::Animator* m_vendingLevelChangeAnimator = nullptr;
    Engine::Animator* m_collectCoinAnimator = nullptr;
    std::vector<std::unique_ptr<EduCharacterContainer>> m_characterContainerArray;
    bool m_islandUnlock = false;
    int m_islandLevel = 0;
    Engine::Transform* m_islandTransform = nullptr;
};

}  // namespace CustomGame
