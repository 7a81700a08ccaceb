#pragma once
/// A picture that can fly along a parabola from (-4, 3) down to (1, -1), a sixth of the way per
/// LoaddingNext, at 0.1 units a frame. Nothing drives it, so it rests at its start.
#include "engine/core/Math.h"
#include "frame/observers/ComponentObserver.h"

namespace CustomGame {

class RecyclableEventArgs;

class LoaddingUfo : public ComponentObserver {
public:
    void Awake() override;
    void Update() override;
    /// Lets the picture advance one sixth of the way.
    void LoaddingNext(void* sender, RecyclableEventArgs* args);

private:
    Engine::Vector3 m_startPosition{0, 0, 0};
    Engine::Vector3 m_targetPosition{0, 0, 0};
    /// How far along x the picture may move.
    float m_curTargetPosotionX = 0;
};

}  // namespace CustomGame
