/*
 * Keeps the current host as a plain pointer that it does not own.
 */
#include "engine/platform/Host.h"

namespace Engine {
namespace {
Host* g_current = nullptr;
}

Host* Host::Current() {
    return g_current;
}
void Host::SetCurrent(Host* host) {
    g_current = host;
}

}  // namespace Engine
