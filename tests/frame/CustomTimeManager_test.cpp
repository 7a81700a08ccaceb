/*
 * Checks that game time shrinks with the square of the rate while real time does not, and that the
 * day number changes at local midnight. Both tests feed Engine::Time by hand through BeginFrame
 * and reset it afterwards, because it is shared state.
 */
#include "frame/time/CustomTimeManager.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"

namespace CustomGame {

TEST(CustomTimeManager, RateSquaresGameTimeButRealTimeStaysReal) {
    Engine::Time::Reset();
    CustomTimeManager::SetFpsRate(0.5f);
    Engine::Time::BeginFrame(1.0f / 60, 0);
    // 0.5 squared is 0.25, so a frame of 1/60 s counts as 0.25/60 s of game time.
    EXPECT_NEAR(CustomTimeManager::GetDelateTime(), 0.25f / 60, 1e-7);
    EXPECT_NEAR(CustomTimeManager::GetReleTime(), 1.0f / 60, 1e-7);
    CustomTimeManager::SetFpsRate(0);
    Engine::Time::BeginFrame(1.0f / 60, 0);
    EXPECT_EQ(CustomTimeManager::GetDelateTime(), 0);
    EXPECT_NEAR(CustomTimeManager::GetReleTime(), 1.0f / 60, 1e-7);  // no 0/0 while paused
    // The rate is static and outlives the test, so it goes back to 1 for whatever runs next.
    CustomTimeManager::SetFpsRate(1);
    Engine::Time::Reset();
}

TEST(CustomTimeManager, DayTurnsAtLocalMidnight) {
    // 2026-01-01 23:59:59 and 00:00:00 the next day, as local seconds since 1970.
    const double lastSecond = 1767311999.0, midnight = 1767312000.0;
    Engine::Time::BeginFrame(0, lastSecond);
    const auto day = CustomTimeManager::GetCurDay();
    EXPECT_EQ(CustomTimeManager::GetCurSecond(), 59);
    Engine::Time::BeginFrame(0, midnight);
    EXPECT_EQ(CustomTimeManager::GetCurDay(), day + 1);
    // The divisor is 86400 seconds times 10,000,000, so a zero remainder means the time is a whole
    // number of days.
    EXPECT_EQ(CustomTimeManager::GetCurTime() % 864000000000LL, 0);
    Engine::Time::Reset();
}

}  // namespace CustomGame
