#pragma once
/// The "full garbage collection" that ends a scene load and the run's loading: the asset caches drop what
/// nothing uses any more.
namespace CustomGame {

void FullGarbageCollection();

}  // namespace CustomGame
