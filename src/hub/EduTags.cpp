/*
 * Fills the hub's tags from their scene fields; the three theme markers share one loader, so each
 * of them is set through "ThemeId".
 */
#include "hub/EduTags.h"

#include "frame/startup/EnumFields.h"

namespace CustomGame {

void Edu3DObjectTag::LoadFields(const Engine::Fields& fields) {
    ReadEnumField(fields, "Type", Type);
    fields.Read("Id", Id);
}

void EduCharacterTag::LoadFields(const Engine::Fields& fields) {
    fields.Read("CharacterId", CharacterId);
}

void EduThemeMarker::LoadFields(const Engine::Fields& fields) {
    ReadEnumField(fields, "ThemeId", ThemeId);
}

}  // namespace CustomGame
