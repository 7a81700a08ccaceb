#pragma once
/// The values a playtest script can read (`until`, `expect`, `print`): providers by exact name ("scene") and
/// by prefix ("pref." + a key). Later parts of the game add theirs; a value reads as text.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CustomGame::Playtest {

class ValueRegistry {
public:
    using Provider = std::function<std::string()>;
    /// Gets what follows the prefix; nullopt when there is no such value.
    using PrefixProvider = std::function<std::optional<std::string>(std::string_view rest)>;

    static ValueRegistry& Global();

    void Add(std::string name, Provider provider);
    void AddPrefix(std::string prefix, PrefixProvider provider);
    /// Nullopt when no provider knows the name.
    std::optional<std::string> Read(std::string_view name) const;

private:
    std::vector<std::pair<std::string, Provider>> m_exact;
    std::vector<std::pair<std::string, PrefixProvider>> m_prefixed;
};

/// `pref.KEY`: the stored value, or "none" when absent.
void AddPrefValues(ValueRegistry& registry);

/// Whether `found OP expected` holds: as numbers when both are numbers, else as texts (== and != only).
/// Nullopt when OP is unknown or orders texts.
std::optional<bool> Compare(std::string_view found, std::string_view op, std::string_view expected);

}  // namespace CustomGame::Playtest
