#pragma once
/// A compile-time hash of a name, for animator parameter and material property ids. 32-bit FNV-1a over the
/// name's bytes, read as a signed int; whoever looks parameters up by id must hash names the same way.
#include <cstdint>
#include <string_view>

namespace CustomGame {

constexpr int HashName(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace CustomGame
