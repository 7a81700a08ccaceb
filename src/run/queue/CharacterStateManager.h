#pragma once
/// The animated layers of the head mover's template that stretch, lift and scale the queue's slots during
/// the join, size-buff and clone animations, and the starters of those animations. Child i of each layer
/// belongs to queue slot i.
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace CustomGame {

class CharacterStateManager {
public:
    /// `root` is the head mover's template root: child 2 run-state layer, 3 size-buff layer, 4 add-coin,
    /// 5 clone layer, 6 rock.
    explicit CharacterStateManager(Engine::Transform& root);

    /// Takes the layers' children's local positions afresh.
    void Update();
    /// How far the animations push slot i back from slot 0 along the path.
    float GetOffset(int i) const;
    /// The slot's animated height.
    float GetPositionY(int i) const;
    /// The product of the slot's local scales in the three layers.
    Engine::Vector3 GetScale(int i) const;

    void CharacterStartAddAnimator();
    void CharacterStartBigAnimator();
    void CharacterStartSmallAnimator();
    void CharacterStartEndBigAnimator();
    void CharacterStartEndSmallAnimator();
    void CharacterStartAddCoinAnimator();
    void CharacterEndAddCoinAnimator();
    void CharacterStartRockAnimator();
    void CharacterEndRockAnimator();
    void CharacterStartEndCloneAnimator();

    /// Slots the smallest layer can serve.
    int SlotCount() const;

private:
    std::vector<Engine::Transform*> m_characterRunStateArray;
    std::vector<Engine::Transform*> m_characterSizeBuffStateArray;
    std::vector<Engine::Transform*> m_characterCloneBuffStateArray;
    std::vector<Engine::Vector3> m_characterRunStatePositionArray;
    std::vector<Engine::Vector3> m_characterSizeBuffStatePositionArray;
    std::vector<Engine::Vector3> m_characterCloneBuffStatePositionArray;
    Engine::Animator* m_runStateAnimator = nullptr;
    Engine::Animator* m_sizeBuffStateAnimator = nullptr;
    Engine::Animator* m_addCoinBuffStateAnimator = nullptr;
    Engine::Animator* m_cloneBuffStateAnimator = nullptr;
    Engine::Animator* m_rockBuffStateAnimator = nullptr;
};

}  // namespace CustomGame
