#include "frame/util/GarbageCollection.h"

#include "engine/assets/Assets.h"

namespace CustomGame {

void FullGarbageCollection() {
    Engine::Assets::ReleaseUnused();  // the parsed JSON that nothing holds as well
}

}  // namespace CustomGame
