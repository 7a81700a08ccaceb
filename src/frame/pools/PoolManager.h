#pragma once
/// The run scene's pools, one spawn pool per ObjectType, built one template per frame while the scene loads.
#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "frame/observers/Singletons.h"
#include "frame/pools/PrefabPoolParameter.h"
#include "frame/pools/Shelter.h"
#include "frame/pools/SpawnPool.h"

namespace CustomGame {

class PoolManager : public ScenePersistentSingleton<PoolManager> {
public:
    void LoadFields(const Engine::Fields& fields) override { Config.Load(fields.Child("Config")); }
    PoolManager();
    void Start() override;

    /// Builds the next configured template's pool and answers false; true once all are built.
    bool AddNextPrefabPool();
    void AddPrefabPool(PrefabPoolParameter& p);
    void AddSpawnPool(ObjectType spawnType);
    /// Null when no template of that type is configured.
    SpawnPool* GetSpawnPool(ObjectType spawnType);
    void Reset();

    PoolConfig Config;
    Engine::Transform* ShowShadowObjectParent = nullptr;
    CustomGame::Shelter Shelter;

private:
    std::vector<std::unique_ptr<SpawnPool>> m_pools;  ///< by ObjectType, one slot per type
    int m_initPrefabPoolNum = 0;
};

}  // namespace CustomGame
