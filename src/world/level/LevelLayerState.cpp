/*
 * Decides which mix a layer places next. Init and each stage change fill a cache with random group
 * ids and shuffle the order in which they are read; UpdateToNextLayerElement then advances the
 * counters, takes the group at the current position and draws one of its mixes into
 * CurMixGroupParameters. In the obstacle layer, scheduled save groups and one special group can
 * take the place of the cached group, and mix "0" serves when none is drawn.
 */
#include "world/level/LevelLayerState.h"

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/ThemeData.h"
#include "data/config/DataBalance.h"
#include "data/config/GameGlobalConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/managers/MainManager.h"
#include "run/states/RunStateManager.h"
#include "world/level/LevelConfigManager.h"

namespace CustomGame {
namespace {

ThemeType CurTheme() {
    RunStateManager* run = RunStateManager::Live();
    return run ? run->Theme->CurThemeType : ThemeType::ThemeSeaSide;
}

int ThemeRank() {
    DataManager* data = DataManager::Live();
    ThemeData* themes = data ? data->ThemeData() : nullptr;
    return themes ? themes->GetThemeElementData(CurTheme()).Rank : 0;
}

/// The save groups' block: one falls in every `end` normal mixes, at from..end within it.
struct SaveBlock {
    int from = 1, end = 1;
};
SaveBlock CharacterBlock() {
    const nlohmann::json& c = GameGlobalConfig::Instance().GlobalCharacterConfig();
    SaveBlock b;
    b.from = c.at("CharacterFromInUnitLevelNum").get<int>();
    b.end = c.at("CharacterEndInUnitLevelNum").get<int>();
    return b;
}

bool InPlay() {
    RunStateManager* run = RunStateManager::Live();
    return run && run->Game->State == RunGameStateType::Play;
}

bool CanShowCharacter() {
    RunStateManager* run = RunStateManager::Live();
    return run && run->Character->CanShowCharacter();
}

bool CanShowUnfinded() {
    RunStateManager* run = RunStateManager::Live();
    return run && run->Character->CanShowUnfindedCharacter();
}

bool NormalSection() {
    RunStateManager* run = RunStateManager::Live();
    return !run || run->Level->CurLevelType() == RunLevelStateType::Normal;
}

}  // namespace

LevelLayerState::LevelLayerState(const LevelLayerGlobalConfig& config, LevelConfigManager& configs)
    : Config(config), m_configs(configs) {
    Init();
}

MixGroupsRadomGroup* LevelLayerState::Group(const std::string& id) {
    return LevelConfigManager::Find(m_configs.MixGroupsRadomGroupDic, id);
}

// Positions wrap at the cycle length: with length 5, position 7 reads order entry 2, which in turn
// gives the index of the cached id. The minimum of 1 keeps the remainder from dividing by zero.
MixGroupsRadomGroup* LevelLayerState::GroupAt(int position) {
    const int length = std::max(1, m_curElementGroupConfigLength);
    return Group(m_mixGroupsRadomGroupIdCache[std::size_t(m_orderRandomCache[std::size_t(position % length)])]);
}

MixGroupsParameters* LevelLayerState::DrawMix(const MixGroupsRadomGroup& group) {
    if (group.RamGroupKeyList.empty()) return nullptr;
    const std::string& id =
        group.RamGroupKeyList[std::size_t(Engine::Random::Inclusive(0, int(group.RamGroupKeyList.size()) - 1))];
    return LevelConfigManager::Find(m_configs.MixGroupsDic, id);
}

void LevelLayerState::Init() {
    m_curNormalMixGroupOrder = 0;
    m_curGlobalConfigElementOrder = 0;
    InitElementConfigCache();
    m_curInGlobalConfigElementOrder = 0;
    m_nextSaveGroupStartShowOrder = 0;
    if (!DataManager::TutorialFinished()) {
        // During the tutorial the first save group has offset 6; UpdateSaveGroupParamater then
        // sets the start to 6 and uses an offset of 2 from there on.
        m_nextSaveGroupShowRandomOrder = 6;
    } else {
        const SaveBlock b = CharacterBlock();
        m_nextSaveGroupShowRandomOrder = Engine::Random::Inclusive(b.from, b.end);
    }
    if (MixGroupsRadomGroup* group = GroupAt(0)) CurMixGroupParameters = DrawMix(*group);
    m_showEasterEggNo = Engine::Random::Inclusive(10, 19);
}

// The ids are cached in element order: elements A and B with repeats 2 and 1 give A, A, B, where
// each entry is a fresh draw from its element's list. The theme's rank is read again here, so a
// stage change takes the current theme into account.
void LevelLayerState::InitElementConfigCache() {
    const int rank = ThemeRank();
    const LevelLayerGlobalConfigElement& stage = Config.GlobalCfgElements[std::size_t(m_curGlobalConfigElementOrder)];
    m_curElementGroupConfig =
        LevelConfigManager::Find(m_configs.LevelLayerElementGroupConfigDic, stage.ElementGroupConfigKey);
    m_curElementGroupConfigLength = stage.OneTurnNo;
    std::size_t index = 0;
    if (m_curElementGroupConfig) {
        const auto& ids = m_curElementGroupConfig->ElementConfigList;
        for (std::size_t e = 0; e < ids.size(); ++e) {
            const LevelLayerElementConfig* element =
                LevelConfigManager::Find(m_configs.LevelLayerElementConfigDic, ids[e]);
            if (!element || element->MixGroupsRadomGroupList.empty()) continue;
            const auto& list = element->MixGroupsRadomGroupList;
            for (int n = 0;
                 n < m_curElementGroupConfig->ElementConfigRepeatNo[e] && index < m_mixGroupsRadomGroupIdCache.size();
                 ++n) {
                // Redrawn until open at this rank; the load check makes sure one at rank 0 exists.
                const std::string* id = nullptr;
                do {
                    id = &list[std::size_t(Engine::Random::Inclusive(0, int(list.size()) - 1))];
                } while (Group(*id) && Group(*id)->MinOrder > rank);
                m_mixGroupsRadomGroupIdCache[index++] = *id;
            }
        }
    }
    // Only the first OneTurnNo entries are put in random order. If 8 were drawn and OneTurnNo is
    // 5, the last 3 stay unused in this stage.
    ShuffleOrderRandomCache(stage.OneTurnNo);
}

void LevelLayerState::ShuffleOrderRandomCache(int max) {
    for (int i = 0; i < LevelConfig::kCacheSize; ++i) m_orderRandomCache[std::size_t(i)] = i;
    for (int i = std::min(max, LevelConfig::kCacheSize) - 1; i >= 1; --i)
        std::swap(m_orderRandomCache[std::size_t(i)], m_orderRandomCache[std::size_t(Engine::Random::Inclusive(0, i))]);
}

void LevelLayerState::NextStageOrPosition() {
    ++m_curNormalMixGroupOrder;
    const LevelLayerGlobalConfigElement& stage = Config.GlobalCfgElements[std::size_t(m_curGlobalConfigElementOrder)];
    // The count has to go past EndNo: with EndNo 10 the change comes at mix 11. The last stage has
    // no successor, so it just keeps counting positions.
    if (stage.EndNo > 0 && stage.EndNo < m_curNormalMixGroupOrder &&
        m_curGlobalConfigElementOrder + 1 < int(Config.GlobalCfgElements.size())) {
        ++m_curGlobalConfigElementOrder;
        InitElementConfigCache();
        m_curInGlobalConfigElementOrder = 0;
    } else {
        // Not reset at the end of a cycle, as GroupAt wraps it; the same order repeats until the
        // stage changes.
        ++m_curInGlobalConfigElementOrder;
    }
}

void LevelLayerState::UpdateToNextLayerElement() {
    if (Config.Type != LevelLayerType::MixObstacle) {
        NextStageOrPosition();
        if (MixGroupsRadomGroup* group = GroupAt(m_curInGlobalConfigElementOrder))
            CurMixGroupParameters = DrawMix(*group);
        return;
    }
    std::string key = "0";
    // Returning before NextStageOrPosition freezes the counters, so the stages and the save
    // schedule go on where they stopped when the normal section comes back.
    if (!NormalSection()) {
        CurMixGroupParameters = LevelConfigManager::Find(m_configs.MixGroupsDic, key);
        return;
    }
    NextStageOrPosition();
    MixGroupsRadomGroup* group = GroupAt(m_curInGlobalConfigElementOrder);
    const int n = m_curNormalMixGroupOrder;
    const int s = NextSaveGroupAt();
    const bool tutorialDone = DataManager::TutorialFinished();
    if (n == m_showEasterEggNo && tutorialDone) {
        // The special group wins over a save group due at the same mix. The schedule still has to
        // advance, because the count never returns to s and later save groups would not come.
        if (n == s) UpdateSaveGroupParamater();
        group = Group("20000");
    } else if (n == s) {
        UpdateSaveGroupParamater();
        if (InPlay() && group) {
            static constexpr const char* kSaveGroupByRank[] = {"2000", "2000", "3000", "4000"};
            // Rank picks the group: 0 and 1 give "2000", 2 gives "3000", 3 gives "4000". Other
            // ranks keep the cached group.
            if (group->Rank >= 0 && group->Rank <= 3) group = Group(kSaveGroupByRank[group->Rank]);
        }
        // r / 10 runs from 0.0 to 0.8. With a rate of 0.45, the values 0 to 4 pass, 5 cases out of
        // 9.
        const int r = Engine::Random::Inclusive(0, 8);
        if (CanShowCharacter() && float(r) / 10.0f < DataBalance::Instance().CharacterShowUnfindedMaxRate() &&
            CanShowUnfinded())
            group = Group("1000");
        if (!tutorialDone && CanShowCharacter() && CanShowUnfinded()) group = Group("1000");
    }
    if (group && !group->RamGroupKeyList.empty()) {
        const int index = Engine::Random::Inclusive(0, int(group->RamGroupKeyList.size()) - 1);
        const std::string& id = group->RamGroupKeyList[std::size_t(index)];
        if (m_configs.MixGroupsDic.contains(id)) {
            key = id;
        } else {
            Engine::Log::Info("{}", index);
            Engine::Log::Info("{}", group->RamGroupKeyList.size());
            Engine::Log::Info("{}", id);
        }
    }
    CurMixGroupParameters = LevelConfigManager::Find(m_configs.MixGroupsDic, key);
}

void LevelLayerState::UpdateSaveGroupParamater() {
    if (DataManager::TutorialFinished()) {
        const SaveBlock b = CharacterBlock();
        // Moves on by the whole block, whatever the offset drawn in it. With a block of 3 to 8,
        // start 0 becomes 8 and the new offset is again 3 to 8.
        m_nextSaveGroupStartShowOrder += b.end;
        m_nextSaveGroupShowRandomOrder = Engine::Random::Inclusive(b.from, b.end);
    } else {
        m_nextSaveGroupStartShowOrder += m_nextSaveGroupShowRandomOrder;
        m_nextSaveGroupShowRandomOrder = 2;
    }
}

}  // namespace CustomGame
