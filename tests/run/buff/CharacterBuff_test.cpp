// The buff state machines frame by frame: what each kind posts and when, how the timed kind shapes its
// ratio, what a second registration does, and the manager's rule that a running ability cannot be fired
// again while an item's buff of the same type extends it.
#include <gtest/gtest.h>

#include "../RunQueueWorld.h"
#include "frame/startup/ClassFactory.h"
#include "run/buff/CharacterBuffKinds.h"
#include "run/buff/CharacterBuffManager.h"

namespace CustomGame {
namespace {

using Testing::kFrame;

// The arguments come in a different order from the fields: the ratio pair sits before the three
// times in the aggregate, but last here so that it can be defaulted. A new field in
// CharacterBuffElementConfig shifts this positional list.
CharacterBuffElementConfig Entry(BuffType type, BuffStateControlType kind, float firing, float keep, float recovery,
                                 bool hasRadio = false, float radio = 1) {
    return {type, kind, hasRadio, radio, firing, keep, recovery};
}

// One entry for each type in enum order, which is what the manager's constructor demands; the last
// test shows that it throws when one is absent. A new BuffType gets the timed kind here unless a
// line below names it.
CharacterBuffConfig FullList() {
    CharacterBuffConfig config;
    for (int t = 0; t < int(BuffType::BuffTypeNum); ++t) {
        auto kind = BuffStateControlType::TimeControlBuff;
        if (t == int(BuffType::BigBuff) || t == int(BuffType::SmallBuff) || t == int(BuffType::MonkeyBuff))
            kind = BuffStateControlType::AnimatorControlBuff;
        if (t == int(BuffType::RockBuff)) kind = BuffStateControlType::RockBuff;
        if (t == int(BuffType::CloneBuff)) kind = BuffStateControlType::InstantBuff;
        // The same times for all, 1 firing, 5 keep and 2 recovery, so a timed buff from this list
        // lasts 8 seconds in total.
        config.BuffList.push_back(Entry(BuffType(t), kind, 1, 5, 2));
    }
    return config;
}

// googletest builds a new fixture for each test, and the tests compare absolute post counts, so
// they rely on the clock's counts starting at zero.
struct Buffs : ::testing::Test {
    Testing::QueueClock clock;

