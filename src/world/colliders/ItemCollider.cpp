#include "world/colliders/ItemCollider.h"

#include "data/DataManager.h"
#include "data/record/RecordData.h"
#include "data/types/BuffType.h"
#include "data/types/RecordDataType.h"
#include "engine/scene/Transform.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/util/Util.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {
// Longer than a short string: made once, not at every contact.
const std::string kSpecialBoxEffect = "specialBoxEffect";

}  // namespace

void ItemCollider::Collider(Engine::Collider&) {
    if (static_cast<int>(Type) > 3) return;  // NoItem: an empty box
    RunStateManager* run = RunStateManager::Live();
    if (run) run->Item->UseItem(Type);
    const Engine::Vector3 at = transform().position();
    switch (Type) {
        case ItemType::Ufo:
            // Once the queue has died out the head may still touch a box while the relive is offered; an
            // island change then would carry off the dinosaur to be revived.
            if (run && run->Game->GameOver) return;
            NotificationUtil::BuffAdd(BuffType::GlobalGodBuff);
            if (run) run->Theme->UpdateTheme();
            NotificationUtil::NoArgsMessage(MessageType::StartChangeTheme);
            return;
        case ItemType::BigBox:
            NotificationUtil::EffectAdd(kSpecialBoxEffect, 5, at, Engine::Quaternion(1, 0, 0, 0));
            if (run) {
                run->Item->HasUseBigBox = true;
                run->Item->FinishUseItem(ItemType::BigBox);
            }
            break;
        case ItemType::GoldBox:
            NotificationUtil::EffectAdd("goldBoxEffect", 5, at, Engine::Quaternion(1, 0, 0, 0));
            if (DataManager::HasInstance())
                if (RecordData* records = DataManager::Instance().RecordData())
                    records->AddValue(RecordDataType::GlobalCoinNum, 20);
            if (run) run->Item->FinishUseItem(ItemType::GoldBox);
            break;
        default:
            break;
    }
    Util::TempHideObj(transform());
}

}  // namespace CustomGame
