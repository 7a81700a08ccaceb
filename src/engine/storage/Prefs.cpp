/*
 * Holds a non-owning pointer to the process-wide store; SetCurrent must run before Current
 * dereferences it.
 */
#include "engine/storage/Prefs.h"

#include <cassert>

namespace Engine {
namespace {
Prefs* g_current = nullptr;
}

Prefs& Prefs::Current() {
    assert(g_current && "the host sets the preferences at start-up");
    return *g_current;
}
void Prefs::SetCurrent(Prefs* prefs) {
    g_current = prefs;
}

}  // namespace Engine
