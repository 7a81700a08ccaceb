#pragma once
/// The run's effects (splashes, hits, dust, sparkles), the fourth manager. Whoever wants an effect posts
/// EffectAdd; the manager keeps the pooled object in one of its fixed slots, counts its time down in game
/// time (effects stop ageing while paused) and gives it back to the Effect pool when the time is up.
#include <array>

#include "frame/managers/BaseManager.h"

namespace CustomGame {

class PrefabElement;
class RecyclableEventArgs;

/// One slot.
struct EffectElement {
    PrefabElement* Element = nullptr;
    bool State = false;  ///< in use
    float KeepTime = 0;  ///< seconds of game time left

    void InitEffect(PrefabElement* element, float keepTime);
    /// Gives the element back to the Effect pool and empties the slot.
    void Reset();
};

class EffectManager : public BaseManager {
public:
    static constexpr int kSlotCount = 600;

    void Awake() override { m_hasInit = false; }
    /// Returns the effects still showing (a replay), then listens to EffectAdd.
    void Init() override;
    void Update() override;
    void Reset() override;

    void AddNewEffect(void* sender, RecyclableEventArgs* args);
    int InUseCount() const;

private:
    std::array<EffectElement, kSlotCount> m_showEffectList{};
};

}  // namespace CustomGame
