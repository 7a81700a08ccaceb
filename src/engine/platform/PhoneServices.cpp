/*
 * Queues calls from the phone's side and runs them in the Input phase, so that game code meets
 * them at a fixed point of the frame. It also keeps the current services pointer.
 */
#include "engine/platform/PhoneServices.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {
PhoneServices* g_current = nullptr;
}

PhoneServices::~PhoneServices() {
    // Leaves no dangling current pointer, unless another object has become current.
    if (g_current == this) g_current = nullptr;
}

PhoneServices* PhoneServices::Current() {
    return g_current;
}
void PhoneServices::SetCurrent(PhoneServices* services) {
    g_current = services;
}

void PhoneServices::DeliverToObject(std::string object, std::string method, std::string argument) {
    // The object is looked up when the call runs, not when it is queued, so one that has gone by
    // then gets a warning instead.
    Later([object = std::move(object), method = std::move(method), argument = std::move(argument)] {
        World* world = World::Current();
        GameObject* target = world ? world->Find(object) : nullptr;
        if (!target) {
            Log::Warning("The phone called {} on \"{}\", which is not in the scene", method, object);
            return;
        }
        if (!target->SendMessage(method, argument)) Log::Warning("\"{}\" has no handler for {}", object, method);
    });
}

void PhoneServices::Later(std::function<void()> call) {
    m_pending.push_back(std::move(call));
}

void PhoneServices::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Input || m_pending.empty()) return;
    // What these calls queue in turn waits for the next frame.
    m_running.swap(m_pending);
    // New calls go into m_pending, so m_running does not change while it is iterated.
    for (auto& call : m_running) call();
    m_running.clear();
}

}  // namespace Engine
