/*
 * One static rate drives both the engine's time scale and the gameplay delta; the wall-clock
 * readings do not depend on it.
 */
#include "frame/time/CustomTimeManager.h"

#include <cmath>

#include "engine/core/Time.h"

namespace CustomGame {

void CustomTimeManager::SetFpsRate(float rate) {
    m_timeRate = rate;
    Engine::Time::SetScale(rate);
}

float CustomTimeManager::GetDelateTime() {
    // At rate 0.5 a real 0.02 s frame arrives here as 0.01 and leaves as 0.005.
    return Engine::Time::Delta() * m_timeRate;
}

float CustomTimeManager::GetReleTime() {
    return Engine::Time::UnscaledDelta();
}

std::int64_t CustomTimeManager::GetCurTime() {
    const double seconds = Engine::Time::LocalWallClock();
    return kUnixEpochTicks + static_cast<std::int64_t>(std::floor(seconds * 1e7));
}

int CustomTimeManager::GetCurSecond() {
    const std::int64_t s = GetCurTime() / 10000000LL;
    return static_cast<int>(s % 60);
}

}  // namespace CustomGame
