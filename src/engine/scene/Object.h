#pragma once
/// The base of everything that lives in a scene and can be referred to by a Handle.
#include <string>

#include "engine/core/Handle.h"

namespace Engine {

class Object {
public:
    Object() : m_id(ObjectTable::Register(this)) {}
    virtual ~Object() { ObjectTable::Unregister(m_id); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectTable::Id Id() const { return m_id; }
    /// True from Destroy until the end of the frame, when the object is really deleted.
    bool IsDestroying() const { return m_destroying; }

protected:
    friend class World;
    friend class GameObject;
    bool m_destroying = false;

private:
    ObjectTable::Id m_id;
};

template <typename T>
Handle<T>::Handle(T* target) : m_id(target ? static_cast<const Object*>(target)->Id() : ObjectTable::Id{}) {}

}  // namespace Engine
