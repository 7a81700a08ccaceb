#pragma once
/// What a course item box turns out to be.
#include "frame/util/NameTable.h"

namespace CustomGame {

/// `NoItem`: the box is left out.
enum class ItemType : int {
    GoldBox = 0,
    BigBox = 1,
    Ufo = 2,
    ItemTypeCount = 3,
    NoItem = 4,
};

inline constexpr NamedValue<ItemType> kItemTypeNames[] = {
    {ItemType::GoldBox, "GoldBox"}, {ItemType::BigBox, "BigBox"},
    {ItemType::Ufo, "Ufo"},         {ItemType::ItemTypeCount, "ItemTypeCount"},
    {ItemType::NoItem, "NoItem"},
};
constexpr std::span<const NamedValue<ItemType>> NameTableOf(ItemType) {
    return kItemTypeNames;
}

}  // namespace CustomGame
