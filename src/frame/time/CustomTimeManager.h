#pragma once
/// The game-speed rate and the clocks. The rate is also the engine's time scale, so gameplay motion, which
/// multiplies the engine's (already scaled) frame time by the rate once more, goes with the square of it.
/// Wall-clock values are ticks: 100 ns of local time since 0001-01-01 00:00.
#include <cstdint>

namespace CustomGame {

class CustomTimeManager {
public:
    /// 0 paused, 1 normal, between them slow motion. Sets the engine's time scale too.
    static void SetFpsRate(float rate);
    static float GetFpsRate() { return m_timeRate; }
    /// The engine's frame time times the rate: real frame time x rate squared.
    static float GetDelateTime();
    /// The real frame duration, whatever the rate (0 included).
    static float GetReleTime();
    static std::int64_t GetCurTime();
    /// The number of the local day.
    static std::int64_t GetCurDay() { return GetCurTime() / 864000000000LL; }
    /// The second, 0 to 59, of the local wall clock.
    static int GetCurSecond();

    /// Ticks of 1970-01-01 00:00 (the engine's wall clock counts seconds from there).
    static constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;

private:
    static inline float m_timeRate = 0;  ///< 0 until the first scene switch sets 1
};

}  // namespace CustomGame
