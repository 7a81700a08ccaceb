/*
 * Turns the growth of records into mission progress and moves missions from unshown to active,
 * scored and finished. Each goal keeps a start value, and its progress is the watched record minus
 * that start. During a run UpdateActivityMissionState marks active missions whose goals are all
 * met; at the end UpdateScoreMission moves them to the score list and refills their slots from the
 * pool, then FinishScoreMission sets their finished flags. Mission states, the active list and the
 * pool describe the same missions and have to change together. MissionStateManager passes outside
 * calls on to the live MissionData.
 */
#include "data/MissionData.h"

#include "data/DataManager.h"
#include "data/config/DataBalance.h"
#include "data/consts/GlobalStringConst.h"
#include "data/localization/LocalizationDataElement.h"
#include "data/record/RecordData.h"
#include "data/record/RecordDataElement.h"
#include "data/store/SecurityPrefs.h"
#include "data/store/StoredValue.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/startup/ClassFactory.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace CustomGame {

// The save key is built from positions in the configuration: goal 0 of mission 12 uses
// "Mission12Goal0". Moving a mission or goal in the configuration therefore hands it another one's
// stored start value. The record is pointed at, not owned, so the record table must outlive the
// goal.
MissionDataGoal::MissionDataGoal(const MissionDataGoalConfig& config, int belongId, int index, RecordData& records)
    : ShowInDescribe(config.ShowInDes),
      m_dataType(GlobalStringConst::RecordDataTypeDic.At(config.DataType)),
      m_dataValueType(config.DataValueType),
      m_condition(config.Condition),
      m_listenData(&records.GetDataElement(m_dataType)),
      m_listenDataOffset(config.Offset),
      m_saveKey("Mission" + std::to_string(belongId) + "Goal" + std::to_string(index)) {}

MissionCountingGoal::MissionCountingGoal(const MissionDataGoalConfig& config, int belongId, int index,
                                         RecordData& records)
    : MissionDataGoal(config, belongId, index, records), m_goal(config.Goal) {}

// A stored start value wins over the current record, which is how a lasting mission keeps its
// progress over an app start. With nothing stored, progress begins at zero from this moment.
void MissionCountingGoal::TakeStoredSnapshot() {
    if (std::optional<int> stored = StoredValue::ReadInt(m_saveKey)) {
        m_listenStartValue = *stored;
        m_hasSave = true;
    } else {
        m_listenStartValue = WatchedValue();
        m_hasSave = false;
    }
}

// With a start value of 120 and a goal of 50, a record of 170 gives a progress of 50, which passes
// under More; under the other condition 50 passes too and 51 does not.
bool MissionCountingGoal::CheckFinish() const {
    const int progress = WatchedValue() - m_listenStartValue;
    return m_condition == MissionGoalCondition::More ? progress >= m_goal : progress <= m_goal;
}

// Caps the shown progress at the goal under More: growth of 70 against a goal of 50 reads as 50.
// Under the other condition the goal is the lower bound instead.
int MissionCountingGoal::GetCurValue() const {
    const int progress = WatchedValue() - m_listenStartValue;
    return m_condition == MissionGoalCondition::More ? std::min(progress, m_goal) : std::max(progress, m_goal);
}

void MissionCountingGoal::Save() {
    SecurityPrefs::SetInt(m_saveKey, m_listenStartValue);
    m_hasSave = true;
}

void MissionCountingGoal::DelSaveDate() {
    // The flag is set when a start value was read from the store or written by Save, so goals that
    // never had a key make no delete call.
    if (m_hasSave) SecurityPrefs::DeleteKey(m_saveKey);
}

MissionIntDataGoal::MissionIntDataGoal(const MissionDataGoalConfig& config, int belongId, int index,
                                       RecordData& records)
    : MissionCountingGoal(config, belongId, index, records) {
    // This can't move to the base constructor: WatchedValue is pure virtual there, and the
    // override is reached only once this class's own constructor body runs.
    TakeStoredSnapshot();
}

int MissionIntDataGoal::WatchedValue() const {
    // The cast is to a reference, so a record of another kind throws std::bad_cast instead of
    // being misread.
    return dynamic_cast<const RecordDataIntElement&>(*m_listenData).Value();
}

MissionIntArrayDataGoal::MissionIntArrayDataGoal(const MissionDataGoalConfig& config, int belongId, int index,
                                                 RecordData& records)
    : MissionCountingGoal(config, belongId, index, records) {
    TakeStoredSnapshot();
}

int MissionIntArrayDataGoal::WatchedValue() const {
    // The configured offset picks which entry of the array record is watched.
    return dynamic_cast<const RecordDataIntArrayElement&>(*m_listenData).GetValue(m_listenDataOffset);
}

