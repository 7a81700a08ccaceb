#pragma once
/// One placed group of a mix: loads one pooled object per template id and puts it at the centre plus its
/// (mirrored) offset; gives back, whole or by halves, only the objects that it still holds.
#include <vector>

#include "world/level/MixGroupsParameters.h"

namespace CustomGame {

class PrefabElement;

class GroupObjectManager {
public:
    /// Objects a group of each type may hold: Landforms 1, Obstacle 26, Decorate 112, Item 96.
    static int ObjectNumber(ObjectType type);

    GroupObjectManager(GroupParameters& parameters, Engine::Vector3 centerPosition, int xRandom, int yRandom,
                       int zRandom);
    void UpdateGroup(GroupParameters& newParameters, Engine::Vector3 newCenterPositon, int xRandom, int yRandom,
                     int zRandom);

    void ShowObjects();
    /// Front: the objects whose mirrored offset x is 0 or less; back: the others.
    void ShowHalf(bool isFront);
    void RemoveObjects();
    /// By the configured offset x (before mirroring); after the back half every entry is empty.
    void RemoveHalf(bool isFront);
    Engine::Vector3 GetCurPosition(Engine::Vector3 oriPosition) const;

    Engine::Vector3 CenterPosition{};
    /// The element placed at object index i, or null.
    PrefabElement* ElementAt(std::size_t i) const { return i < m_slots.size() ? m_slots[i].element : nullptr; }

private:
    struct Slot {
        PrefabElement* element = nullptr;
        unsigned loadCount = 0;  ///< the element's lending when placed here
    };
    void ShowAt(std::size_t i);
    void GiveBack(Slot& slot);

    GroupParameters* m_parameters;
    std::vector<Slot> m_slots;  ///< m_prefabElementArray: fixed length, by the first group's type
    int m_xRandom = 1, m_yRandom = 1, m_zRandom = 1;
    bool m_needFlip = false;
};

}  // namespace CustomGame
