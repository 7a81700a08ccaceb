/*
 * Serves the shared random functions from one xorshift stream, so each draw shifts the results of
 * later ones.
 */
#include "engine/core/Random.h"

namespace Engine::Random {
namespace {
Stream g_stream;
}

std::uint64_t Stream::Next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 7;
    m_state ^= m_state << 17;
    return m_state;
}

void Seed(std::uint64_t seed) {
    g_stream = Stream(seed * 0x9E3779B97F4A7C15ull + 1);
}
float Value() {
    return g_stream.Value();
}
float Range(float min, float max) {
    return g_stream.Range(min, max);
}
int Inclusive(int a, int b) {
    if (b <= a) return a;
    // Widened to 64 bits so the span cannot overflow; 2 to 5 gives a remainder of 0 to 3.
    return a + int(g_stream.Next() % std::uint64_t(std::int64_t(b) - a + 1));
}
int Exclusive(int a, int b) {
    return b <= a ? a : Inclusive(a, b - 1);
}

}  // namespace Engine::Random
