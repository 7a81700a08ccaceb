#include "frame/util/GarbageCollection.h"

#include "engine/assets/Resources.h"

namespace CustomGame {

void FullGarbageCollection() {
    Engine::Resources::ReleaseUnused();
}

}  // namespace CustomGame
