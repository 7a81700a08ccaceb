// build/make-save: writes a prepared save (prefs.db) for scripts, shots and soaks, through the game's own data
// objects so that every key is stored as the game stores it.
//
//   make-save KIND FOLDER
//
// KIND is one of
//   tutorial  the tutorial is done; the next launch lands in the hub's guided first selection
//   hub       the guided selection is done too, with 2,000 coins
//   half      half the islands open (the lower ranks, levelled half-way), half of each open island's dinosaurs
//             found, 20,000 coins
//   complete  every island open at its top level, every dinosaur found, every type at its top level,
//             99,999 coins
// The islands' coin clocks start at the playtest's first moment (2026-01-01 12:00 local time).
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/AppPaths.h"
#include "app/playtest/PlaytestDriver.h"
#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/PopularityData.h"
#include "data/ThemeData.h"
#include "data/config/DataBalance.h"
#include "data/record/RecordData.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/SqlitePrefs.h"
#include "frame/time/CustomTimeManager.h"

namespace {

using namespace CustomGame;

enum class Kind { Tutorial, Hub, Half, Complete };

const std::map<std::string, Kind> kKinds{
    {"tutorial", Kind::Tutorial}, {"hub", Kind::Hub}, {"half", Kind::Half}, {"complete", Kind::Complete}};

DataManager& StartData(Engine::World& world) {
    DataManager& data = world.CreateObject("DataManager").AddComponent<DataManager>();
    data.Config.ConfigArray = {
        "DataConfig/Setting Data Config", "DataConfig/Theme Data Config",   "DataConfig/Character Data Config",
        "DataConfig/Record Data Config",  "DataConfig/Party Data Config",   "DataConfig/Popularity Data Config",
        "DataConfig/Game Data Config",    "DataConfig/Mission Data Config", "",
        "DataConfig/Version Data Config"};
    data.FirstInit();
    return data;
}

/// Opens the islands of the lower `share` of the ranks at `levelShare` of their top level.
void OpenIslands(DataManager& data, float share, float levelShare) {
    ThemeData& themes = *data.ThemeData();
    PopularityData& popularity = *data.PopularityData();
    for (int t = 0; t < static_cast<int>(ThemeType::ThemeCount); ++t) {
        ThemeElementData& island = themes.GetThemeElementData(t);
        if (float(island.Rank) >= share * float(static_cast<int>(ThemeType::ThemeCount))) continue;
        island.Show();
        if (island.Level == 0) {
            island.Unlock(CustomTimeManager::GetCurTime());
            popularity.ThemeUnlockAddPopularity(island.Rank);
        }
        const int top = std::max(1, int(std::lround(float(island.MaxLevel) * levelShare)));
        while (island.Level < top) {
            island.LevelUp();
            popularity.ThemeLevelUpAddPopularity(island.Rank, island.Level);
        }
        island.LastCollectCoinTime = CustomTimeManager::GetCurTime();
        island.Save();
    }
}

/// Finds `share` of the dinosaurs of every open island and levels their types to `levelShare`.
void FindCharacters(DataManager& data, float share, float levelShare) {
    CharacterData& characters = *data.CharacterData();
    ThemeData& themes = *data.ThemeData();
    PopularityData& popularity = *data.PopularityData();
    std::map<ThemeType, int> seen;
    for (int order = 0; order < characters.CharacterCount(); ++order) {
        const int id = characters.CharacterAt(order).Id;
        const ThemeType theme = characters.GetCharacterTheme(id);
        const ThemeElementData& island = themes.GetThemeElementData(theme);
        const int nth = seen[theme]++;
        if (id == 0 || island.Level <= 0) continue;
        if (share < 1 && nth % 2 == 1) continue;
        CharacterElementData& c = characters.GetCharacterElementData(id);
        if (!c.Finded) {
            c.Finded = true;
            popularity.CharacterFindedAddPopularity(island.Rank, characters.GetCharacterRealOrder(id));
        }
        c.Save();
        CharacterTypeElementData& type = characters.GetCharacterTypeElementData(id);
        const int top = std::max(1, int(std::lround(float(type.MaxLevel) * levelShare)));
        while (type.Level < top) type.LevelUp();
        type.Save();
    }
}

}  // namespace

static int Run(int argc, char** argv) {
    CLI::App app{"Writes a prepared save for scripts, shots and soaks."};
    std::string kindName, folder, assets;
    app.add_option("KIND", kindName, "tutorial, hub, half or complete")->required();
    app.add_option("FOLDER", folder, "The save folder (made if missing)")->required();
    app.add_option("--assets", assets, "Folder of the game's assets");
    CLI11_PARSE(app, argc, argv);

    const auto kind = kKinds.find(kindName);
    if (kind == kKinds.end()) {
        fmt::print(stderr, "make-save: unknown kind '{}' (tutorial, hub, half, complete)\n", kindName);
        return 1;
    }
    const auto root = AppPaths::FindAssets(assets);
    std::string error;
    if (!root || !AppPaths::MakeFolder(folder, error)) {
        fmt::print(stderr, "make-save: {}\n", root ? folder + ": " + error : "no assets folder found");
        return 1;
    }
    Engine::Resources::SetRoot(*root);
    Engine::Time::BeginFrame(0, Playtest::StartClock());

    auto prefs = std::make_unique<Engine::SqlitePrefs>(folder);
    Engine::Prefs::SetCurrent(prefs.get());
    {
        Engine::World world;
        DataManager& data = StartData(world);
        GameData& game = *data.GameData();
        game.HasFinishTutorial = true;
        game.HasFinishEduSelectTuturial = kind->second != Kind::Tutorial;
        // The tutorial ends with its dinosaur caught; the hub's guided selection shows it.
        data.CharacterData()->FindCharacter(DataBalance::Instance().Config.FirstFindCharacter);
        int coins = 0;
        switch (kind->second) {
            case Kind::Tutorial:
                break;
            case Kind::Hub:
                coins = 2000;
                break;
            case Kind::Half:
                OpenIslands(data, 0.5f, 0.5f);
                FindCharacters(data, 0.5f, 0.5f);
                coins = 20000;
                break;
            case Kind::Complete:
                OpenIslands(data, 1, 1);
                FindCharacters(data, 1, 1);
                coins = 99999;
                break;
        }
        if (coins > 0) data.RecordData()->SetGlobalCoinNum(coins);
        data.SaveAll();
        if (!prefs->Commit()) {
            fmt::print(stderr, "make-save: could not write {}/prefs.db\n", folder);
            return 1;
        }
        fmt::print("{}: {} save, {} dinosaurs found\n", folder, kindName,
                   data.CharacterData()->GetUnlockCharacterNumber());
    }
    Engine::Prefs::SetCurrent(nullptr);
    return 0;
}

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        fmt::print(stderr, "make-save: {}\n", e.what());
        return 1;
    }
}
