#pragma once
/// The run and tutorial scenes' course configuration, indexed by id. It is checked when the scene starts;
/// a configuration that breaks a limit of the layers is refused (logged, naming the entry) and left empty,
/// so that no course is built from it.
#include <map>
#include <string>

#include "frame/observers/Singletons.h"
#include "world/level/LevelConfig.h"

namespace CustomGame {

class LevelConfigManager : public ScenePersistentSingleton<LevelConfigManager> {
public:
    void LoadFields(const Engine::Fields& fields) override;
    void Start() override;
    /// Builds the four dictionaries and picks the decoration variants. False (logged) when refused.
    bool Build();
    /// Replay: the decoration variants again.
    void Restart() { Config.Init(); }
    bool Refused() const { return m_refused; }

    template <typename T>
    static T* Find(std::map<std::string, T*>& dic, const std::string& id) {
        auto it = dic.find(id);
        return it == dic.end() ? nullptr : it->second;
    }

    LevelConfig Config;
    std::map<std::string, MixGroupsParameters*> MixGroupsDic;
    std::map<std::string, MixGroupsRadomGroup*> MixGroupsRadomGroupDic;
    std::map<std::string, LevelLayerElementConfig*> LevelLayerElementConfigDic;
    std::map<std::string, LevelLayerElementGroupConfig*> LevelLayerElementGroupConfigDic;

private:
    bool m_built = false;
    bool m_refused = false;
    std::string m_file;
};

}  // namespace CustomGame
