#pragma once
/// The instances of one template. A growing pool adds an instance when all are lent; a fixed one answers
/// null (and logs) when full. Finding an idle instance scans from index 0.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "frame/pools/PrefabElement.h"
#include "frame/pools/PrefabPoolParameter.h"

namespace CustomGame {

class PrefabPool {
public:
    PrefabPool(Engine::Transform& container, PrefabPoolParameter& state, Engine::Transform* showShadowParent);

    PrefabElement* Load();
    PrefabElement* Load(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Transform* parent = nullptr);
    void Unload(PrefabElement& element);
    void Reset();
    /// A new template for every instance; lent ones are given back.
    void UpdatePrefab(const std::string& newPrefabObject);
    /// A new template for every instance; lent ones stay where they are with the new model.
    void UpdatePrefabWithOutHide(const std::string& newPrefabObject);
    void DestoryAll();

    const PrefabPoolParameter& state() const { return *m_state; }
    std::size_t Count() const { return m_elements.size(); }
    PrefabElement& Element(std::size_t i) { return *m_elements[i]; }

    /// Gives an instance the look that an island theme gave the others; run on each instance the pool grows by.
    std::function<void(Engine::GameObject&)> Restyle;
    bool SelfDestory = false;
    bool AutoEnsureNumber = false;
    bool RandomName = false;
    std::string PrefabObject;

private:
    int FindIdle();
    void Lend(PrefabElement& e);

    PrefabPoolParameter* m_state;
    Engine::Transform* m_parentTransform;
    std::vector<std::unique_ptr<PrefabElement>> m_elements;  ///< index = Id
};

}  // namespace CustomGame
