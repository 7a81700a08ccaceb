/*
 * Numbers the sounds and pairs each with its text, which NameTableOf hands out for lookups in
 * either direction.
 */
#pragma once
/// The game's sound ids; the member's text is the id in the audio configuration.
#include "frame/util/NameTable.h"

namespace CustomGame {

enum class AudioType : int {
    UIMain = 0,
    GameMain = 1,
    GameStop = 2,
    GameOver = 3,
    Environment = 4,
    CharacterStart = 5,
    CharacterRun = 6,
    CharacterDrop = 7,
    CharacterHitStone = 8,
    CharacterVoice = 9,
    GameEdu = 10,
    UIButton = 11,
    // The last real sound; a new one takes 13 and moves AudioTypeCount to 14.
    GameCandy = 12,
    AudioTypeCount = 13,
};

// The strings must match the audio configuration letter for letter, so renaming one here means
// renaming it there. A member without a row still compiles, but has no text.
inline constexpr NamedValue<AudioType> kAudioTypeNames[] = {
    {AudioType::UIMain, "UIMain"},
    {AudioType::GameMain, "GameMain"},
    {AudioType::GameStop, "GameStop"},
    {AudioType::GameOver, "GameOver"},
    {AudioType::Environment, "Environment"},
    {AudioType::CharacterStart, "CharacterStart"},
    {AudioType::CharacterRun, "CharacterRun"},
    {AudioType::CharacterDrop, "CharacterDrop"},
    {AudioType::CharacterHitStone, "CharacterHitStone"},
    {AudioType::CharacterVoice, "CharacterVoice"},
    {AudioType::GameEdu, "GameEdu"},
    {AudioType::UIButton, "UIButton"},
    {AudioType::GameCandy, "GameCandy"},
    {AudioType::AudioTypeCount, "AudioTypeCount"},
};
constexpr std::span<const NamedValue<AudioType>> NameTableOf(AudioType) {
    return kAudioTypeNames;
}

}  // namespace CustomGame
