#pragma once
/// Generation-checked references. Whatever is held across frames without being owned is a Handle: it reads as
/// null once its target is gone, even if the slot was reused by a newer object.
#include <cstdint>
#include <vector>

namespace Engine {

class Object;

/// The table of every live Object. Slots are reused; each reuse bumps the slot's generation.
class ObjectTable {
public:
    struct Id {
        std::uint32_t index = 0;  ///< 0 is never used: a default Id is null.
        std::uint32_t generation = 0;
        friend bool operator==(Id, Id) = default;
    };
    static Id Register(Object* object);
    static void Unregister(Id id);
    static Object* Find(Id id);
    static std::size_t LiveCount();
};

/// A weak reference to an Object of type T (a GameObject or a Component). Copyable, trivially cheap.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T* target);  // NOLINT: a raw pointer converts freely.
    T* Get() const { return static_cast<T*>(ObjectTable::Find(m_id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return m_id == o.m_id; }
    ObjectTable::Id Id() const { return m_id; }

private:
    ObjectTable::Id m_id;
};

}  // namespace Engine
