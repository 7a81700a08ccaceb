#pragma once
/// Lent objects that must be taken back when a run is replayed, even if their behaviour has not returned them.
#include <utility>
#include <vector>

namespace CustomGame {

enum class ObjectType : int;  // data/ObjectType.h

class PrefabElement;

class Shelter {
public:
    Shelter() { m_trampWareHouse.reserve(kReserved); }

    /// The same element twice is refused (logged).
    void AddTramp(PrefabElement& element, ObjectType objType);
    void RemoveTramp(PrefabElement& element);
    /// Gives every registered element back to its spawn pool once, then forgets them all.
    void Reset();
    std::size_t Count() const { return m_trampWareHouse.size(); }

private:
    /// Room for every pooled object of a scene, so that lending one allocates nothing.
    static constexpr std::size_t kReserved = 1024;
    std::vector<std::pair<PrefabElement*, ObjectType>> m_trampWareHouse;
};

}  // namespace CustomGame
