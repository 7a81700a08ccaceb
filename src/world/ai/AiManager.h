#pragma once
/// The run's behaviour registry: every behaviour ever switched on keeps a slot of a fixed table of 300, and
/// those that are on are updated once a frame in slot order. Behaviours are switched only by message 104.
#include <array>

#include "frame/managers/BaseManager.h"

namespace CustomGame {

class Ai;
class RecyclableEventArgs;

class AiManager : public BaseManager {
public:
    static constexpr int kMaxAiNumber = 300;

    void Awake() override { m_hasInit = false; }
    void Init() override;
    void Update() override;
    void Reset() override;

    void ActivityChange(void* sender, RecyclableEventArgs* e);
    void ActivityAi(Ai& aiElement);
    void DisactiveAi(Ai& aiElement);
    /// The behaviour's slot, given the first empty one when it has none; -1 (logged) when the table is full.
    int GetAiOrder(Ai& aiElement);

    bool IsOn(int order) const { return order >= 0 && order < kMaxAiNumber && m_aiState[std::size_t(order)]; }

private:
    std::array<Ai*, kMaxAiNumber> m_aiElementList{};
    std::array<bool, kMaxAiNumber> m_aiState{};
};

}  // namespace CustomGame
