/*
 * Sends each key-value call down one of two paths, picked by a single flag: to the engine's
 * preferences, or to a JSON object in memory. That object is loaded from the enciphered file on
 * first use and then answers the reads. Setters and deletes on this path change only memory, so
 * nothing reaches the disk until Save is called. A file that could not be read is remembered as
 * damaged until Save has dealt with it.
 */
#include "data/store/SecurityPrefs.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "data/store/DataStoreProcessor.h"
#include "engine/core/Log.h"
#include "engine/storage/Crypto.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFolder.h"

namespace CustomGame {
namespace {
bool _userDefaultPrefs = true;
// Empty until first use. Once filled it holds a JSON object, never null or an array, because
// writing by key and erasing by key throw on an array.
std::optional<nlohmann::json> _rootJsonData;
bool _rootJsonDamaged = false;  ///< the file could not be read: it is set aside before the first save

const std::string& RootJsonDataName() {
    // The hashed text fixes the file name, so changing it would make the game look for another
    // file and no longer find existing stores.
    static const std::string name = Engine::Crypto::Md5Hex("Varrolin player data") + ".vqa";
    return name;
}

nlohmann::json& RootJsonData() {
    if (!_rootJsonData) {
        auto loaded = DataStoreProcessor::Load(SecurityPrefs::FilePath(), true);
        // Null means a missing or empty file and is fine. Valid JSON of another shape, such as
        // [1,2], counts as damaged because it has no keys.
        _rootJsonDamaged = !loaded || !(loaded->is_object() || loaded->is_null());
        if (_rootJsonDamaged)
            Engine::Log::Error("{}: the store cannot be read; starting empty", SecurityPrefs::FilePath());
        // The flag is tested first because loaded may be nullopt when it is set, and must not be
        // dereferenced then.
        _rootJsonData = (_rootJsonDamaged || loaded->is_null()) ? nlohmann::json::object() : *loaded;
    }
    return *_rootJsonData;
}
}  // namespace

std::string SecurityPrefs::FilePath() {
    return Engine::SaveFolder::Path() + "/" + RootJsonDataName();
}

void SecurityPrefs::UseFileStore(bool useFile) {
    _userDefaultPrefs = !useFile;
    // Changes not yet saved are lost here, even if the back end stays the same. The next file
    // access loads again and sets the damage flag anew.
    _rootJsonData.reset();
    _rootJsonDamaged = false;
}

bool SecurityPrefs::HasKey(std::string_view key) {
    if (_userDefaultPrefs) return Engine::Prefs::Current().HasKey(key);
    return RootJsonData().contains(key);
}

int SecurityPrefs::GetInt(std::string_view key, int defaultValue) {
    if (_userDefaultPrefs) return Engine::Prefs::Current().GetInt(key, defaultValue);
    const auto& root = RootJsonData();
    auto it = root.find(key);
    // Accepts any JSON number, so a stored 2.7 reads as 2, while the text "5" gives the default.
    return it != root.end() && it->is_number() ? it->get<int>() : defaultValue;
}

void SecurityPrefs::SetInt(std::string_view key, int value) {
    if (_userDefaultPrefs) return Engine::Prefs::Current().SetInt(key, value);
    RootJsonData()[std::string(key)] = value;
}

float SecurityPrefs::GetFloat(std::string_view key, float defaultValue) {
    if (_userDefaultPrefs) return Engine::Prefs::Current().GetFloat(key, defaultValue);
    const auto& root = RootJsonData();
    auto it = root.find(key);
    // A number written by SetInt is accepted too: 3 reads as 3.0.
    return it != root.end() && it->is_number() ? float(it->get<double>()) : defaultValue;
}

void SecurityPrefs::SetFloat(std::string_view key, float value) {
    if (_userDefaultPrefs) return Engine::Prefs::Current().SetFloat(key, value);
    RootJsonData()[std::string(key)] = double(value);
}

std::string SecurityPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    if (_userDefaultPrefs) return Engine::Prefs::Current().GetString(key, defaultValue);
    const auto& root = RootJsonData();
    auto it = root.find(key);
    return it != root.end() && it->is_string() ? it->get<std::string>() : std::string(defaultValue);
}

void SecurityPrefs::SetString(std::string_view key, std::string_view value) {
    if (_userDefaultPrefs) return Engine::Prefs::Current().SetString(key, value);
    RootJsonData()[std::string(key)] = std::string(value);
}

void SecurityPrefs::DeleteKey(std::string_view key) {
    if (_userDefaultPrefs) return Engine::Prefs::Current().DeleteKey(key);
    RootJsonData().erase(std::string(key));
}

void SecurityPrefs::DeleteAll() {
    if (_userDefaultPrefs) return Engine::Prefs::Current().DeleteAll();
    // RootJsonData loads the file first if needed, so damage is still noticed and the next Save
    // still sets the old file aside.
    RootJsonData() = nlohmann::json::object();
}

void SecurityPrefs::Save() {
    if (_userDefaultPrefs) {
        Engine::Prefs::Current().Commit();
        return;
    }
    // Nothing loaded means nothing was changed, so the file is left as it is.
    if (!_rootJsonData) return;
    if (_rootJsonDamaged) {  // never write over a file that could not be read
        const std::string aside = FilePath() + ".damaged";
        std::rename(FilePath().c_str(), aside.c_str());
        Engine::Log::Warning("The unreadable store was set aside as {}", aside);
        // Cleared so that a later Save does not move the newly written file onto the one set
        // aside.
        _rootJsonDamaged = false;
    }
    DataStoreProcessor::Save(*_rootJsonData, FilePath(), true);
}

}  // namespace CustomGame
