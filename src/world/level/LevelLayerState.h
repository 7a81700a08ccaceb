#pragma once
/// One course layer's sequence: a list of stages, each a shuffled cycle of random groups drawn for the
/// island's rank, and for the obstacle layer the save groups and the easter egg counted in normal mixes.
#include <array>
#include <string>

#include "world/level/LevelConfig.h"

namespace CustomGame {

class LevelConfigManager;

class LevelLayerState {
public:
    LevelLayerState(const LevelLayerGlobalConfig& config, LevelConfigManager& configs);

    void Init();
    void Reset() { Init(); }
    void UpdateToNextLayerElement();
    void InitElementConfigCache();
    void UpdateSaveGroupParamater();
    void ShuffleOrderRandomCache(int max);

    const LevelLayerGlobalConfig& Config;
    MixGroupsParameters* CurMixGroupParameters = nullptr;

    int NormalMixCount() const { return m_curNormalMixGroupOrder; }
    int StageOrder() const { return m_curGlobalConfigElementOrder; }
    int NextSaveGroupAt() const { return m_nextSaveGroupStartShowOrder + m_nextSaveGroupShowRandomOrder; }
    int EasterEggAt() const { return m_showEasterEggNo; }
    const std::string& CachedGroup(int index) const { return m_mixGroupsRadomGroupIdCache[std::size_t(index)]; }

private:
    /// The random group at cycle position p.
    MixGroupsRadomGroup* GroupAt(int position);
    MixGroupsRadomGroup* Group(const std::string& id);
    /// Draws one mix of the group (null for an empty list).
    MixGroupsParameters* DrawMix(const MixGroupsRadomGroup& group);
    void NextStageOrPosition();

    LevelConfigManager& m_configs;
    const LevelLayerElementGroupConfig* m_curElementGroupConfig = nullptr;
    int m_curElementGroupConfigLength = 1;
    std::array<std::string, LevelConfig::kCacheSize> m_mixGroupsRadomGroupIdCache;
    std::array<int, LevelConfig::kCacheSize> m_orderRandomCache{};
    int m_curGlobalConfigElementOrder = 0;
    int m_curInGlobalConfigElementOrder = 0;
    int m_curNormalMixGroupOrder = 0;
    int m_nextSaveGroupStartShowOrder = 0;
    int m_nextSaveGroupShowRandomOrder = 0;
    int m_showEasterEggNo = 0;
};

}  // namespace CustomGame
