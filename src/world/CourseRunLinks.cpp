#include "world/CourseRunLinks.h"

namespace CustomGame {

void CourseRunLinks::Clear() {
    LevelIsNormal = {};
    AddNewGroup = {};
    CurThemeType = {};
    GameOver = {};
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
