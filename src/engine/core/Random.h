#pragma once
/// The game's one shared random source. Seeded by the host, so the same seed gives the same play.
/// Particles and other looks draw from their own source and never from this one.
#include <cstdint>

namespace Engine::Random {

void Seed(std::uint64_t seed);
/// In [0, 1).
float Value();
/// In [min, max).
float Range(float min, float max);
/// From a to b, both included; a when b < a.
int Inclusive(int a, int b);
/// From a to b - 1; a when b <= a.
int Exclusive(int a, int b);

/// A small independent generator (xorshift) for looks.
class Stream {
public:
    explicit Stream(std::uint64_t seed = 0x9E3779B97F4A7C15ull) : m_state(seed ? seed : 1) {}
    std::uint64_t Next();
    float Value() { return float(Next() >> 40) / float(1ull << 24); }
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    std::uint64_t m_state;
};

}  // namespace Engine::Random
