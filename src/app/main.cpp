// build/varrolin: the game in a desktop window.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <regex>
#include <string>

#include <SDL.h>
#include "app/AppPaths.h"

#include "app/AppWindow.h"
#include "app/DesktopHost.h"
#include "app/GameComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/SaveFolderLock.h"
#include "engine/storage/SqlitePrefs.h"

namespace {

constexpr const char* kFirstScene = "Scene/AppLoaddingScene";

// Prints one line to stderr and returns 1, so callers can hand the result on as the exit code.
int Fail(const std::string& line) {
    std::fprintf(stderr, "varrolin: %s\n", line.c_str());
    return 1;
}

// Runs from the command line to the end of the game. Locals are destroyed in reverse order, and
// that order is relied on: the engine goes before the host whose phone services it was given, the
// host before the window it refers to, and the save folder's lock last of these.
int Play(int argc, char** argv) {
    CLI::App cli{"Varrolin: a queue of small dinosaurs running along island courses."};
    std::string saveDir, assetsDir, size;
    bool version = false;
    cli.add_option("--save-dir", saveDir, "Folder of the save (default: $XDG_DATA_HOME/varrolin)");
    cli.add_option("--assets", assetsDir, "Folder of the game's assets");
    cli.add_option("--size", size, "Window size in points, WxH (e.g. 540x960)")->check([](const std::string& s) {
        // Two to five digits without a leading zero, so 540x960 passes while 0x960 and 5x9 do not.
        // An empty string tells CLI11 that the value is valid.
        return std::regex_match(s, std::regex("[1-9][0-9]{1,4}x[1-9][0-9]{1,4}")) ? "" : "expected WxH, e.g. 540x960";
    });
    cli.add_flag("--version", version, "Print the version and exit");
    // This macro returns from Play by itself for --help and for bad arguments.
    CLI11_PARSE(cli, argc, argv);
    if (version) {
        std::printf("varrolin %s\n", VARROLIN_VERSION);
        return 0;
    }

    const auto assets = CustomGame::AppPaths::FindAssets(assetsDir);
    if (!assets)
        return Fail(assetsDir.empty() ? "cannot find the assets folder; give it with --assets DIR"
                                      : "no assets folder at " + assetsDir);
    Engine::Resources::SetRoot(*assets);

    if (saveDir.empty()) saveDir = CustomGame::AppPaths::DefaultSaveFolder();
    std::string error;
    if (!CustomGame::AppPaths::MakeFolder(saveDir, error))
        return Fail("cannot make the save folder " + saveDir + " (" + error + "); give another with --save-dir DIR");
    // Taken before the save is opened and held by this local until Play returns, so the folder
    // stays locked while the engine runs.
    Engine::SaveFolderLock lock(saveDir);
    if (!lock.ok()) return Fail(lock.error());
    Engine::SaveFolder::Set(saveDir);

    int width = 0, height = 0;
    if (!size.empty()) {
        // The check on --size has already ensured that both numbers are there.
        std::sscanf(size.c_str(), "%dx%d", &width, &height);
    } else {
        CustomGame::AppWindow::DefaultSize(width, height);
    }
    auto window = CustomGame::AppWindow::Create(width, height, true, "Varrolin");
    if (auto* message = std::get_if<std::string>(&window)) return Fail(*message);
    auto& appWindow = *std::get<std::unique_ptr<CustomGame::AppWindow>>(window);

    CustomGame::DesktopHost host(appWindow, saveDir);
    auto prefs = std::make_unique<Engine::SqlitePrefs>(saveDir);
    // Looked at now because prefs is moved into the engine below. The window already exists, so
    // the message can be placed over it.
    if (!prefs->damagedFile().empty()) {
        // The player is told, in a dialog that works under a bare X server; the damaged file is kept aside.
        const std::string text =
            "Your saved progress could not be read, so the game starts afresh.\nThe damaged save is kept as " +
            prefs->damagedFile() + ".";
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Varrolin", text.c_str(),
                                 static_cast<SDL_Window*>(appWindow.device().NativeWindow()));
    }
    Engine::EngineRuntime engine(std::move(prefs), host.Phone(), host.RandomSeed());
    engine.EnableDrawing();
    // Has to come before Start, which loads a scene whose components are looked up by name.
    CustomGame::RegisterGameComponents(Engine::ComponentRegistry::Global());
    engine.Start(kFirstScene);
    engine.Run(host);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A failure that nothing below handled (out of memory, a broken install) ends the game with one line.
    try {
        // Locals of Play are unwound before the handler runs, so the window and the lock are gone
        // when the line is printed.
        return Play(argc, argv);
    } catch (const std::exception& e) {
        return Fail(std::string("stopped: ") + e.what());
    }
}
