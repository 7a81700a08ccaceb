#pragma once
/// The kinds of pooled scene objects; each kind has one spawn pool.
#include "frame/util/NameTable.h"

namespace CustomGame {

enum class ObjectType : int {
    Landforms = 0,
    Obstacle = 1,
    Decorate = 2,
    Item = 3,
    Effect = 4,
    Character = 5,
    ObjectTypeCount = 6,
};

inline constexpr NamedValue<ObjectType> kObjectTypeNames[] = {
    {ObjectType::Landforms, "Landforms"},
    {ObjectType::Obstacle, "Obstacle"},
    {ObjectType::Decorate, "Decorate"},
    {ObjectType::Item, "Item"},
    {ObjectType::Effect, "Effect"},
    {ObjectType::Character, "Character"},
    {ObjectType::ObjectTypeCount, "ObjectTypeCount"},
};
constexpr std::span<const NamedValue<ObjectType>> NameTableOf(ObjectType) {
    return kObjectTypeNames;
}

}  // namespace CustomGame
