#pragma once
/// Counts calls of the global operator new in the binaries that link tests/support (the tests, the benchmarks,
/// the playtest), so that a warm frame can be shown to allocate nothing. The game itself does not link it.
#include <cstdint>

namespace AllocationCounter {

/// Allocations since the process started (every form of operator new, from any thread).
std::int64_t Count();

}  // namespace AllocationCounter
