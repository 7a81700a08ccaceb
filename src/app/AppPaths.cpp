/*
 * Settles three folder questions at startup: where the assets are, where the save goes by default,
 * and whether a save folder can be made. The functions share no state; FindAssets reports failure
 * with an empty optional, MakeFolder with false and a reason.
 */
#include "app/AppPaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef VARROLIN_SOURCE_ASSETS
#define VARROLIN_SOURCE_ASSETS ""
#endif
#ifndef VARROLIN_INSTALL_ASSETS
#define VARROLIN_INSTALL_ASSETS ""
#endif

namespace fs = std::filesystem;

namespace CustomGame::AppPaths {

std::optional<std::string> FindAssets(const std::string& given) {
    std::error_code ec;
    if (!given.empty()) {
        if (fs::is_directory(given, ec)) return fs::absolute(given, ec).lexically_normal().string();
        return std::nullopt;
    }
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read dir stays empty, and the first two candidates become relative
    // to the working directory.
    const fs::path dir = ec ? fs::path() : exe.parent_path();
    const fs::path candidates[] = {dir / "assets", dir / "../share/varrolin/assets", VARROLIN_INSTALL_ASSETS,
                                   VARROLIN_SOURCE_ASSETS};
    for (const fs::path& c : candidates)
        if (!c.empty() && fs::is_directory(c, ec)) return c.lexically_normal().string();
    return std::nullopt;
}

std::string DefaultSaveFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/varrolin";
    const char* home = std::getenv("HOME");
    return std::string(home && home[0] ? home : ".") + "/.local/share/varrolin";
}

bool MakeFolder(const std::string& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The folder itself is tested, because create_directories also returns false for a folder that
    // already existed.
    if (!fs::is_directory(folder)) {
        error = ec ? ec.message() : "not a folder";
        return false;
    }
    return true;
}

}  // namespace CustomGame::AppPaths
