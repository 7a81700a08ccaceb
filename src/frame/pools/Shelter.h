#pragma once
/// Lent objects that must be taken back when a run is replayed, even if their behaviour has not returned them.
#include <map>

#include "data/ObjectType.h"

namespace CustomGame {

class PrefabElement;

class Shelter {
public:
    /// The same element twice is refused (logged).
    void AddTramp(PrefabElement& element, ObjectType objType);
    void RemoveTramp(PrefabElement& element);
    /// Gives every registered element back to its spawn pool once, then forgets them all.
    void Reset();
    std::size_t Count() const { return m_trampWareHouse.size(); }

private:
    std::map<PrefabElement*, ObjectType> m_trampWareHouse;
};

}  // namespace CustomGame
