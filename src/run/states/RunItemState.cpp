/*
 * Tracks the boxes by two flags per kind, shown and in use, and picks the next kind. ShowItem and
 * UseItem set the flags, HideItem and FinishUseItem clear them, and NextShowItemType draws only
 * when all are clear.
 */
#include "run/states/RunItemState.h"

#include "data/DataManager.h"
#include "data/config/DataBalance.h"
#include "data/record/RecordData.h"
#include "services/ads/AdManager.h"

namespace CustomGame {

void RunItemState::Init() {
    m_itemShowState.fill(false);
    m_itemUseState.fill(false);
    m_lastUseUfoDistance = 0;
    HasShowBigBox = false;
    HasUseBigBox = false;
}

void RunItemState::ShowItem(ItemType type) {
    m_itemShowState[Index(type)] = true;
    if (type == ItemType::BigBox) HasShowBigBox = true;
}

void RunItemState::UseItem(ItemType type) {
    m_itemUseState[Index(type)] = true;
    if (type == ItemType::Ufo)
        m_lastUseUfoDistance = DataManager::Instance().RecordData()->GetIntValue(RecordDataType::CurDistance);
}

ItemType RunItemState::NextShowItemType() const {
    for (std::size_t i = 0; i < m_itemShowState.size(); ++i)
        if (m_itemShowState[i] || m_itemUseState[i]) return ItemType::NoItem;
    const int distance = DataManager::Instance().RecordData()->GetIntValue(RecordDataType::CurDistance);
    const ItemType drawn = DataBalance::Instance().GetRandomItemType(distance, m_lastUseUfoDistance);
    // Only a big box has further conditions; when they are not met it becomes a gold box, so the
    // draw still yields a box.
    if (drawn != ItemType::BigBox) return drawn;
    return !HasUseBigBox && AdManager::HasCacheAd(AdPoint::SpecialBox) ? ItemType::BigBox : ItemType::GoldBox;
}

}  // namespace CustomGame
