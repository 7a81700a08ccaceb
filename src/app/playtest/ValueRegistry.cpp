/*
 * Keeps named callbacks in two lists and answers a read by running the first one that fits, exact
 * names before prefixes. Nothing is cached, so each read reflects the moment it is made. The text
 * it returns can be handed to the comparison, which decides for itself whether both sides are
 * numbers.
 */
#include "app/playtest/ValueRegistry.h"

#include <fmt/format.h>
#include <charconv>

#include "engine/storage/Prefs.h"

namespace CustomGame::Playtest {
namespace {

std::optional<double> Number(std::string_view text) {
    double v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // The whole text must be consumed: "12" is a number, "12px" and "" are not.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return v;
}

}  // namespace

ValueRegistry& ValueRegistry::Global() {
    static ValueRegistry registry;
    return registry;
}

// A name added twice keeps both entries, and Read stops at the earlier one, so a later provider
// cannot replace it.
void ValueRegistry::Add(std::string name, Provider provider) {
    m_exact.emplace_back(std::move(name), std::move(provider));
}
void ValueRegistry::AddPrefix(std::string prefix, PrefixProvider provider) {
    m_prefixed.emplace_back(std::move(prefix), std::move(provider));
}

std::optional<std::string> ValueRegistry::Read(std::string_view name) const {
    for (const auto& [n, p] : m_exact)
        if (n == name) return p();
    // The name must be longer than the prefix, so a bare "pref." matches nothing here. The first
    // fitting prefix decides: if its provider returns nullopt, later prefixes are not tried.
    for (const auto& [prefix, p] : m_prefixed)
        if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix)
            return p(name.substr(prefix.size()));
    return std::nullopt;
}

void AddPrefValues(ValueRegistry& registry) {
    registry.AddPrefix("pref.", [](std::string_view key) -> std::optional<std::string> {
        const Engine::Prefs& prefs = Engine::Prefs::Current();
        switch (prefs.KindOf(key)) {
            case Engine::Prefs::Kind::Int:
                return std::to_string(prefs.GetInt(key));
            case Engine::Prefs::Kind::Float:
                return fmt::format("{}", prefs.GetFloat(key));
            case Engine::Prefs::Kind::String:
                return prefs.GetString(key);
            case Engine::Prefs::Kind::None:
                break;
        }
        return "none";
    });
}

std::optional<bool> Compare(std::string_view found, std::string_view op, std::string_view expected) {
    const auto a = Number(found), b = Number(expected);
    // "1.50" == "1.5" holds because both parse. With "none" on one side the texts are compared
    // instead, and an ordering such as "none" < "5" gives nullopt, not false.
    if (a && b) {
        if (op == "==") return *a == *b;
        if (op == "!=") return *a != *b;
        if (op == "<") return *a < *b;
        if (op == "<=") return *a <= *b;
        if (op == ">") return *a > *b;
        if (op == ">=") return *a >= *b;
        return std::nullopt;
    }
    if (op == "==") return found == expected;
    if (op == "!=") return found != expected;
    return std::nullopt;
}

}  // namespace CustomGame::Playtest
