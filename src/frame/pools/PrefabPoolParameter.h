#pragma once
/// One template of the pool configuration, and the configuration: the templates in build order.
/// The three counters are written by the pool at run time.
#include <string>
#include <vector>

namespace Engine {
class Fields;
}

namespace CustomGame {

enum class ObjectType : int;  // data/ObjectType.h

struct PrefabPoolParameter {
    std::string Id;                 ///< the template's key in its spawn pool, and the name of every instance
    ObjectType BelongType{};        ///< Landforms until read
    std::string ContainPrefab;      ///< resource path of the object template
    bool SelfDestory = false;       ///< instances give themselves back
    bool AutoEnsureNumber = false;  ///< grows when all instances are lent
    bool RandomName = false;
    bool ShowShadow = false;  ///< idle instances hang under "PoolRoot"
    int ContainNumber = 0;
    int DeactivityNumber = 0;
    int ActivityNumber = 0;

    void Load(const Engine::Fields& fields);
};

struct PoolConfig {
    std::vector<PrefabPoolParameter> AllPrefabPoolParameters;
    void Load(const Engine::Fields& fields);
};

}  // namespace CustomGame
