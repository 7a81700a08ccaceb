#pragma once
/// One course layer: keeps its mixes on show one behind the other and recycles the oldest once the runner
/// has passed it. The obstacle layer spreads a recycle over five calls, one half at a time.
#include <deque>
#include <memory>

#include "frame/observers/NormalObserver.h"
#include "world/level/LevelLayerState.h"
#include "world/level/MixGroupsObjectManager.h"

namespace CustomGame {

class LevelLayerManager : public NormalObserver {
public:
    LevelLayerManager(const LevelLayerGlobalConfig& gConfig, LevelConfigManager& configs);

    void StartShow();
    void ShowNextGroup();
    bool CanShowNextMixGroup(float distance) const;
    void Reset();

    const LevelLayerState& State() const { return m_state; }
    const std::deque<std::unique_ptr<MixGroupsObjectManager>>& ShowGroups() const { return m_curShowGroups; }
    int MixObstacleState() const { return m_mixObstacleState; }

private:
    void ShowNextObstacleStep();

    LevelLayerState m_state;
    std::deque<std::unique_ptr<MixGroupsObjectManager>> m_curShowGroups;  ///< oldest first
    bool m_isFirstInit = false;
    int m_mixObstacleState = 0;  ///< 0-4: the step of a running obstacle recycle
};

}  // namespace CustomGame
