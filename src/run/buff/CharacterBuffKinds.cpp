/*
 * Turns remaining time or animation callbacks into buff states, ratios and messages. For the timed
 * and animator-controlled kinds, registering only loads a timer; later updates step the state,
 * derive the ratio and post messages, in that order. SendCallBackMessage posts by current state,
 * so the states that post are held for a single update, or their messages would repeat. The
 * instant kind posts everything inside RegisterBuff and keeps no time.
 */
#include "run/buff/CharacterBuffKinds.h"

#include <algorithm>

#include "frame/messages/NotificationUtil.h"
#include "frame/time/CustomTimeManager.h"
#include "frame/util/Util.h"

namespace CustomGame {
namespace {

void Post(MessageType message, BuffType type) {
    NotificationUtil::BuffCallBack(message, type);
}

}  // namespace

// ---- timed ----

void CharacterTimeControlBuff::Init() {
    State = m_lastState = BuffState::BuffStop;
    CurRadio = 1;
    m_buffRadio = Config.BuffRadio;
    m_toBuffMidRadio = Config.BuffRadio * 1.1f;
    m_backFromBuffMidRadio = 0.9090909f;
    m_timeState.Init(Config, AbilityAddTime);
    // Init of the time line loads the full duration; clearing it keeps the buff idle, as otherwise
    // the next update would start it.
    m_timeState.BuffLastTime = 0;
}

// Derives the state from the time left, then counts down for the next update. With firing 1, keep
// 5, recovery 1 and no extra time, the points are 7, 6 and 1: 7 down to 6 fires, below 6 keeps,
// below 1 recovers and 0 ends. Skipping the step after a quick end lets BuffEnd last until
// SendCallBackMessage has posted it; stepping at once would turn it into BuffStop unseen.
void CharacterTimeControlBuff::UpdateState() {
    // A state written from outside since the last update (a quick end) is only recorded this time.
    if (m_lastState == State) {
        const float t = m_timeState.BuffLastTime;
        if (t == 0) {
            if (State == BuffState::BuffEnd)
                State = BuffState::BuffStop;
            else if (State != BuffState::BuffStop)
                State = BuffState::BuffEnd;
        } else if (t < m_timeState.RecoveryPoint) {
            if (State == BuffState::BuffStartRecovery)
                State = BuffState::BuffRecovery;
            else if (State != BuffState::BuffRecovery)
                State = BuffState::BuffStartRecovery;
        } else if (t < m_timeState.KeepTimePoint) {
            State = BuffState::BuffKeep;
        } else if (t <= m_timeState.FiringTimePoint) {
            if (State == BuffState::BuffStart)
                State = BuffState::BuffFiring;
            else if (State != BuffState::BuffFiring)
                State = BuffState::BuffStart;
        }
        m_timeState.BuffLastTime = std::max(0.0f, t - CustomTimeManager::GetDelateTime());
    }
    m_lastState = State;
}

float CharacterTimeControlBuff::FiringRadio() const {
    const float span = m_timeState.FiringTimePoint - m_timeState.KeepTimePoint;
    // The span equals the firing time, so a zero firing time would divide by zero and counts as
    // finished instead. With points 7 and 6 and 6.5 seconds left, the fraction is 0.5.
    const float f = Config.FiringTime == 0 ? 1 : (m_timeState.FiringTimePoint - m_timeState.BuffLastTime) / span;
    return Util::ParaboleLerp(1, m_buffRadio, m_toBuffMidRadio, 0.5f, f);
}

void CharacterTimeControlBuff::UpdateRadio() {
    if (!Config.HasRadio) return;
    switch (State) {
        case BuffState::BuffStart:
        case BuffState::BuffFiring:
            CurRadio = FiringRadio();
            break;
        case BuffState::BuffKeep:
            CurRadio = m_buffRadio;
            break;
        case BuffState::BuffStartRecovery:
        case BuffState::BuffRecovery: {
            // UpdateState enters recovery only with time left below RecoveryPoint, so the divisor
            // is above zero here; a recovery time of 0 skips these states.
            const float f = (m_timeState.RecoveryPoint - m_timeState.BuffLastTime) / m_timeState.RecoveryPoint;
            CurRadio = Util::ParaboleLerp(m_buffRadio, 1, m_backFromBuffMidRadio, 0.5f, f);
            break;
        }
        case BuffState::BuffEnd:
        case BuffState::BuffStop:
            CurRadio = 1;
            break;
    }
}

void CharacterTimeControlBuff::SendCallBackMessage() {
    if (State == BuffState::BuffStart) Post(MessageType::BuffStart, Type());
    if (State == BuffState::BuffStartRecovery) Post(MessageType::BuffStartRecovery, Type());
    if (State == BuffState::BuffEnd) Post(MessageType::BuffEnd, Type());
}

void CharacterTimeControlBuff::RegisterBuff() {
    switch (State) {
        case BuffState::BuffStart:
        case BuffState::BuffFiring:
            break;
        case BuffState::BuffKeep:
        case BuffState::BuffStartRecovery:
        case BuffState::BuffRecovery:
            // The keep phase starts over, passing once through BuffStart.
            m_timeState.BuffLastTime = m_timeState.KeepTimePoint;
            break;
        case BuffState::BuffEnd:
        case BuffState::BuffStop:
            // Only a start from idle rebuilds the time line, so a changed AbilityAddTime has no
            // effect on a buff that is merely extended.
            m_timeState.Init(Config, AbilityAddTime);
            break;
    }
}

// An idle buff keeps its state and so posts no BuffEnd. Clearing the time also cancels a buff that
// was registered but has not yet had its first update.
void CharacterTimeControlBuff::QuickEndBuff() {
    if (State != BuffState::BuffEnd && State != BuffState::BuffStop) State = BuffState::BuffEnd;
    m_timeState.BuffLastTime = 0;
}

float CharacterTimeControlBuff::CurRate() const {
    return m_timeState.FiringTimePoint > 0 ? m_timeState.BuffLastTime / m_timeState.FiringTimePoint : 0;
}

// ---- animator-controlled ----

void CharacterAnimatorControlBuff::Init() {
    State = BuffState::BuffStop;
    CurRadio = 1;
    KeepTime = Config.KeepTime + AbilityAddTime;
    m_keepLastTime = 0;
}

void CharacterAnimatorControlBuff::RegisterBuff() {
    State = BuffState::BuffStop;
    KeepTime = Config.KeepTime + AbilityAddTime;
    m_keepLastTime = KeepTime;
}

// After registration the state goes from BuffStop to BuffStart to BuffFiring, one step per update,
// and waits there for BuffStartAnimatorFinish. Time runs down only in BuffKeep, so a long start
// animation does not shorten the effect. At 0 it steps into BuffRecovery and waits for
// BuffEndAnimatorFinish.
void CharacterAnimatorControlBuff::UpdateState() {
    const float k = m_keepLastTime;
    if (k == KeepTime) {
        if (State == BuffState::BuffStop)
            State = BuffState::BuffStart;
        else if (State == BuffState::BuffStart)
            State = BuffState::BuffFiring;
    }
    if (k == 0) {
        if (State == BuffState::BuffKeep)
            State = BuffState::BuffStartRecovery;
        else if (State == BuffState::BuffStartRecovery)
            State = BuffState::BuffRecovery;
        else if (State == BuffState::BuffEnd)
            State = BuffState::BuffStop;
    } else if (State == BuffState::BuffKeep) {
        m_keepLastTime = std::max(0.0f, k - CustomTimeManager::GetDelateTime());
    }
}

void CharacterAnimatorControlBuff::UpdateRadio() {
    if (Config.HasRadio) CurRadio = State == BuffState::BuffKeep ? Config.BuffRadio : 1;
}

void CharacterAnimatorControlBuff::SendCallBackMessage() {
    if (State == BuffState::BuffStart) {
        Post(MessageType::BuffStart, Type());
        Post(MessageType::BuffStartAnimatorStart, Type());
    } else if (State == BuffState::BuffStartRecovery) {
        Post(MessageType::BuffStartRecovery, Type());
        Post(MessageType::BuffEndAnimatorStart, Type());
    }
}

// Moving to BuffKeep with no time left makes the next update begin the recovery, so the end
// animation and its messages still happen.
void CharacterAnimatorControlBuff::QuickEndBuff() {
    if (State == BuffState::BuffStart || State == BuffState::BuffFiring) State = BuffState::BuffKeep;
    m_keepLastTime = 0;
}

void CharacterAnimatorControlBuff::BuffStartAnimatorFinish() {
    if (State == BuffState::BuffFiring) State = BuffState::BuffKeep;
}

// BuffEnd is posted here because SendCallBackMessage does not post it for this kind. A late
// callback that arrives after a new registration finds another state and is ignored.
void CharacterAnimatorControlBuff::BuffEndAnimatorFinish() {
    if (State != BuffState::BuffRecovery) return;
    Post(MessageType::BuffEnd, Type());
    State = BuffState::BuffStop;
}

float CharacterAnimatorControlBuff::CurRate() const {
    return KeepTime > 0 ? m_keepLastTime / KeepTime : 0;
}

// ---- instant ----

void CharacterInstantControlBuff::Init() {
    State = BuffState::BuffStop;
    CurRadio = 1;
}

// The order matters to listeners: start comes first and end last, all before the call returns.
void CharacterInstantControlBuff::RegisterBuff() {
    Post(MessageType::BuffStart, Type());
    Post(MessageType::BuffEndAnimatorStart, Type());
    Post(MessageType::BuffEnd, Type());
}

}  // namespace CustomGame
