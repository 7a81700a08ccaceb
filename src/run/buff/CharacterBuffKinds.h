#pragma once
/// The four kinds of buff state machine: timed (with ratio shaping), rock (timed, ratio flat while it rolls
/// in), animator-controlled (start and end last as long as their animations) and instant.
#include "run/buff/CharacterBuff.h"

namespace CustomGame {

class CharacterTimeControlBuff : public CharacterBuff {
public:
    using CharacterBuff::CharacterBuff;
    void Init() override;
    void UpdateState() override;
    float CurRate() const override;
    void UpdateRadio() override;
    void SendCallBackMessage() override;
    void RegisterBuff() override;
    void QuickEndBuff() override;

    const CharacterTimeControlBuffTimeState& TimeState() const { return m_timeState; }

protected:
    /// The ratio while firing; the rock keeps 1 until it has rolled in.
    virtual float FiringRadio() const;

    CharacterTimeControlBuffTimeState m_timeState;
    BuffState m_lastState = BuffState::BuffStop;
    float m_buffRadio = 1;
    float m_toBuffMidRadio = 1.1f;
    float m_backFromBuffMidRadio = 0.9090909f;
};

class CharacterRockBuff : public CharacterTimeControlBuff {
public:
    using CharacterTimeControlBuff::CharacterTimeControlBuff;
    /// The rock has rolled in: the keep phase begins.
    void QuickToSpeedUp() { m_timeState.BuffLastTime = m_timeState.KeepTimePoint; }

protected:
    float FiringRadio() const override { return 1; }
};

class CharacterAnimatorControlBuff : public CharacterBuff {
public:
    using CharacterBuff::CharacterBuff;
    void Init() override;
    void UpdateState() override;
    float CurRate() const override;
    void UpdateRadio() override;
    void SendCallBackMessage() override;
    void RegisterBuff() override;
    void QuickEndBuff() override;
    void BuffStartAnimatorFinish() override;
    void BuffEndAnimatorFinish() override;

    float KeepTime = 0;  ///< Configured keep time plus the ability's extra, seconds.

private:
    float m_keepLastTime = 0;
};

class CharacterInstantControlBuff : public CharacterBuff {
public:
    using CharacterBuff::CharacterBuff;
    void Init() override;
    void UpdateState() override {}
    float CurRate() const override { return 0; }
    /// Start, end animation and end at once.
    void RegisterBuff() override;
    void QuickEndBuff() override {}
};

}  // namespace CustomGame
