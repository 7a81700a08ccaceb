#include "data/DataRandom.h"

#include <cstdint>

namespace CustomGame::DataRandom {
namespace {

int Fallback(int a, int b) {
    static std::uint64_t state = 0x9E3779B97F4A7C15ull;
    if (b <= a) return a;
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(state % span));
}

ExclusiveFn g_source = &Fallback;

}  // namespace

void SetSource(ExclusiveFn source) {
    g_source = source ? source : &Fallback;
}

int Exclusive(int a, int b) {
    if (b <= a) return a;
    return g_source(a, b);
}

}  // namespace CustomGame::DataRandom
