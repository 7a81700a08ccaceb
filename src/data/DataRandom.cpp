/*
 * Draws integers through a replaceable source; a null one restores the engine's, and an empty
 * range returns a directly.
 */
#include "data/DataRandom.h"

#include "engine/core/Random.h"

namespace CustomGame::DataRandom {
namespace {
ExclusiveFn g_source = &Engine::Random::Exclusive;
}

void SetSource(ExclusiveFn source) {
    g_source = source ? source : &Engine::Random::Exclusive;
}

int Exclusive(int a, int b) {
    if (b <= a) return a;
    return g_source(a, b);
}

}  // namespace CustomGame::DataRandom
