/*
 * Keeps live objects in a growing vector of slots and recycles freed indices, last freed first. An
 * Id finds its object only while its generation equals the slot's.
 */
#include "engine/core/Handle.h"

#include "engine/scene/Object.h"

namespace Engine {
namespace {
struct Slot {
    Object* object = nullptr;
    // Starts at 1, so the generation 0 of a default Id matches no slot.
    std::uint32_t generation = 1;
};
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);  // slot 0 stays empty
    return slots;
}
std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}
std::size_t g_live = 0;
}  // namespace

ObjectTable::Id ObjectTable::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = object;
    ++g_live;
    return {index, slots[index].generation};
}

void ObjectTable::Unregister(Id id) {
    auto& slots = Slots();
    // A stale or repeated Id stops here; otherwise one index could enter the free list twice and
    // serve two objects.
    if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    slots[id.index].object = nullptr;
    // Once slot 5 goes from generation 1 to 2, an old Id {5, 1} finds null even after reuse.
    ++slots[id.index].generation;
    FreeSlots().push_back(id.index);
    --g_live;
}

Object* ObjectTable::Find(Id id) {
    const auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size()) return nullptr;
    const Slot& s = slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

std::size_t ObjectTable::LiveCount() {
    return g_live;
}

}  // namespace Engine
