/*
 * Lists the causes as consecutive numbers and gives each a text through the table that NameTableOf
 * returns.
 */
#pragma once
/// Why a dinosaur left the run, as told to the analytics hook.
#include "frame/util/NameTable.h"

namespace CustomGame {

enum class CharacterDeadType : int {
    // Collisions fill 0 to 8, the two drops follow at 9 and 10, and the remaining causes come
    // after them.
    ColliderRock = 0,
    ColliderCrab = 1,
    ColliderChomper = 2,
    ColliderBull = 3,
    ColliderMammoth = 4,
    ColliderShark = 5,
    ColliderSkeleton = 6,
    ColliderMagma = 7,
    ColliderMeteor = 8,
    DropSea = 9,
    DropWater = 10,
    Save = 11,
    Squeeze = 12,
    // One past the last cause, so valid causes satisfy 0 <= value < 13.
    CharacterDeadTypeCount = 13,
};

// The array takes its length from its rows, so the compiler does not notice a cause that lacks
// one. The count member has a row too, which makes 14.
inline constexpr NamedValue<CharacterDeadType> kCharacterDeadTypeNames[] = {
    {CharacterDeadType::ColliderRock, "ColliderRock"},
    {CharacterDeadType::ColliderCrab, "ColliderCrab"},
    {CharacterDeadType::ColliderChomper, "ColliderChomper"},
    {CharacterDeadType::ColliderBull, "ColliderBull"},
    {CharacterDeadType::ColliderMammoth, "ColliderMammoth"},
    {CharacterDeadType::ColliderShark, "ColliderShark"},
    {CharacterDeadType::ColliderSkeleton, "ColliderSkeleton"},
    {CharacterDeadType::ColliderMagma, "ColliderMagma"},
    {CharacterDeadType::ColliderMeteor, "ColliderMeteor"},
    {CharacterDeadType::DropSea, "DropSea"},
    {CharacterDeadType::DropWater, "DropWater"},
    {CharacterDeadType::Save, "Save"},
    {CharacterDeadType::Squeeze, "Squeeze"},
    {CharacterDeadType::CharacterDeadTypeCount, "CharacterDeadTypeCount"},
};
constexpr std::span<const NamedValue<CharacterDeadType>> NameTableOf(CharacterDeadType) {
    return kCharacterDeadTypeNames;
}

}  // namespace CustomGame
