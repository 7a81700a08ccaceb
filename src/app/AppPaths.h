#pragma once
/// Where the desktop game finds its assets and keeps its save, whatever the working directory.
#include <optional>
#include <string>

namespace CustomGame::AppPaths {

/// The assets folder: the one given (it must exist), else the first that exists of: next to the
/// executable, ../share/varrolin/assets from it, the installed data folder, the source tree's. Nullopt when
/// none does.
std::optional<std::string> FindAssets(const std::string& given);
/// $XDG_DATA_HOME/varrolin, or ~/.local/share/varrolin when that is unset or not absolute.
std::string DefaultSaveFolder();
/// Makes the folder and its parents; false (with the reason in error) when it cannot.
bool MakeFolder(const std::string& folder, std::string& error);

}  // namespace CustomGame::AppPaths
