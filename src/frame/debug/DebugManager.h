#pragma once
/// A log collector for the developers: inside the editor it keeps lines and writes them to Debug.txt in the
/// save folder; outside the editor (the game, the playtest) it keeps nothing and writes nothing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace CustomGame {

class DebugManager : public Engine::Component {
public:
    /// Inside the editor: keeps "(" + id + ")" + value.
    static void AddLog(std::string_view value, int id);
    /// Inside the editor: (over)writes Debug.txt with every kept line, one per line, in order.
    static void Log();
    /// The host's flag.
    static bool InsideEditor();
    static const std::vector<std::string>& CachedLines() { return m_cacheList; }

private:
    static inline std::vector<std::string> m_cacheList;
};

}  // namespace CustomGame
