#pragma once
/// The table of component names: how a scene or template file names a component ("MeshRenderer",
/// "GameController") and how it is made. Engine systems and the game register their components at start-up.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static ComponentRegistry& Global();

    void Add(std::string name, Factory factory);
    template <typename T>
    void Add(std::string name) {
        Add(std::move(name), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }
    /// Takes a name out of the table (tests that registered their own components).
    void Remove(std::string_view name);
    /// Null when the name is not in the table.
    std::unique_ptr<Component> Create(std::string_view name) const;
    bool Contains(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    struct Entry {
        std::string name;
        Factory factory;
    };
    std::vector<Entry> m_entries;  // sorted by name
};

}  // namespace Engine
