// build/playtest: runs the game on a scripted host. See the driver in src/app/playtest.
#include <CLI/CLI.hpp>
#include "AllocationCounter.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <new>
#include <regex>
#include <sstream>

#include "app/AppPaths.h"
#include "app/playtest/PlaytestDriver.h"
#include "engine/assets/Resources.h"

// Reads the whole script into memory before the game is launched; an unreadable script, a missing
// assets folder or a failed launch each end with status 1.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): a tool may stop on one
    CLI::App cli{"Runs Varrolin on a scripted host: a virtual clock, a temporary save, no window."};
    CustomGame::Playtest::Options options;
    std::string assetsDir, size, script;
    cli.add_option("--seed", options.seed, "Seed of the game's random source (default 1)");
    cli.add_option("--save-dir", options.saveDir, "Play on this save folder (default: a new temporary one)");
    cli.add_option("--assets", assetsDir, "Folder of the game's assets");
    // The check returns an empty string to accept and a message to refuse. Each side needs two to
    // five digits with no leading zero, so 540x960 passes and 9x960 does not.
    cli.add_option("--size", size, "Screen size in pixels, WxH (default 540x960)")->check([](const std::string& s) {
        return std::regex_match(s, std::regex("[1-9][0-9]{1,4}x[1-9][0-9]{1,4}")) ? "" : "expected WxH, e.g. 540x960";
    });
    cli.add_flag("--draw", options.draw, "Draw every frame (offscreen)");
    cli.add_flag("--watch-course", options.watchCourse,
                 "While the autopilot plays, fail on a course object placed or taken back in view and on a pool "
                 "that runs dry");
    cli.add_option("SCRIPT", script, "Script file, or - for standard input")->required();
    // Returns from main at once on --help or a bad option.
    CLI11_PARSE(cli, argc, argv);
    // The check above already guarantees the form, so the sscanf result is not tested; without
    // --size the defaults in options stand.
    if (!size.empty()) std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height);

    std::string text;
    if (script == "-") {
        // Reads to the end of input, so a piped script starts only once its writer closes the
        // pipe. These iterators keep spaces and newlines, which >> would skip.
        text.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
        std::ifstream in(script, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "playtest: cannot read the script %s\n", script.c_str());
            return 1;
        }
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto assets = CustomGame::AppPaths::FindAssets(assetsDir);
    if (!assets) {
        // The joined message is a temporary that lives until fprintf returns, so its c_str() stays
        // valid for the call.
        std::fprintf(stderr, "playtest: %s\n",
                     assetsDir.empty() ? "cannot find the assets folder; give it with --assets DIR"
                                       : ("no assets folder at " + assetsDir).c_str());
        return 1;
    }
    Engine::Resources::SetRoot(*assets);

    CustomGame::Playtest::GlobalHooks().allocations = [] { return std::uint64_t(AllocationCounter::Count()); };
    // The driver gets standard output while this tool's own errors go to stderr, so the two can be
    // redirected apart.
    CustomGame::Playtest::Driver driver(options, std::cout);
    std::string error;
    if (!driver.Open(error)) {
        std::fprintf(stderr, "playtest: %s\n", error.c_str());
        return 1;
    }
    // The driver's result becomes the exit status, nonzero when the script fails.
    return driver.Run(text);
}
