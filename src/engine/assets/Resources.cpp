/*
 * Turns resource paths into files under one root folder, reads them as text and keeps parsed JSON
 * in a map. LoadJson goes through LoadText and FilePath; text is read from disk on each call,
 * while JSON is parsed once per path until its entry is dropped.
 */
#include "engine/assets/Resources.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace Engine::Resources {
namespace {
std::string g_root = "assets";
std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> g_cache;

bool HasExtension(std::string_view path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    // A dot counts only after the last slash: "a/b.json" has an extension, "a.b/c" has none.
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}
}  // namespace

void SetRoot(std::string root) {
    g_root = std::move(root);
    // Entries are keyed by path without the root, so old ones would answer for the new folder.
    g_cache.clear();
}
const std::string& Root() {
    return g_root;
}

std::string FilePath(std::string_view path, std::string_view extension) {
    std::string file = g_root;
    file += '/';
    file += path;
    if (!HasExtension(path)) file += extension;
    return file;
}

std::optional<std::string> LoadText(std::string_view path, std::string_view extension) {
    const std::string file = FilePath(path, extension);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Missing resource \"{}\" (looked for {})", path, file);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Exists(std::string_view path, std::string_view extension) {
    // Opens the file without logging, unlike LoadText, so callers can word their own error.
    return std::ifstream(FilePath(path, extension)).good();
}

std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path) {
    if (auto it = g_cache.find(path); it != g_cache.end()) return it->second;
    auto text = LoadText(path);
    if (!text) return nullptr;
    try {
        auto json = std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text));
        // Reached only when parsing succeeded: a failed file is read again on the next call.
        g_cache.emplace(std::string(path), json);
        return json;
    } catch (const nlohmann::json::parse_error& e) {
        Log::Error("{}: malformed JSON: {}", FilePath(path), e.what());
        return nullptr;
    }
}

void ReleaseUnused() {
    std::erase_if(g_cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}
void Clear() {
    // Callers that still hold a pointer keep their JSON alive.
    g_cache.clear();
}

}  // namespace Engine::Resources
