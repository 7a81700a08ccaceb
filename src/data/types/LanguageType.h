#pragma once
/// The languages of the text banks, the index of the language assets.
#include "frame/util/NameTable.h"

namespace CustomGame {

enum class LanguageType : int {
    English = 0,
    SimpleChinese = 1,
    LanguageTypeCount = 2,
};

inline constexpr NamedValue<LanguageType> kLanguageTypeNames[] = {
    {LanguageType::English, "English"},
    {LanguageType::SimpleChinese, "SimpleChinese"},
    {LanguageType::LanguageTypeCount, "LanguageTypeCount"},
};
constexpr std::span<const NamedValue<LanguageType>> NameTableOf(LanguageType) {
    return kLanguageTypeNames;
}

}  // namespace CustomGame
