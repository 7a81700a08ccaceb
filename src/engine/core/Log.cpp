/*
 * Counts warnings and errors, prints lines at or above the print level to stderr, and passes every
 * line to the sink if one is set.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace Engine::Log {
namespace {
int g_errors = 0;
int g_warnings = 0;
Sink g_sink;
LogLevel g_printLevel = LogLevel::Info;
}  // namespace

void Write(LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) ++g_errors;
    if (level == LogLevel::Warning) ++g_warnings;
    if (level >= g_printLevel) {
        // Indexed by the level's value, so the order must follow LogLevel.
        static constexpr const char* kTags[] = {"info", "warning", "error"};
        // The length is passed explicitly because a string_view need not end in a null.
        std::fprintf(stderr, "[%s] %.*s\n", kTags[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
    }
    if (g_sink) g_sink(level, text);
}

int ErrorCount() {
    return g_errors;
}
int WarningCount() {
    return g_warnings;
}
void ResetCounts() {
    g_errors = g_warnings = 0;
}
void SetSink(Sink sink) {
    g_sink = std::move(sink);
}
void SetPrintLevel(LogLevel level) {
    g_printLevel = level;
}

}  // namespace Engine::Log
