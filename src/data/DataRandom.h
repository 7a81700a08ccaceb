#pragma once
/// The random draws of the data layer (item boxes, special box rewards, the dinosaurs shown on an island).
/// They come from the game's one shared random source (Engine::Random); tests may hand in a scripted one.
namespace CustomGame::DataRandom {

/// A uniform int from a to b - 1; a when b <= a.
using ExclusiveFn = int (*)(int a, int b);

/// Null restores the game's shared source.
void SetSource(ExclusiveFn source);
int Exclusive(int a, int b);

}  // namespace CustomGame::DataRandom
