/*
 * Collects lines in a static list shared by all callers and writes them out on request, with both
 * steps gated by InsideEditor.
 */
#include "frame/debug/DebugManager.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Host.h"

namespace CustomGame {

bool DebugManager::InsideEditor() {
    const Engine::Host* host = Engine::Host::Current();
    // No host counts as outside the editor, so Log may dereference Current after this check.
    return host && host->InsideEditor();
}

void DebugManager::AddLog(std::string_view value, int id) {
    if (!InsideEditor()) return;
    m_cacheList.push_back(fmt::format("({}){}", id, value));
}

void DebugManager::Log() {
    if (!InsideEditor()) return;
    const std::filesystem::path path = std::filesystem::path(Engine::Host::Current()->SaveFolder()) / "Debug.txt";
    std::ofstream out(path, std::ios::trunc);
    // The lines stay in the list, so the next call rewrites them together with newer ones.
    for (const std::string& line : m_cacheList) out << line << '\n';
    if (!out) Engine::Log::Warning("Could not write {}", path.string());
}

}  // namespace CustomGame
