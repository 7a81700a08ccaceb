/*
 * Moves the ability round its cycle. UpdateAbilityType, called at each sync, charges it to Ready,
 * ReleaseAbility holds it in Keep, and EndAbility sends it back to Collect.
 */
#include "run/states/RunAbilityState.h"

#include "data/DataManager.h"
#include "data/record/RecordData.h"
#include "run/states/RunRecordState.h"

namespace CustomGame {

void RunAbilityState::UpdateAbilityType(RunLevelStateType newType) {
    if (newType != AbilityType) {
        AbilityType = newType;
        CurAbilityCollectState = AbilityCollectState::Collect;
    }
    // A state other than Collect leaves here, so later frames do not disturb Ready or Keep.
    if (newType != RunLevelStateType::Normal || CurAbilityCollectState != AbilityCollectState::Collect) return;
    const RecordData* records = DataManager::Live() ? DataManager::Instance().RecordData() : nullptr;
    if (records &&
        records->GetIntValue(RecordDataType::CurCollectSkillElement) >= RunRecordState::BuffReadyNeedSkillNumber())
        CurAbilityCollectState = AbilityCollectState::Ready;
}

void RunAbilityState::ReleaseAbility() {
    if (CurAbilityCollectState == AbilityCollectState::Ready) CurAbilityCollectState = AbilityCollectState::Keep;
}

void RunAbilityState::EndAbility() {
    CurAbilityCollectState = AbilityCollectState::Collect;
    // Without this the count would still be at the cap and the next update would make the ability
    // ready at once.
    if (AbilityType == RunLevelStateType::Normal)
        DataManager::Instance().RecordData()->SetValue(RecordDataType::CurCollectSkillElement, 0);
}

}  // namespace CustomGame
