#pragma once
/// A loaded scene: a name and the root objects it owns. The world holds the live scenes and one persistent
/// scene for objects that survive loads.
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    ~Scene();
    const std::string& name() const { return m_name; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return m_roots; }

private:
    friend class World;
    friend class GameObject;
    std::string m_name;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

/// Builds a scene's objects from its asset, a part per Step, so that a background load spreads over frames.
class SceneBuilder {
public:
    virtual ~SceneBuilder() = default;
    /// Builds the next part into the scene given at creation; returns progress, 1 when complete.
    /// False from Failed() means the build cannot go on (logged).
    virtual float Step() = 0;
    virtual bool Failed() const { return false; }
};

}  // namespace Engine
