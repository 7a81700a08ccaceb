#pragma once
/// One placed mix of a course layer: a group per group list, mirror factors shared by the whole placement,
/// item groups left out half of the time after the tutorial. Made once, then refilled by Update.
#include <memory>
#include <vector>

#include "world/level/GroupObjectManager.h"

namespace CustomGame {

class MixGroupsObjectManager {
public:
    MixGroupsObjectManager(MixGroupsParameters& parameter, Engine::Vector3 centerPosition);
    /// Takes the current objects off and prepares the next placement; the slot count stays.
    void Update(MixGroupsParameters& parameter, Engine::Vector3 centerPosition);

    void ShowAll();
    void HideAll();
    void ShowHalf(bool isFront);
    void HideHalf(bool isFront);

    Engine::Vector3 CenterPosition{};
    const MixGroupsParameters& Parameter() const { return *m_parameter; }
    GroupObjectManager* Slot(std::size_t i) const {
        return i < m_slotUsed.size() && m_slotUsed[i] ? m_groups[i].get() : nullptr;
    }
    std::size_t SlotCount() const { return m_groups.size(); }
    Engine::Vector3 Flip() const { return {float(m_xRandom), float(m_yRandom), float(m_zRandom)}; }

private:
    void InitFlipState();
    /// Whether the chosen group sits this placement out.
    bool DropsItem(const GroupParameters& group) const;
    void Fill();

    MixGroupsParameters* m_parameter;
    std::vector<std::unique_ptr<GroupObjectManager>> m_groups;  ///< m_groupObjectManagerList
    std::vector<bool> m_slotUsed;  ///< a dropped item group keeps its manager for a later placement
    int m_xRandom = 1, m_yRandom = 1, m_zRandom = 1;
};

}  // namespace CustomGame
