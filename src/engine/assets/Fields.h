#pragma once
/// A component's entry in a scene or template file, read field by field. Every read remembers its key; once a
/// component has loaded, a key that nothing read is reported as unknown. Errors name the file and the place:
///     assets/Prefab/Character/dino_350.json: objects[2].components.Animator.speed: expected a number
#include <nlohmann/json_fwd.hpp>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class GameObject;
class Component;

/// Finds objects that a field names, by path from the root of the template or scene being loaded.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual GameObject* ResolveObject(std::string_view path) const = 0;
};

class Fields {
public:
    Fields(const nlohmann::json& object, std::string file, std::string place,
           const ReferenceResolver* resolver = nullptr);
    ~Fields();

    bool Has(std::string_view key) const;

    /// Each Read leaves out untouched when the key is absent, and logs an error when it has the wrong type.
    /// Returns whether it read a value.
    bool Read(std::string_view key, bool& out) const;
    bool Read(std::string_view key, int& out) const;
    bool Read(std::string_view key, float& out) const;
    bool Read(std::string_view key, double& out) const;
    bool Read(std::string_view key, std::string& out) const;
    bool Read(std::string_view key, Vector2& out) const;  ///< [x, y]
    bool Read(std::string_view key, Vector3& out) const;  ///< [x, y, z]
    bool Read(std::string_view key, Vector4& out) const;
    bool Read(std::string_view key, Quaternion& out) const;  ///< Euler degrees [x, y, z]
    bool Read(std::string_view key, Color& out) const;       ///< "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] 0..1
    bool Read(std::string_view key, std::vector<int>& out) const;
    bool Read(std::string_view key, std::vector<float>& out) const;
    bool Read(std::string_view key, std::vector<std::string>& out) const;
    /// An enumeration by member name, from a table of names whose index is the value.
    bool ReadEnum(std::string_view key, int& out, const std::vector<std::string_view>& names) const;

    template <typename T>
    T Get(std::string_view key, T fallback) const {
        Read(key, fallback);
        return fallback;
    }

    /// An object named by path from the template's or scene's root. Null (and an error) when not found.
    GameObject* Object(std::string_view key) const;
    template <typename T>
    T* ComponentOf(std::string_view key) const;

    /// A nested object, read with the same rules; its place extends this one's.
    Fields Child(std::string_view key) const;
    /// The elements of an array of objects.
    std::vector<Fields> Children(std::string_view key) const;
    /// The raw value (marks the key read). Null json when absent.
    const nlohmann::json& Raw(std::string_view key) const;
    const nlohmann::json& json() const { return m_json; }

    /// Logs "file: place.key: message" as an error.
    void Error(std::string_view key, std::string_view message) const;
    /// Keys of this entry that no read touched. The loader reports them as unknown.
    std::vector<std::string> UnreadKeys() const;
    /// Marks a key as read without reading it (a key that the loader itself handles).
    void Consume(std::string_view key) const { m_read.insert(std::string(key)); }

    const std::string& file() const { return m_file; }
    const std::string& place() const { return m_place; }

private:
    const nlohmann::json* Find(std::string_view key) const;
    const nlohmann::json& m_json;
    std::string m_file, m_place;
    const ReferenceResolver* m_resolver;
    mutable std::set<std::string, std::less<>> m_read;
};

}  // namespace Engine

#include "engine/scene/GameObject.h"

template <typename T>
T* Engine::Fields::ComponentOf(std::string_view key) const {
    GameObject* o = Object(key);
    if (!o) return nullptr;
    T* c = o->GetComponent<T>();
    if (!c) Error(key, "the object has no component of the kind wanted");
    return c;
}
