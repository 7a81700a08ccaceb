// A preferences store that lives in memory only: for tests, and for a save folder that could not be opened.
#include "engine/storage/Prefs.h"

#include <map>
#include <string>
#include <variant>

namespace Engine {
namespace {

// Each key holds a single variant, so a key has one kind at a time, that of its last write.
// Getters don't convert: after SetInt("a", 1), GetFloat("a", 2) returns 2. The values live only as
// long as the object.
class MemoryPrefs final : public Prefs {
public:
    int GetInt(std::string_view key, int defaultValue) const override {
        const Value* value = Find(key);
        return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : defaultValue;
    }
    float GetFloat(std::string_view key, float defaultValue) const override {
        const Value* value = Find(key);
        return value && std::holds_alternative<float>(*value) ? std::get<float>(*value) : defaultValue;
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        const Value* value = Find(key);
        return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                                    : std::string(defaultValue);
    }
    void SetInt(std::string_view key, int value) override { m_values.insert_or_assign(std::string(key), value); }
    void SetFloat(std::string_view key, float value) override { m_values.insert_or_assign(std::string(key), value); }
    // Key and text are copied into strings the map owns, so the caller's views need not outlive
    // the call.
    void SetString(std::string_view key, std::string_view value) override {
        m_values.insert_or_assign(std::string(key), std::string(value));
    }
    bool HasKey(std::string_view key) const override { return Find(key) != nullptr; }
    void DeleteKey(std::string_view key) override {
        // Deleting an absent key does nothing.
        if (auto it = m_values.find(key); it != m_values.end()) m_values.erase(it);
    }
    void DeleteAll() override { m_values.clear(); }
    Kind KindOf(std::string_view key) const override {
        const Value* value = Find(key);
        // This must come first, as the tests below dereference value. String is simply what
        // remains of the three alternatives, so a new one in Value needs its own test here.
        if (!value) return Kind::None;
        if (std::holds_alternative<int>(*value)) return Kind::Int;
        if (std::holds_alternative<float>(*value)) return Kind::Float;
        return Kind::String;
    }
    // The setters have already changed the map, so nothing is pending and there is nothing that
    // can fail.
    bool Commit() override { return true; }

private:
    using Value = std::variant<int, float, std::string>;

    // The pointer refers to the value inside the map and dangles once that key is deleted; the
    // callers here use it at once and don't keep it.
    const Value* Find(std::string_view key) const {
        auto it = m_values.find(key);
        return it == m_values.end() ? nullptr : &it->second;
    }

    // std::less<> lets find compare a string_view with the stored keys directly; with the default
    // comparator those lookups would not compile.
    std::map<std::string, Value, std::less<>> m_values;
};

}  // namespace

std::unique_ptr<Prefs> MakeMemoryPrefs() {
    return std::make_unique<MemoryPrefs>();
}

}  // namespace Engine
