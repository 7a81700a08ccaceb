// build/campaign: a whole campaign by touch alone, from an empty save, until every island is open and every
// dinosaur but id 0 is found: the tutorial, runs on the autopilot, purchases in the hub, parties with bets, and
// the clock moving on between sittings. Prints the pace at each milestone, what the coins went to and the last
// finds; the script it played can be written out and played again through tests/play/run-script.sh.
//
//   campaign [--seed N] [--save-dir DIR] [--transcript FILE] [--runs-per-sitting N] [--hours-away H]
//            [--max-runs N] [--stop-after-islands K]
// It fails when the player gets stuck, or runs out of runs before the goal: `--stop-after-islands 1 --max-runs 8`
// holds the first island to the pace that content asks for.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>

#include <stdlib.h>

#include "Player.h"
#include "app/AppPaths.h"
#include "engine/assets/Resources.h"

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): a tool may stop on one
    CLI::App cli{"Plays a whole campaign from an empty save and prints its pace."};
    std::uint64_t seed = 1;
    std::string saveDir, transcriptFile, assetsDir;
    Campaign::Habits habits;
    cli.add_option("--seed", seed, "Seed of the game and of the player's choices (default 1)");
    cli.add_option("--save-dir", saveDir, "Save folder, emptied first (default: a new temporary one)");
    cli.add_option("--transcript", transcriptFile, "Write the script that was played to this file");
    cli.add_option("--runs-per-sitting", habits.runsPerSitting, "Runs in one sitting (default 4)");
    cli.add_option("--hours-away", habits.hoursAway, "Hours between two sittings (default 4)");
    cli.add_option("--max-runs", habits.maxRuns, "Give up after this many runs (default 400)");
    cli.add_option("--stop-after-islands", habits.stopAfterIslands,
                   "Done once this many islands are bought (default: all, and every dinosaur found)");
    cli.add_option("--assets", assetsDir, "Folder of the game's assets");
    CLI11_PARSE(cli, argc, argv);

    const auto assets = CustomGame::AppPaths::FindAssets(assetsDir);
    if (!assets) {
        fmt::print(stderr, "campaign: cannot find the assets folder\n");
        return 1;
    }
    Engine::Resources::SetRoot(*assets);
    const bool temporary = saveDir.empty();
    if (temporary) {
        std::string pattern = (std::filesystem::temp_directory_path() / "varrolin-campaign-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            fmt::print(stderr, "campaign: cannot make a temporary save folder\n");
            return 1;
        }
        saveDir = pattern;
    }
    std::filesystem::remove_all(saveDir);
    std::filesystem::create_directories(saveDir);

    std::vector<std::string> transcript{
        fmt::format(
            "# A campaign by touch from an empty save, as build/campaign played it and wrote it down:\n"
            "#   build/campaign --seed {} --runs-per-sitting {} --hours-away {} --max-runs {} --transcript FILE\n"
            "# Each sitting ends by checking the found dinosaurs, the coins and the open islands; a change to\n"
            "# the game's play or balance that moves them is caught here (write the file again to take it).",
            seed, habits.runsPerSitting, habits.hoursAway, habits.maxRuns),
        fmt::format("# options: --seed {}", seed)};
    Campaign::Player player(seed, saveDir, habits);
    std::string why;
    const bool done = player.Play(transcript, why);

    fmt::print("{:<24} {:>5} {:>9} {:>9} {:>7} {:>7}\n", "milestone", "runs", "play min", "sittings", "coins",
               "earned");
    for (const auto& m : player.Milestones())
        fmt::print("{:<24} {:>5} {:>9.1f} {:>9} {:>7} {:>7}\n", m.what, m.runs, m.playMinutes, m.sittings, m.coins,
                   m.earned);
    fmt::print(
        "{}: {} runs ({} left through the pause, the queue living on), {:.1f} minutes of play, {} sittings, "
        "{:.1f} days\n",
        done ? "complete" : "stopped", player.Runs(), player.RunsGivenUp(), player.PlayMinutes(), player.Sittings(),
        player.DaysPlayed());
    fmt::print("{}\n{}\n", player.Holdings(), player.LastFound(12));
    if (!transcriptFile.empty()) {
        std::ofstream out(transcriptFile);
        for (const auto& lines : transcript) out << lines << '\n';
    }
    if (temporary) std::filesystem::remove_all(saveDir);
    if (!done) {
        fmt::print("campaign: {}\n", why);
        return 1;
    }
    return 0;
}
