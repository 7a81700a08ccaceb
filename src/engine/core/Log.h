#pragma once
/// The engine's debug log. Errors are counted: the playtest fails a script when the game logged any.
#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

namespace Log {

void Write(LogLevel level, std::string_view text);

template <typename... A>
void Info(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <typename... A>
void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <typename... A>
void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

/// Errors logged since start (or since ResetCounts).
int ErrorCount();
int WarningCount();
void ResetCounts();
/// Receives every line as well as stderr. Null restores stderr alone.
using Sink = std::function<void(LogLevel, std::string_view)>;
void SetSink(Sink sink);
/// Lines below this level are not printed (they still reach the sink). Info by default.
void SetPrintLevel(LogLevel level);

}  // namespace Log
}  // namespace Engine
