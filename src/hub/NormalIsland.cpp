/*
 * Mirrors one theme's saved progress onto the animators of its island. The constructor finds the
 * animators and puts them straight into the current state; Update then compares the data with the
 * last values shown and sends the differences. A remembered value moves on only when its animator
 * accepted it, so a refused change is tried again next frame. Dinosaur slots are filled
 * separately, one InitCharacter call each.
 */
#include "hub/NormalIsland.h"

#include "data/ThemeData.h"
#include "data/consts/GlobalIntConst.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "frame/util/Util.h"
#include "hub/EduCharacterContainer.h"
#include "hub/HubData.h"

namespace CustomGame {
namespace {

constexpr std::size_t kMachineChild = 2;

}  // namespace

NormalIsland::NormalIsland(IslandConfig config) : m_config(config) {
    if (Engine::GameObject* island = m_config.IslandObject) {
        m_islandTransform = &island->transform();
        m_unlockAnimator = island->GetComponent<Engine::Animator>();
        // The count is checked before the third child is fetched; an island with fewer children
        // simply has no machine animator.
        if (island->childCount() > kMachineChild)
            m_vendingLevelChangeAnimator = island->child(kMachineChild)->GetComponent<Engine::Animator>();
        if (Engine::GameObject* coin = island->Find("Coin"))
            m_collectCoinAnimator = coin->GetComponent<Engine::Animator>();
    }
    const ThemeData& themes = Hub::Themes();
    m_islandUnlock = themes.CheckUnlockCondition(m_config.ThemeType, true);
    m_islandLevel = themes.GetCurLevel(m_config.ThemeType);
    // An island already open starts at 2 and a closed one at 0; the value 1 is kept for a change
    // seen while the hub runs.
    if (m_unlockAnimator) Util::AnimatorSetInteger(*m_unlockAnimator, GlobalIntConst::State, m_islandUnlock ? 2 : 0);
    // The machine opens at the level it has: "state" L * 10 is the machine's jump to level L, and level 1's
    // is the plain opening value 10. Opening every machine at 10 would show a level-3 machine as level 1
    // until its next purchase.
    // A machine that did not take its opening value (not initialised yet) is sent its level by the next
    // updates, as a jump.
    const int shown = m_islandLevel > 1 ? m_islandLevel : 1;
    if (!m_vendingLevelChangeAnimator ||
        !Util::AnimatorSetInteger(*m_vendingLevelChangeAnimator, GlobalIntConst::State, shown * kMachineJumpFactor))
        m_islandLevel = kLevelNotShown;
    // Sized once from the slots present now, with null entries until InitCharacter fills them, so
    // the slots must be in place before the island is constructed.
    m_characterContainerArray.resize(static_cast<std::size_t>(GetCharacterCount()));
}

// Defaulted here because the header only forward-declares EduCharacterContainer, and unique_ptr
// needs the complete type to delete it.
NormalIsland::~NormalIsland() = default;

int NormalIsland::GetCharacterCount() const {
    return m_config.CharacterParent ? static_cast<int>(m_config.CharacterParent->gameObject().childCount()) : 0;
}

// A second call for the same slot destroys the earlier container, so pointers obtained from
// Container do not survive it.
void NormalIsland::InitCharacter(int i) {
    if (i < 0 || i >= GetCharacterCount()) return;
    Engine::GameObject* slot = m_config.CharacterParent->gameObject().child(static_cast<std::size_t>(i));
    m_characterContainerArray[std::size_t(i)] = std::make_unique<EduCharacterContainer>(slot->transform());
}

EduCharacterContainer* NormalIsland::Container(int i) const {
    if (i < 0 || i >= static_cast<int>(m_characterContainerArray.size())) return nullptr;
    return m_characterContainerArray[std::size_t(i)].get();
}

void NormalIsland::Update() {
    for (auto& container : m_characterContainerArray)
        if (container) container->Update();
    const ThemeData& themes = Hub::Themes();
    const ThemeType type = m_config.ThemeType;
    if (m_collectCoinAnimator)
        Util::AnimatorSetInteger(*m_collectCoinAnimator, GlobalIntConst::State,
                                 themes.GetCurStore(type) > kHeapShowsAbove ? 1 : 0);

    const int level = themes.GetCurLevel(type);
    if (level < 2) {
        m_islandLevel = level;
    } else if (level != m_islandLevel) {
        // From level 2 to 3 the value is 3, a single step; from 1 to 3 it is 30, a jump. After
        // kLevelNotShown, level 2 gives a difference of 3 and so 20, never a step.
        const int value = level - m_islandLevel == 1 ? level : level * kMachineJumpFactor;
        if (m_vendingLevelChangeAnimator &&
            Util::AnimatorSetInteger(*m_vendingLevelChangeAnimator, GlobalIntConst::State, value))
            m_islandLevel = level;
    }

    const bool unlock = themes.CheckUnlockCondition(type, true);
    if (unlock != m_islandUnlock) {
        // Without an animator there is nothing to wait for, so the new state is taken over at
        // once.
        if (!m_unlockAnimator || Util::AnimatorSetInteger(*m_unlockAnimator, GlobalIntConst::State, 1))
            m_islandUnlock = unlock;
    }
}

Engine::Vector3 NormalIsland::GetPosition() const {
    return m_islandTransform ? m_islandTransform->position() : Engine::Vector3{0, 0, 0};
}

}  // namespace CustomGame
