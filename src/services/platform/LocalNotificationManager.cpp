/*
 * Turns a loss of focus into a scheduled reminder and a return into the withdrawal of them all.
 */
#include "services/platform/LocalNotificationManager.h"

#include "data/DataManager.h"
#include "data/localization/LocalizationManager.h"
#include "engine/platform/PhoneServices.h"
#include "frame/startup/TimeManager.h"
#include "hub/PartyData.h"

namespace CustomGame {

void LocalNotificationManager::Awake() {
    gameObject().DontDestroyOnLoad();
}

void LocalNotificationManager::OnApplicationFocus(bool focused) {
    Engine::PhoneServices* phone = Engine::PhoneServices::Current();
    if (!phone) return;
    if (focused) {
        phone->CancelAllNotifications();
        return;
    }
    // HasInstance comes first, so a loss of focus before the time manager exists ends here without
    // asking for it.
    if (!TimeManager::HasInstance() || !TimeManager::Instance().FirstInitFinish) return;
    const PartyData* party = DataManager::Instance().PartyData();
    if (!party) return;
    const std::string& text =
        LocalizationManager::Instance().CurTextBank().GetStaticLabelText(UiStaticLabelTextType::NoticeLabel);
    // The party's time is read as focus goes, so a later loss of focus schedules with a newer
    // value.
    phone->ScheduleNotification(phone->NewNotificationId(), "", text, party->GetPartyLastSecond());
}

}  // namespace CustomGame