MissionElementData::MissionElementData(const MissionDataConfigElement& config, int id, RecordData& records)
    : Id(id), Rank(config.Rank), LifeCycle(config.LifeCycle) {
    for (std::size_t i = 0; i < config.DataGoalList.size(); ++i) {
        // The goal gets its position in the configuration, not in m_goalArray, so a skipped goal
        // doesn't shift the save keys of those after it.
        std::unique_ptr<MissionDataGoal> goal =
            ClassFactory::CreateMissionGoalFactory(config.DataGoalList[i], id, static_cast<int>(i), records);
        if (!goal) continue;
        // Taken before the push, so it is the index this goal is about to get in m_goalArray. If
        // several goals are marked, the last one is shown; if none is, the first.
        if (config.DataGoalList[i].ShowInDes) m_showInDesGoalId = static_cast<int>(m_goalArray.size());
        m_goalArray.push_back(std::move(goal));
    }
}

const std::string& MissionElementData::Describe(const LocalizationDataElement& bank) const {
    return bank.GetTaskDescribe(Id);
}

// All goals must hold in the same call, as no result is kept per goal. Once the state is Score the
// mission is no longer checked, so a later change of the records can't take it back.
void MissionElementData::UpdateState() {
    if (State != MissionState::Listening) return;
    for (const auto& goal : m_goalArray) {
        if (!goal->CheckFinish()) return;
    }
    State = MissionState::Score;
}

void MissionElementData::RegisterListen() {
    for (const auto& goal : m_goalArray) goal->RegisterListen();
}

void MissionElementData::Save() {
    // Only a lasting mission still in progress needs its start values at the next app start. For
    // the others any stored value is deleted, so that a later load doesn't count from an old
    // snapshot.
    const bool keep = LifeCycle == MissionLifeCycle::WholeTime && State == MissionState::Listening;
    for (const auto& goal : m_goalArray) {
        if (keep) {
            goal->Save();
        } else {
            goal->DelSaveDate();
        }
    }
}

// Throws std::out_of_range for a mission that has no goals.
int MissionElementData::GetCurGoalState() const {
    return m_goalArray.at(std::size_t(m_showInDesGoalId))->GetCurValue();
}

int MissionElementData::GetGoal() const {
    return m_goalArray.at(std::size_t(m_showInDesGoalId))->GetGoalValue();
}

MissionData::MissionData(MissionDataConfig config, RecordData& records, int maxActivityNumber,
                         std::vector<int> startMissionIdList)
    : m_missionActivityStateCache(std::max(maxActivityNumber, 1) * 6),
      m_maxActivityNumber(maxActivityNumber),
      m_startMissionIdList(std::move(startMissionIdList)),
      m_config(std::move(config)) {
    // A mission's id is also its index into the finished flags, of which there are 13 * 32 = 416,
    // so a longer list is refused before any flag is touched.
    if (m_config.ConfigElementList.size() > std::size_t(kFinishFlagCount)) {
        throw std::runtime_error("more missions than finished flags");
    }
    m_missionNumber = static_cast<int>(m_config.ConfigElementList.size());
    m_missionElementDataList.reserve(m_config.ConfigElementList.size());
    for (int id = 0; id < m_missionNumber; ++id) {
        m_missionElementDataList.emplace_back(m_config.ConfigElementList[std::size_t(id)], id, records);
        m_missionElementOrderDic[id] = id;
    }
    for (int i = 0; i < kFinishStateKeyCount; ++i) {
        m_missionFinishStateKeyList[std::size_t(i)] = "MissionFinishStateCache" + std::to_string(i);
        m_missionFinishStateCache[std::size_t(i)] =
            StoredValue::ReadInt(m_missionFinishStateKeyList[std::size_t(i)]).value_or(0);
        // Flag 32 * i + j is bit j of the int under key i: mission 37 is bit 5 of
        // "MissionFinishStateCache1". The unsigned copy lets bit 31 be read like the others,
        // though it makes the stored int negative.
        const auto bits = static_cast<std::uint32_t>(m_missionFinishStateCache[std::size_t(i)]);
        for (int j = 0; j < 32; ++j) m_missionFinishBitArray[std::size_t(32 * i + j)] = (bits >> j) & 1u;
    }
    // Every flag the store holds is read back, to the last of the 416.
    for (MissionElementData& mission : m_missionElementDataList) {
        mission.State =
            m_missionFinishBitArray.test(std::size_t(mission.Id)) ? MissionState::Finish : MissionState::UnShow;
    }
    // The active list is capped by both the slot count and the number of start missions, for a
    // stored list as well as for a fresh one.
    const std::size_t limit =
        std::min<std::size_t>(std::size_t(std::max(m_maxActivityNumber, 0)), m_startMissionIdList.size());
    if (std::optional<std::string> text = StoredValue::ReadString(m_missionActivityListKey)) {
        for (std::string_view part : StoredValue::Split(*text)) {
            if (m_activityMissionElementList.size() >= limit) break;
            const std::optional<int> id = StoredValue::ParseInt(part);
            // A repeated id counts as unknown too; otherwise one mission would fill two slots.
            const bool known = id && *id >= 0 && *id < m_missionNumber &&
                               std::find(m_activityMissionElementList.begin(), m_activityMissionElementList.end(),
                                         *id) == m_activityMissionElementList.end();
            if (!known) {
                StoredValue::WarnBadValue(m_missionActivityListKey,
                                          "holds an entry that names no mission; it is left out");
                continue;
            }
            m_activityMissionElementList.push_back(*id);
        }
    } else {
        for (std::size_t i = 0; i < limit; ++i) m_activityMissionElementList.push_back(m_startMissionIdList[i]);
    }
    // Has to come before RebuildPool, which collects whatever is still UnShow; in the other order
    // an active mission could be drawn a second time.
    for (int id : m_activityMissionElementList) GetMissionElementData(id).State = MissionState::Listening;
    RebuildPool();
}