    /// One update of the buff, as the manager runs it once a frame.
    void Step(CharacterBuff& buff) {
        clock.Tick();
        buff.Update();
    }
};

TEST_F(Buffs, ATimedBuffPostsStartRecoveryAndEndOnceAtTheirTimes) {
    auto buff = ClassFactory::CreateCharacterBuff(
        Entry(BuffType::ImmuneWaterBuff, BuffStateControlType::TimeControlBuff, 1, 5, 2));
    buff->Init();
    buff->Update();
    EXPECT_EQ(buff->State, BuffState::BuffStop) << "a stopped buff stays stopped";
    buff->RegisterBuff();
    // The cast is unchecked and holds only because the entry asked the factory for the
    // TimeControlBuff kind.
    auto& timed = static_cast<CharacterTimeControlBuff&>(*buff);
    int frames = 0, keepFrom = -1, recoveryAt = -1, endAt = -1;
    // The second condition forces a first pass, whatever state RegisterBuff left behind; without
    // it a buff still marked as stopped would skip the loop.
    while (buff->State != BuffState::BuffStop || frames == 0) {
        // Read before the step, because the update decides by the time it finds and not by the
        // time it leaves. The bounds below are all about this earlier value.
        const float t = timed.TimeState().BuffLastTime;
        const auto starts = clock.Posts(MessageType::BuffStart);
        const auto recoveries = clock.Posts(MessageType::BuffStartRecovery);
        const auto ends = clock.Posts(MessageType::BuffEnd);
        Step(*buff);
        if (frames == 0) {
            EXPECT_EQ(clock.Posts(MessageType::BuffStart), starts + 1) << "81 on the first update";
        }
        if (buff->State == BuffState::BuffKeep && keepFrom < 0) {
            keepFrom = frames;
            EXPECT_LT(t, 7.0f);
        }
        if (clock.Posts(MessageType::BuffStartRecovery) > recoveries) {
            recoveryAt = frames;
            EXPECT_LT(t, 2.0f);
            EXPECT_GE(t + kFrame, 2.0f) << "84 when the time first drops below the recovery";
        }
        if (clock.Posts(MessageType::BuffEnd) > ends) {
            endAt = frames;
            EXPECT_EQ(t, 0.0f) << "85 on the first update with no time left";
        }
        // Ends the test if the buff never stops. The 8 seconds need about 256 frames, so 1000
        // leaves ample room.
        ASSERT_LT(++frames, 1000);
    }
    EXPECT_EQ(keepFrom, 33);  // the update that sees t = 7 exactly still fires: t must drop below 7
    // The time starts at 1 + 5 + 2 = 8 and loses 1/32 a frame. Frame 193 sees 8 - 193/32, about
    // 1.97, the first value below the recovery's 2.
    EXPECT_EQ(recoveryAt, 33 + 5 * 32);
    EXPECT_GT(endAt, recoveryAt);
    EXPECT_EQ(clock.Posts(MessageType::BuffStart), 1u);
    EXPECT_EQ(clock.Posts(MessageType::BuffStartRecovery), 1u);
    EXPECT_EQ(clock.Posts(MessageType::BuffEnd), 1u);
}

// With a ratio of 1.5 the curve overshoots by a tenth to 1.5 * 1.1 = 1.65, and in the recovery it
// undershoots to 1 / 1.1, about 0.909, before it settles at 1.
TEST_F(Buffs, ASpeedUpRisesPastItsRatioHoldsItDipsBelowOneAndEndsAtOne) {
    auto buff = ClassFactory::CreateCharacterBuff(
        Entry(BuffType::SpeedUpBuff, BuffStateControlType::TimeControlBuff, 1, 5, 2, true, 1.5f));
    buff->Init();
    buff->RegisterBuff();
    // Both start outside the curve's range, so the first sample replaces them.
    float peak = 0, dip = 10;
    bool held = false;
    // Nine seconds of frames for a buff of eight, so it has stopped by the time the final state is
    // checked.
    for (int i = 0; i < 9 * 32; ++i) {
        Step(*buff);
        peak = std::max(peak, buff->CurRadio);
        if (buff->State == BuffState::BuffRecovery) dip = std::min(dip, buff->CurRadio);
        // One update with exactly the configured ratio is enough; the overshoot may still be
        // fading when the keep begins.
        if (buff->State == BuffState::BuffKeep) held = held || buff->CurRadio == 1.5f;
    }
    EXPECT_NEAR(peak, 1.65f, 0.01f);
    EXPECT_TRUE(held);
    EXPECT_NEAR(dip, 0.9090909f, 0.01f);
    EXPECT_EQ(buff->State, BuffState::BuffStop);
    EXPECT_EQ(buff->CurRadio, 1.0f);
}

// What a second registration does depends on the state it meets: firing leaves the time alone,
// recovery sets it back to the start of the keep.
TEST_F(Buffs, RegisteringAgainIsIgnoredWhileFiringAndRestartsTheKeepInRecovery) {
    auto buff = ClassFactory::CreateCharacterBuff(
        Entry(BuffType::ImmuneWaterBuff, BuffStateControlType::TimeControlBuff, 1, 5, 2));
    auto& timed = static_cast<CharacterTimeControlBuff&>(*buff);
    buff->Init();
    buff->RegisterBuff();
    Step(*buff);
    Step(*buff);
    ASSERT_EQ(buff->State, BuffState::BuffFiring);
    const float t = timed.TimeState().BuffLastTime;
    buff->RegisterBuff();
    // Compared exactly, since an ignored registration must not touch the time at all.
    EXPECT_EQ(timed.TimeState().BuffLastTime, t);
    while (buff->State != BuffState::BuffRecovery) Step(*buff);
    buff->RegisterBuff();
    // The time jumps to the keep and not to the full length, so the firing is skipped: the second
    // update is already in the keep, where a first registration gets there only at frame 33.
    EXPECT_EQ(timed.TimeState().BuffLastTime, timed.TimeState().KeepTimePoint);
    const auto starts = clock.Posts(MessageType::BuffStart);
    Step(*buff);
    EXPECT_EQ(buff->State, BuffState::BuffStart);
    // The restart counts as a new start, so a listener hears BuffStart a second time without a
    // BuffEnd between them.
    EXPECT_EQ(clock.Posts(MessageType::BuffStart), starts + 1);
    Step(*buff);
    EXPECT_EQ(buff->State, BuffState::BuffKeep);
}

TEST_F(Buffs, AQuickEndPostsTheEndOnceAndStops) {
    auto buff = ClassFactory::CreateCharacterBuff(
        Entry(BuffType::SpeedUpBuff, BuffStateControlType::TimeControlBuff, 1, 5, 2, true, 1.5f));
    buff->Init();
    buff->RegisterBuff();
    // Forty frames are past frame 33, where the keep begins, so the end cuts into a running keep.
    for (int i = 0; i < 40; ++i) Step(*buff);
    buff->QuickEndBuff();
    // The end message comes with the update after the call; the updates that follow must not post
    // it again.
    Step(*buff);
    EXPECT_EQ(clock.Posts(MessageType::BuffEnd), 1u);
    Step(*buff);
    EXPECT_EQ(buff->State, BuffState::BuffStop);
    Step(*buff);
    EXPECT_EQ(clock.Posts(MessageType::BuffEnd), 1u);
    EXPECT_EQ(buff->CurRadio, 1.0f);
}

// Here the firing and recovery times are 0 and the two animator callbacks close those phases
// instead; only the keep of 1 second is timed.
TEST_F(Buffs, AnAnimatorBuffWaitsForItsAnimationsAtBothEnds) {
    auto buff =
        ClassFactory::CreateCharacterBuff(Entry(BuffType::BigBuff, BuffStateControlType::AnimatorControlBuff, 0, 1, 0));
    buff->Init();
    buff->RegisterBuff();
    Step(*buff);
    EXPECT_EQ(buff->State, BuffState::BuffStart);
    EXPECT_EQ(clock.Posts(MessageType::BuffStartAnimatorStart), 1u);
    // About three seconds, longer than the firing and the keep together, to show that time alone
    // does not move the buff on.
    for (int i = 0; i < 100; ++i) Step(*buff);
    EXPECT_EQ(buff->State, BuffState::BuffFiring) << "no start animation end, no keep";
    buff->BuffStartAnimatorFinish();
    // The keep of 1 second is 32 frames; one more update carries the buff out of it.
    for (int i = 0; i < 33; ++i) Step(*buff);
    EXPECT_EQ(buff->State, BuffState::BuffStartRecovery);
    EXPECT_EQ(clock.Posts(MessageType::BuffEndAnimatorStart), 1u);
    Step(*buff);
    EXPECT_EQ(buff->State, BuffState::BuffRecovery);
    EXPECT_EQ(clock.Posts(MessageType::BuffEnd), 0u);
    buff->BuffEndAnimatorFinish();
    // No step lies between the callback and this check, so BuffEndAnimatorFinish itself posts the
    // end and stops the buff.
    EXPECT_EQ(clock.Posts(MessageType::BuffEnd), 1u);
    EXPECT_EQ(buff->State, BuffState::BuffStop);
}

// There is no Step in this test: RegisterBuff has to post all three messages itself, before it
// returns.
TEST_F(Buffs, AnInstantBuffStartsEndsItsAnimationAndEndsAtOnce) {
    auto buff =
        ClassFactory::CreateCharacterBuff(Entry(BuffType::CloneBuff, BuffStateControlType::InstantBuff, 0, 0, 0));
    buff->Init();
    buff->RegisterBuff();
    EXPECT_EQ(clock.Posts(MessageType::BuffStart), 1u);
    EXPECT_EQ(clock.Posts(MessageType::BuffEndAnimatorStart), 1u);
    EXPECT_EQ(clock.Posts(MessageType::BuffEnd), 1u);
    EXPECT_EQ(buff->CurRate(), 0.0f);
}

TEST_F(Buffs, TheRunningAbilityCannotBeFiredAgainButAnItemExtendsIt) {
    CharacterBuffManager manager(FullList());
    manager.Init();
    // RegisterBuff without an argument fires the type held here, while the overload with a type is
    // the item's way in.
    manager.CurActivityType = BuffType::SpeedUpBuff;
    manager.RegisterBuff();
    manager.Update();
    // Called by hand because no character manager listens in this test.
    manager.ActivityBuff(BuffType::SpeedUpBuff);  // the character manager's answer to 81
    // Sixty frames end inside the keep, which runs from frame 33 to about frame 193.
    for (int i = 0; i < 60; ++i) {
        clock.Tick();
        manager.Update();
    }
    ASSERT_EQ(manager.At(BuffType::SpeedUpBuff).State, BuffState::BuffKeep);
    // The reference value: the rate falls as the keep runs, so a lower one later means the buff
    // went on and a higher one means it was restarted.
    const float rate = manager.CurBuffKeepRate();
    manager.RegisterBuff();
    clock.Tick();
    manager.Update();
    EXPECT_LT(manager.CurBuffKeepRate(), rate) << "fired once: the keep runs on";
    EXPECT_EQ(clock.Posts(MessageType::BuffStart), 1u);
    manager.RegisterBuff(BuffType::SpeedUpBuff);
    clock.Tick();
    manager.Update();
    EXPECT_GT(manager.CurBuffKeepRate(), rate) << "the item restarted the keep";
    // With no ability chosen, firing does no harm and the rate reads as full.
    manager.CurActivityType = BuffType::NullBuff;
    manager.RegisterBuff();
    EXPECT_EQ(manager.CurBuffKeepRate(), 1.0f);
}

// The two refusals come from different places: the manager's constructor checks that the list is
// complete, the factory checks the kind.
TEST_F(Buffs, AListThatLacksATypeOrNamesAnUnknownKindIsRefused) {
    CharacterBuffConfig config = FullList();
    // Drops the entry of the last type in the enum.
    config.BuffList.pop_back();
    EXPECT_THROW(CharacterBuffManager{config}, std::invalid_argument);
    auto bad = Entry(BuffType::BigBuff, BuffStateControlType(7), 0, 0, 0);
    EXPECT_THROW(ClassFactory::CreateCharacterBuff(bad), std::out_of_range);
}

}  // namespace
}  // namespace CustomGame
