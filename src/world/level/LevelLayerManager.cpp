/*
 * Shows and recycles the mixes of one layer. StartShow places the opening mixes; later
 * CanShowNextMixGroup tells when the next one is due, and ShowNextGroup either moves the oldest
 * mix to the far end at once or, in the obstacle layer, advances the recycle by one step. The mix
 * to place has been drawn beforehand by m_state, which draws the following one after each
 * placement.
 */
#include "world/level/LevelLayerManager.h"

#include "run/states/RunStateManager.h"

namespace CustomGame {

LevelLayerManager::LevelLayerManager(const LevelLayerGlobalConfig& gConfig, LevelConfigManager& configs)
    : m_state(gConfig, configs) {}

bool LevelLayerManager::CanShowNextMixGroup(float distance) const {
    // A recycle under way is continued wherever the runner is, until its last step sets the state
    // back to 0.
    if (m_mixObstacleState != 0) return true;
    // With the oldest centre at x 100 and an offset of 30, the answer is true from just past 130.
    return !m_curShowGroups.empty() &&
           m_curShowGroups.front()->CenterPosition.x + m_state.Config.ShowNextOffset < distance;
}

void LevelLayerManager::StartShow() {
    m_state.Init();
    // Lets the obstacle layer place whole mixes during the opening instead of going through its
    // steps.
    m_isFirstInit = true;
    for (int i = 0; i < m_state.Config.ShowGroupsNum; ++i) ShowNextGroup();
    m_isFirstInit = false;
}

void LevelLayerManager::Reset() {
    m_curShowGroups.clear();
    m_isFirstInit = false;
    m_mixObstacleState = 0;
}

void LevelLayerManager::ShowNextGroup() {
    if (m_state.Config.Type == LevelLayerType::MixObstacle && !m_isFirstInit) {
        ShowNextObstacleStep();
        return;
    }
    MixGroupsParameters* next = m_state.CurMixGroupParameters;
    if (!next) return;  // refused configurations never get here
    const Engine::Vector3 center = m_curShowGroups.empty()
                                       ? m_state.Config.GroupsStartPosition
                                       : m_curShowGroups.back()->CenterPosition + m_state.Config.GroupsDistanceVec;
    std::unique_ptr<MixGroupsObjectManager> mix;
    if (int(m_curShowGroups.size()) < m_state.Config.ShowGroupsNum) {
        mix = std::make_unique<MixGroupsObjectManager>(*next, center);
    } else {
        mix = std::move(m_curShowGroups.front());
        m_curShowGroups.pop_front();
        mix->Update(*next, center);
    }
    mix->ShowAll();
    m_curShowGroups.push_back(std::move(mix));
    m_state.UpdateToNextLayerElement();
}

void LevelLayerManager::ShowNextObstacleStep() {
    if (m_curShowGroups.empty()) return;
    MixGroupsObjectManager& oldest = *m_curShowGroups.front();
    switch (m_mixObstacleState) {
        case 0:
            oldest.HideHalf(true);
            m_mixObstacleState = 1;
            break;
        case 1:
            oldest.HideHalf(false);
            m_mixObstacleState = 2;
            break;
        case 2:
            // The oldest mix is still at the front here, so back() is the farthest one and gives
            // the new centre.
            if (m_state.CurMixGroupParameters)
                oldest.Update(*m_state.CurMixGroupParameters,
                              m_curShowGroups.back()->CenterPosition + m_state.Config.GroupsDistanceVec);
            oldest.ShowHalf(true);
            m_mixObstacleState = 3;
            break;
        case 3:
            oldest.ShowHalf(false);
            m_mixObstacleState = 4;
            break;
        default: {
            auto mix = std::move(m_curShowGroups.front());
            m_curShowGroups.pop_front();
            m_curShowGroups.push_back(std::move(mix));
            // Comes before the draw, because the draw reads the run's current level type.
            if (RunStateManager* run = RunStateManager::Live()) run->Level->AddNewGroup();
            m_state.UpdateToNextLayerElement();
            m_mixObstacleState = 0;
            break;
        }
    }
}

}  // namespace CustomGame
