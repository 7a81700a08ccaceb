/*
 * Checks the loaded configuration once and indexes its lists by id. LoadFields reads the data, and
 * Start runs Build, which checks, empties a refused configuration, fills the four dictionaries and
 * lets Config.Init pick the variants. The dictionaries point into Config's lists, so those must
 * not be resized or replaced afterwards without filling them again.
 */
#include "world/level/LevelConfigManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "frame/pools/PoolManager.h"

namespace CustomGame {
namespace {

template <typename T>
void Fill(std::map<std::string, T*>& dic, std::vector<T>& list) {
    dic.clear();
    for (T& item : list) dic.emplace(item.Id, &item);
}

}  // namespace

void LevelConfigManager::LoadFields(const Engine::Fields& fields) {
    m_file = fields.file();
    Config.Load(fields.Child("Config"));
}

void LevelConfigManager::Start() {
    Build();
}

bool LevelConfigManager::Build() {
    // A later call gives the first result again and leaves the dictionaries and variants alone.
    if (m_built) return !m_refused;
    m_built = true;
    // Templates are checked against the scene's pool configuration, read before any component starts; a
    // scene without pools places nothing, so there is nothing to check.
    std::function<bool(ObjectType, const std::string&)> templateOf;
    if (PoolManager::HasInstance() && !PoolManager::Instance().Config.AllPrefabPoolParameters.empty()) {
        const PoolConfig& pools = PoolManager::Instance().Config;
        templateOf = [&pools](ObjectType type, const std::string& id) {
            for (const PrefabPoolParameter& p : pools.AllPrefabPoolParameters)
                if (p.BelongType == type && p.Id == id) return true;
            return false;
        };
    }
    const std::string fault = Config.Check(templateOf);
    if (!fault.empty()) {
        Engine::Log::Error("{}: the course configuration is refused: {}", m_file, fault);
        // Emptied before the dictionaries are filled, so they end up empty too and lookups give
        // null instead of pointing into refused data.
        Config = {};
        m_refused = true;
    }
    Fill(MixGroupsDic, Config.MixGroupsParametesList);
    Fill(MixGroupsRadomGroupDic, Config.MixGroupsRadomGroupList);
    Fill(LevelLayerElementConfigDic, Config.LevelLayerElementConfigList);
    Fill(LevelLayerElementGroupConfigDic, Config.LevelLayerElementGroupConfigList);
    Config.Init();
    return !m_refused;
}

}  // namespace CustomGame
