#pragma once
/// One pooled instance: its index in its pool, the template id, whether it is lent, the instance and its
/// package. The element lives for the whole scene; an island change may replace its instance.
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "frame/pools/PrefabPackage.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace CustomGame {

class PrefabElement {
public:
    PrefabElement() = default;
    ~PrefabElement();
    PrefabElement(const PrefabElement&) = delete;
    PrefabElement& operator=(const PrefabElement&) = delete;

    /// Instantiates the template under parent, names it, switches it off and makes its package.
    bool Init(const std::string& templatePath, Engine::Transform& parent, const std::string& name, int id);
    /// Activates the instance and tells the package (lending).
    void OnLoad();
    /// Deactivates it, puts it back under parent and resets the package (giving back).
    void OnUnload(Engine::Transform& parent);
    /// Swaps the instance for one of another template, in place; active exactly when lent.
    void UpdatePrefab(const std::string& templatePath);
    void Destory();

    Engine::GameObject* CacheObj() const;
    Engine::Transform* CacheTransform() const;

    int Id = -1;
    std::string Name;
    bool State = false;      ///< lent
    unsigned LoadCount = 0;  ///< lendings so far: tells a borrower whether the object is still its own
    std::unique_ptr<PrefabPackage> Package;

private:
    Engine::Handle<Engine::GameObject> m_cacheObj;
};

}  // namespace CustomGame
