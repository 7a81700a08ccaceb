#pragma once
/// The "full garbage collection" that ends a scene load and the run's loading: the asset caches drop what
/// nothing uses any more, and the freed memory goes back to the system.
namespace CustomGame {

void FullGarbageCollection();

}  // namespace CustomGame
