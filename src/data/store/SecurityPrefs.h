#pragma once
/// The key-value store of the player's data. In the game every call goes to the engine's preferences; the
/// other back end, an enciphered JSON file in the save folder, is dormant but complete (UseFileStore switches
/// to it, for tools and tests).
#include <string>
#include <string_view>

namespace CustomGame {

class SecurityPrefs {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// The file back end writes its file (atomically); the engine's preferences commit at the frame's end anyway.
    static void Save();

    /// true (the game): the engine's preferences. false: the file. Drops the file's content held in memory.
    static void UseFileStore(bool useFile);
    /// The file's path: the save folder and a fixed name of 32 hexadecimal digits and ".vqa".
    static std::string FilePath();
};

}  // namespace CustomGame
