#pragma once
/// Finding the game's files by resource path ("DataConfig/Data Balance Config" is
/// assets/DataConfig/Data Balance Config.json). Parsed JSON is cached until ReleaseUnused or Clear.
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Resources {

/// The assets folder. Set once by the host before anything loads.
void SetRoot(std::string root);
const std::string& Root();

/// The file of a resource path: the root, the path, and the extension when the path has none.
std::string FilePath(std::string_view path, std::string_view extension = ".json");

/// Parsed JSON of a resource, shared. Null when the file is missing or malformed; the log then names the
/// file and, for a syntax error, the line and column.
std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);

/// Raw text of a resource file, e.g. a text bank. Nullopt when missing (logged).
std::optional<std::string> LoadText(std::string_view path, std::string_view extension = ".json");

bool Exists(std::string_view path, std::string_view extension = ".json");

/// Drops cached JSON that no one else holds ("garbage collection").
void ReleaseUnused();
void Clear();

}  // namespace Engine::Resources
