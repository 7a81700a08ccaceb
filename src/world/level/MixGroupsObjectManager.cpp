/*
 * Turns one mix configuration into placed groups around a centre. The constructor and Update both
 * draw the mirror factors first and then fill the slots, since every group receives the same three
 * factors. The show and hide calls then touch only the slots marked as used by the last fill.
 */
#include "world/level/MixGroupsObjectManager.h"

#include "data/DataManager.h"
#include "engine/core/Random.h"

namespace CustomGame {
namespace {

// A component of 0 or less gives 1 without drawing a random number; a positive one gives -1 or 1.
int Factor(float allowed) {
    return allowed > 0 && Engine::Random::Inclusive(0, 1) == 1 ? -1 : 1;
}

}  // namespace

MixGroupsObjectManager::MixGroupsObjectManager(MixGroupsParameters& parameter, Engine::Vector3 centerPosition)
    : m_parameter(&parameter), m_groups(parameter.GroupsList.size()), m_slotUsed(parameter.GroupsList.size(), false) {
    CenterPosition = centerPosition;
    InitFlipState();
    Fill();
}

void MixGroupsObjectManager::Update(MixGroupsParameters& parameter, Engine::Vector3 centerPosition) {
    // Must come before Fill, which rewrites the used flags that HideAll goes by; objects of a slot
    // dropped in the new placement would otherwise stay out.
    HideAll();
    m_parameter = &parameter;
    CenterPosition = centerPosition;
    InitFlipState();
    Fill();
}

void MixGroupsObjectManager::InitFlipState() {
    m_xRandom = Factor(m_parameter->FlipState.x);
    m_yRandom = Factor(m_parameter->FlipState.y);
    m_zRandom = Factor(m_parameter->FlipState.z);
}

bool MixGroupsObjectManager::DropsItem(const GroupParameters& group) const {
    // The coin is tossed last, so groups that fail an earlier test use up no random number.
    return group.ObjectsType == ObjectType::Item && !m_parameter->IsEasterEggMixGroups &&
           DataManager::TutorialFinished() && Engine::Random::Inclusive(0, 1) == 1;
}

void MixGroupsObjectManager::Fill() {
    const std::size_t lists = m_parameter->GroupsList.size();
    for (std::size_t i = 0; i < m_groups.size(); ++i) {
        m_slotUsed[i] = false;
        if (i >= lists) continue;  // refused at load; a shorter mix leaves the rest empty
        GroupParameters& group = m_parameter->ShowGroupInOrder(int(i));
        if (DropsItem(group)) continue;
        // A slot that was dropped so far has no manager yet, so it is made at first use and
        // refilled afterwards.
        if (m_groups[i])
            m_groups[i]->UpdateGroup(group, CenterPosition, m_xRandom, m_yRandom, m_zRandom);
        else
            m_groups[i] = std::make_unique<GroupObjectManager>(group, CenterPosition, m_xRandom, m_yRandom, m_zRandom);
        m_slotUsed[i] = true;
    }
}

void MixGroupsObjectManager::ShowAll() {
    for (std::size_t i = 0; i < m_groups.size(); ++i)
        if (m_slotUsed[i]) m_groups[i]->ShowObjects();
}

void MixGroupsObjectManager::HideAll() {
    for (std::size_t i = 0; i < m_groups.size(); ++i)
        if (m_slotUsed[i]) m_groups[i]->RemoveObjects();
}

void MixGroupsObjectManager::ShowHalf(bool isFront) {
    for (std::size_t i = 0; i < m_groups.size(); ++i)
        if (m_slotUsed[i]) m_groups[i]->ShowHalf(isFront);
}

void MixGroupsObjectManager::HideHalf(bool isFront) {
    for (std::size_t i = 0; i < m_groups.size(); ++i)
        if (m_slotUsed[i]) m_groups[i]->RemoveHalf(isFront);
}

}  // namespace CustomGame
