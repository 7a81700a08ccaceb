/*
 * Assigning an empty std::function to every link makes its bool test false, so the header's
 * wrappers fall back to their defaults: IsNormal to true, NextItem to NoItem. A new link needs its
 * own line here.
 */
#include "world/CourseRunLinks.h"

namespace CustomGame {

void CourseRunLinks::Clear() {
    LevelIsNormal = {};
    AddNewGroup = {};
    CurThemeType = {};
    GameOver = {};
    GamePlaying = {};
    UpdateTheme = {};
    CanShowCharacter = {};
    CanShowUnfindedCharacter = {};
    HeadMover = {};
    ReferUfo = {};
    UiCamera = {};
    AddCrossObjectNum = {};
    AddCoin = {};
    AddCollectSkillElement = {};
    AddSpecialItemClickNewCharacterNum = {};
    ReadyAbility = {};
    NextShowItemType = {};
    ShowItem = {};
    HideItem = {};
    UseItem = {};
    FinishUseItem = {};
    UseBigBox = {};
}

}  // namespace CustomGame
