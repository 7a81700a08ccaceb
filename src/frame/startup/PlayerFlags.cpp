/*
 * Each flag is read from the store on every call and is set only when the integer is exactly 1.
 */
#include "frame/startup/PlayerFlags.h"

#include "data/store/SecurityPrefs.h"

namespace CustomGame {

bool PlayerFlags::HasFinishTutorial() {
    return SecurityPrefs::GetInt("HasFinishTutorial", 0) == 1;
}

bool PlayerFlags::HasTeach() {
    return SecurityPrefs::GetInt("HasTeach", 0) == 1;
}

}  // namespace CustomGame
