#pragma once
/// The random draws of the data layer (item boxes, special box rewards, the dinosaurs shown on an island).
/// They must come from the game's one shared random source, so the host hands that source in at start-up;
/// tests hand in a scripted one.
namespace CustomGame::DataRandom {

/// A uniform int from a to b - 1; a when b <= a.
using ExclusiveFn = int (*)(int a, int b);

/// Null restores the built-in fallback, a fixed-seed generator that only serves until the host sets one.
void SetSource(ExclusiveFn source);
int Exclusive(int a, int b);

}  // namespace CustomGame::DataRandom