void MissionData::RebuildPool() {
    m_missionUnShowNumberList.clear();
    for (const MissionElementData& mission : m_missionElementDataList) {
        if (mission.State == MissionState::UnShow) m_missionUnShowNumberList.push_back(mission.Id);
    }
}

// The pool must not be empty, which both callers check first. The id leaves the pool here, but its
// state stays UnShow until the caller sets it to Listening.
int MissionData::DrawFromPool() {
    const int pick = Engine::Random::Exclusive(0, static_cast<int>(m_missionUnShowNumberList.size()));
    const int id = m_missionUnShowNumberList[std::size_t(pick)];
    m_missionUnShowNumberList.erase(m_missionUnShowNumberList.begin() + pick);
    return id;
}

void MissionData::UpdateActivityMissionState() {
    for (int id : m_activityMissionElementList) m_missionElementDataList[std::size_t(id)].UpdateState();
}

// Empties the score list and fills it anew, so the previous run's scored missions can be read up
// to this call. The missions moved here stay in state Score until FinishScoreMission.
void MissionData::UpdateScoreMission() {
    m_scoreMissionElementList.clear();
    // Runs from the last slot down, so that erasing a slot shifts only slots already handled.
    for (int slot = static_cast<int>(m_activityMissionElementList.size()) - 1; slot >= 0; --slot) {
        const int id = m_activityMissionElementList[std::size_t(slot)];
        if (GetMissionElementData(id).State != MissionState::Score) continue;
        m_scoreMissionElementList.push_back(id);
        // With no unshown mission left the slot disappears, and the number of active missions
        // shrinks for good until a Reset.
        if (m_missionUnShowNumberList.empty()) {
            m_activityMissionElementList.erase(m_activityMissionElementList.begin() + slot);
            continue;
        }
        const int next = DrawFromPool();
        MissionElementData& mission = GetMissionElementData(next);
        // Takes a fresh start value; without it the mission would count growth since the app start
        // or since an earlier time it was active.
        mission.RegisterListen();
        mission.State = MissionState::Listening;
        m_activityMissionElementList[std::size_t(slot)] = next;
    }
}

void MissionData::FinishScoreMission() {
    for (int id : m_scoreMissionElementList) FinishMission(id);
}

// Gives per-run missions that were not met a new start value, so the next run counts from zero.
// Lasting missions keep theirs and go on adding up.
void MissionData::ResetUnScoreActivityMission() {
    for (int id : m_activityMissionElementList) {
        MissionElementData& mission = GetMissionElementData(id);
        if (mission.LifeCycle == MissionLifeCycle::QuickGame && mission.State == MissionState::Listening) {
            mission.RegisterListen();
        }
    }
}

void MissionData::ReplaceActivityNextMission(int index) {
    if (m_missionUnShowNumberList.empty()) return;
    // Drawn before the old mission goes back into the pool, so a mission can't be replaced by
    // itself. With an empty pool nothing changes.
    const int next = DrawFromPool();
    MissionElementData& old = GetMissionElementData(m_activityMissionElementList.at(std::size_t(index)));
    old.State = MissionState::UnShow;
    m_missionUnShowNumberList.push_back(old.Id);
    m_activityMissionElementList[std::size_t(index)] = next;
    MissionElementData& mission = GetMissionElementData(next);
    mission.RegisterListen();
    mission.State = MissionState::Listening;
}

