#pragma once
/// One timed effect on the whole queue, as a state machine that the buff manager runs every frame. A buff
/// acts only by posting the buff messages as its state changes; the character manager turns them into
/// effects, animations and protections.
#include "run/character/CharacterConfig.h"

namespace CustomGame {

enum class BuffState : int {
    BuffStart = 0,
    BuffFiring = 1,
    BuffKeep = 2,
    BuffStartRecovery = 3,
    BuffRecovery = 4,
    BuffEnd = 5,
    BuffStop = 6
};

/// The time line of the timed kinds, in seconds of game time; the buff counts BuffLastTime down to 0.
struct CharacterTimeControlBuffTimeState {
    float FiringTimePoint = 0;
    float KeepTimePoint = 0;
    float RecoveryPoint = 0;
    float BuffLastTime = 0;

    /// `add` is the extra keep time of the head's ability.
    void Init(const CharacterBuffElementConfig& config, float add) {
        FiringTimePoint = config.FiringTime + add + config.KeepTime + config.RecoveryTime;
        KeepTimePoint = config.KeepTime + add + config.RecoveryTime;
        RecoveryPoint = config.RecoveryTime;
        BuffLastTime = FiringTimePoint;
    }
};

class CharacterBuff {
public:
    explicit CharacterBuff(const CharacterBuffElementConfig& config) : Config(config) {}
    virtual ~CharacterBuff() = default;

    /// UpdateState, UpdateRadio, SendCallBackMessage.
    virtual void Update() {
        UpdateState();
        UpdateRadio();
        SendCallBackMessage();
    }
    virtual void Init() = 0;
    virtual void Reset() { Init(); }
    virtual void UpdateState() = 0;
    /// How much of the buff is left, 1 at its start.
    virtual float CurRate() const = 0;
    virtual void UpdateRadio() {}
    virtual void SendCallBackMessage() {}
    virtual void RegisterBuff() = 0;
    virtual void QuickEndBuff() = 0;
    virtual void BuffStartAnimatorFinish() {}
    virtual void BuffEndAnimatorFinish() {}

    BuffType Type() const { return Config.Type; }
    bool NeedTip() const { return State == BuffState::BuffStartRecovery || State == BuffState::BuffRecovery; }

    CharacterBuffElementConfig Config;
    BuffState State = BuffState::BuffStop;
    float AbilityAddTime = 0;  ///< Extra keep time of the head's ability, seconds.
    float CurRadio = 1;        ///< The current ratio; 1 when idle.
    bool Activity = false;     ///< Between BuffStart and BuffEnd as the character manager saw them.
};

}  // namespace CustomGame
