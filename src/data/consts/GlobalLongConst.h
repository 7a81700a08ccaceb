#pragma once
/// Time spans in 100-nanosecond ticks, the unit of every stored time (counted from 1 January of year 1 on
/// the local wall clock).
#include <cstdint>

namespace CustomGame {

struct GlobalLongConst {
    static constexpr std::int64_t TimeTransParaUSec = 1'000'000;
    static constexpr std::int64_t TimeTransParaTwiceSec = 20'000'000;
    static constexpr std::int64_t TimeTransParaSec = 10'000'000;
    static constexpr std::int64_t TimeTransParaMin = 600'000'000;
    static constexpr std::int64_t TimeTransParaHour = 36'000'000'000;  ///< Above 32 bits.
};

}  // namespace CustomGame
