#pragma once
/// Two development switches, both off in the game. DebugAllUnlock: every character found, every island open
/// at level 1 and a million coins. DebugChinaBanhao: Chinese forced and the random welfare offer skipped.
namespace CustomGame {

struct DebugConst {
    static constexpr bool DebugAllUnlock = false;
    static constexpr bool DebugChinaBanhao = false;
};

}  // namespace CustomGame
