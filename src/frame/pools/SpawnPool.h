#pragma once
/// The pools of one ObjectType, by template id, under a container object named after the type.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/pools/PrefabPool.h"

namespace CustomGame {

enum class ObjectType : int;  // data/ObjectType.h

class SpawnPool {
public:
    SpawnPool(ObjectType type, Engine::Transform& container) : Type(type), m_container(&container) {}

    /// A second template with the same id is refused (logged).
    void AddPrefabPool(PrefabPoolParameter& newPrefabPool, Engine::Transform* showShadowParent);
    /// Null (and logged) for an id that this pool does not hold, or when a fixed pool is full.
    PrefabElement* Load(const std::string& name);
    PrefabElement* Load(const std::string& name, Engine::Vector3 position, Engine::Quaternion rotation,
                        Engine::Transform* parent = nullptr);
    void Unload(PrefabElement& element);
    void UnloadIgnoreSelfDestory(PrefabElement& element);
    PrefabPool* GetPrefabPool(const std::string& name);
    void Reset();

    const std::vector<std::string>& keys() const { return m_keyList; }
    ObjectType Type;

private:
    std::map<std::string, std::unique_ptr<PrefabPool>, std::less<>> m_prefabPools;
    std::vector<std::string> m_keyList;
    Engine::Transform* m_container;
};

}  // namespace CustomGame
