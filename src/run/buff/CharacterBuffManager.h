#pragma once
/// The queue's buffs: one state machine per BuffType, run every frame in BuffType order, and the answers the
/// character manager needs from them (activity, speed ratios, the keep rate of the head's ability, whether
/// the tip should blink).
#include <array>
#include <memory>

#include "frame/observers/NormalObserver.h"
#include "run/buff/CharacterBuff.h"

namespace CustomGame {

class CharacterBuffManager : public NormalObserver {
public:
    explicit CharacterBuffManager(const CharacterBuffConfig& config);

    void Init();
    void Update();

    /// Fires the head's ability unless there is none or it is running already.
    void RegisterBuff();
    /// Starts or extends a buff of `type`, running or not.
    void RegisterBuff(BuffType type);

    void ActivityBuff(BuffType type) { At(type).Activity = true; }
    void DeactivityBuff(BuffType type) { At(type).Activity = false; }
    bool BuffActivity(BuffType type) const { return At(type).Activity; }
    float BuffRadio(BuffType type) const { return At(type).CurRadio; }
    /// The head's ability's remaining share while it runs; else 1.
    float CurBuffKeepRate() const;
    bool BuffNeedTip() const;
    bool BuffNeedTip(BuffType type) const { return At(type).NeedTip(); }
    void SetBuffTimeAdd(float add);

    void QuickEndActivityBuff();
    void QuickEndBuff(BuffType type) { At(type).QuickEndBuff(); }
    void QuickEndAllBuff();
    void BuffStartAnimatorFinish(BuffType type) { At(type).BuffStartAnimatorFinish(); }
    void BuffEndAnimatorFinish(BuffType type) { At(type).BuffEndAnimatorFinish(); }
    /// The rolling rock has arrived; the rock buff keeps from now on.
    void RockBuffStartSpeedUp();

    CharacterBuff& At(BuffType type);
    const CharacterBuff& At(BuffType type) const;

    /// The head's ability; BuffTypeNum before the first frame, NullBuff while the queue is empty.
    BuffType CurActivityType = BuffType::BuffTypeNum;

private:
    bool HasAbility() const { return static_cast<int>(CurActivityType) < static_cast<int>(BuffType::BuffTypeNum); }

    std::array<std::unique_ptr<CharacterBuff>, std::size_t(BuffType::BuffTypeNum)> m_buffArray;
};

}  // namespace CustomGame
