#include "frame/util/GarbageCollection.h"

#include <malloc.h>

#include "engine/assets/Assets.h"

namespace CustomGame {

void FullGarbageCollection() {
    Engine::Assets::ReleaseUnused();  // the parsed JSON that nothing holds as well
    // The pages freed by the old scene go back to the system, so that each scene's memory is not left over
    // in the holes of the last.
    malloc_trim(0);
}

}  // namespace CustomGame
