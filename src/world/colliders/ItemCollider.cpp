#include "world/colliders/ItemCollider.h"

#include "data/BuffType.h"
#include "data/DataManager.h"
#include "data/RecordDataType.h"
#include "data/record/RecordData.h"
#include "engine/scene/Transform.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/util/Util.h"
#include "world/CourseRunLinks.h"

namespace CustomGame {

void ItemCollider::Collider(Engine::Collider&) {
    if (static_cast<int>(Type) > 3) return;  // NoItem: an empty box
    CourseRunLinks::Call(CourseRunLinks::UseItem, Type);
    const Engine::Vector3 at = transform().position();
    switch (Type) {
        case ItemType::Ufo:
            // Once the queue has died out the head may still touch a box while the relive is offered; an
            // island change then would carry off the dinosaur to be revived.
            if (CourseRunLinks::IsGameOver()) return;
            NotificationUtil::BuffAdd(BuffType::GlobalGodBuff);
            CourseRunLinks::Call(CourseRunLinks::UpdateTheme);
            NotificationUtil::NoArgsMessage(MessageType::StartChangeTheme);
            return;
        case ItemType::BigBox:
            NotificationUtil::EffectAdd("specialBoxEffect", 5, at, Engine::Quaternion(1, 0, 0, 0));
            CourseRunLinks::Call(CourseRunLinks::UseBigBox);
            CourseRunLinks::Call(CourseRunLinks::FinishUseItem, ItemType::BigBox);
            break;
        case ItemType::GoldBox:
            NotificationUtil::EffectAdd("goldBoxEffect", 5, at, Engine::Quaternion(1, 0, 0, 0));
            if (DataManager::HasInstance())
                if (RecordData* records = DataManager::Instance().RecordData())
                    records->AddValue(RecordDataType::GlobalCoinNum, 20);
            CourseRunLinks::Call(CourseRunLinks::FinishUseItem, ItemType::GoldBox);
            break;
        default:
            break;
    }
    Util::TempHideObj(transform());
}

}  // namespace CustomGame