// Sets both the flag, which Save stores, and the state, which the running game reads. The mission
// is not taken out of the active list here.
void MissionData::FinishMission(int missionId) {
    m_missionFinishBitArray.set(std::size_t(missionId));
    GetMissionElementData(missionId).State = MissionState::Finish;
}

MissionElementData& MissionData::GetMissionElementData(int missionId) {
    return m_missionElementDataList.at(std::size_t(m_missionElementOrderDic.at(missionId)));
}

int MissionData::GetActivityMissionElementId(int index) const {
    return index >= 0 && index < GetActivityMissionNumber() ? m_activityMissionElementList[std::size_t(index)] : -1;
}

int MissionData::GetScoreMissionElementId(int index) const {
    return index >= 0 && index < GetScoreMissionNumber() ? m_scoreMissionElementList[std::size_t(index)] : -1;
}

// Looks for Score among the active missions, so it gives a result only between
// UpdateActivityMissionState and UpdateScoreMission, which moves them to the score list.
std::vector<int> MissionData::GetScoreMissionIdList() const {
    std::vector<int> list;
    for (int id : m_activityMissionElementList) {
        if (m_missionElementDataList[std::size_t(id)].State == MissionState::Score) list.push_back(id);
    }
    return list;
}

int MissionData::GetMissionAchieve(int missionId) {
    return DataBalance::Instance().MissionAchieve(GetMissionElementData(missionId).Rank);
}

// Sums over the score list, so it covers the latest UpdateScoreMission and keeps its value until
// the next one.
int MissionData::GetAllScoreAchieve() {
    int sum = 0;
    for (int id : m_scoreMissionElementList) sum += GetMissionAchieve(id);
    return sum;
}

// Packs the flags the way the constructor unpacks them, and writes the active ids in slot order,
// such as "4,17,2", so that each mission returns to its slot.
void MissionData::Save() {
    for (int i = 0; i < kFinishStateKeyCount; ++i) {
        std::uint32_t bits = 0;
        for (int j = 0; j < 32; ++j) {
            if (m_missionFinishBitArray.test(std::size_t(32 * i + j))) bits |= 1u << j;
        }
        m_missionFinishStateCache[std::size_t(i)] = static_cast<int>(bits);
        SecurityPrefs::SetInt(m_missionFinishStateKeyList[std::size_t(i)], m_missionFinishStateCache[std::size_t(i)]);
    }
    m_missionActivityStateCache.Clear();
    for (std::size_t i = 0; i < m_activityMissionElementList.size(); ++i) {
        if (i > 0) m_missionActivityStateCache.Append(",");
        m_missionActivityStateCache.Append(m_activityMissionElementList[i]);
    }
    SecurityPrefs::SetString(m_missionActivityListKey, m_missionActivityStateCache.View());
    for (MissionElementData& mission : m_missionElementDataList) mission.Save();
}

void MissionData::Reset() {
    for (int id = 0; id < m_missionNumber; ++id) m_missionFinishBitArray.reset(std::size_t(id));
    m_activityMissionElementList.clear();
    const std::size_t limit =
        std::min<std::size_t>(std::size_t(std::max(m_maxActivityNumber, 0)), m_startMissionIdList.size());
    for (std::size_t i = 0; i < limit; ++i) m_activityMissionElementList.push_back(m_startMissionIdList[i]);
    // All states go back to UnShow before the active ones are set to Listening, and the pool is
    // built only after both.
    for (MissionElementData& mission : m_missionElementDataList) mission.State = MissionState::UnShow;
    for (int id : m_activityMissionElementList) GetMissionElementData(id).State = MissionState::Listening;
    RebuildPool();
    // New start values are taken before Save, which writes those of the lasting missions.
    for (int id : m_activityMissionElementList) GetMissionElementData(id).RegisterListen();
    Save();
}

// Null while no DataManager is live; the calls below then do nothing.
MissionData* MissionStateManager::Missions() {
    DataManager* manager = DataManager::Live();
    return manager ? manager->MissionData() : nullptr;
}

void MissionStateManager::UpdateActivityMissionState() {
    if (MissionData* missions = Missions()) missions->UpdateActivityMissionState();
}

// The order matters: FinishScoreMission works through the list that UpdateScoreMission has just
// filled.
void MissionStateManager::OnMissionScoreFinish() {
    if (MissionData* missions = Missions()) {
        missions->UpdateScoreMission();
        missions->FinishScoreMission();
    }
}

void MissionStateManager::OnMissionUnScoreReset() {
    if (MissionData* missions = Missions()) missions->ResetUnScoreActivityMission();
}

void MissionStateManager::ReplaceMission(int index) {
    if (MissionData* missions = Missions()) missions->ReplaceActivityNextMission(index);
}

}  // namespace CustomGame
