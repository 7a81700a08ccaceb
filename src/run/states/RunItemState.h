#pragma once
/// The pick-up boxes of the run: which kind stands on the course, which is in use, and where the last UFO
/// was taken. At most one box at a time.
#include <array>

#include "data/types/ItemType.h"
#include "run/states/RunState.h"

namespace CustomGame {

class RunItemState : public RunState {
public:
    RunItemState() { RunItemState::Init(); }
    void Init() override;
    void Reset() override { Init(); }

    void ShowItem(ItemType type);
    void HideItem(ItemType type) { m_itemShowState[Index(type)] = false; }
    /// For the UFO also remembers the run distance.
    void UseItem(ItemType type);
    void FinishUseItem(ItemType type) { m_itemUseState[Index(type)] = false; }
    /// NoItem while a box is shown or in use; otherwise the balance's draw, a big box only while the big box
    /// was not used in this run and a special-box advert is ready.
    ItemType NextShowItemType() const;

    bool IsShow(ItemType type) const { return m_itemShowState[Index(type)]; }
    bool IsUse(ItemType type) const { return m_itemUseState[Index(type)]; }
    int LastUseUfoDistance() const { return m_lastUseUfoDistance; }

    ItemType SingleItemType = ItemType::NoItem;  ///< not used
    bool HasShowBigBox = false;
    bool HasUseBigBox = false;

private:
    static std::size_t Index(ItemType type) { return static_cast<std::size_t>(type); }

    std::array<bool, 3> m_itemShowState{};
    std::array<bool, 3> m_itemUseState{};
    int m_lastUseUfoDistance = 0;
};

}  // namespace CustomGame
