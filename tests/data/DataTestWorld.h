#pragma once
// A store, the shipped assets and a data manager built through the start-up steps; Restart destroys every
// data object and builds them again from the same store, as an app start does.
#include "SourceTree.h"
#include "data/DataManager.h"
#include "data/config/DataBalance.h"
#include "data/config/GameGlobalConfig.h"
#include "engine/assets/Resources.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SqlitePrefs.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace CustomGame::Testing {

inline std::vector<std::string> ShippedConfigArray() {
    return {"DataConfig/Setting Data Config", "DataConfig/Theme Data Config",   "DataConfig/Character Data Config",
            "DataConfig/Record Data Config",  "DataConfig/Party Data Config",   "DataConfig/Popularity Data Config",
            "DataConfig/Game Data Config",    "DataConfig/Mission Data Config", "",
            "DataConfig/Version Data Config"};
}

/// The store is a real prefs.db in a folder of its own, and a restart closes and opens it again.
class DataWorld {
public:
    explicit DataWorld(std::string assetRoot = SourceRoot() + "/assets") {
        static std::atomic<int> count{0};
        m_folder = std::filesystem::temp_directory_path() /
                   ("varrolin-data-world-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
        std::filesystem::create_directories(m_folder);
        m_prefs = std::make_unique<Engine::SqlitePrefs>(m_folder.string());
        m_oldRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(assetRoot);
        Engine::Prefs::SetCurrent(m_prefs.get());
    }
    ~DataWorld() {
        Stop();
        DataBalance::ReleaseInstance();
        GameGlobalConfig::ReleaseInstance();
        Engine::Prefs::SetCurrent(nullptr);
        m_prefs.reset();
        Engine::Resources::SetRoot(m_oldRoot);
        std::filesystem::remove_all(m_folder);
    }

    /// The ten start-up frames and the version fix-up.
    DataManager& Start() {
        Stop();
        m_world = std::make_unique<Engine::World>();
        DataManager& manager = m_world->CreateObject("DataManager").AddComponent<DataManager>();
        manager.Config.ConfigArray = ShippedConfigArray();
        manager.FirstInitStart();
        while (!manager.FirstInitData()) {
        }
        manager.FirstInitEnd();
        return manager;
    }
    /// What the last run wrote is committed (as at a frame's end), the store is closed and opened again from
    /// prefs.db, and every data object is built anew from it.
    DataManager& Restart() {
        Stop();
        m_prefs->Commit();
        m_prefs.reset();
        m_prefs = std::make_unique<Engine::SqlitePrefs>(m_folder.string());
        Engine::Prefs::SetCurrent(m_prefs.get());
        return Start();
    }
    void Stop() {
        m_world.reset();
        DataManager::ReleaseInstance();
    }

    Engine::Prefs& Store() { return *m_prefs; }

private:
    std::filesystem::path m_folder;
    std::unique_ptr<Engine::Prefs> m_prefs;
    std::unique_ptr<Engine::World> m_world;
    std::string m_oldRoot;
};

}  // namespace CustomGame::Testing
