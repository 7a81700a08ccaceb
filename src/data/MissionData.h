#pragma once
/// The player's missions: sets of goals on the records (grow this one by at least N, or keep its growth at
/// or below N). A few are active in fixed slots; one whose goals are all met during a run is scored at the
/// run's end, pays coins by its rank, is finished for good, and its slot takes a random mission never shown.
/// Progress counts from a snapshot taken when the mission became active: again after every run for per-run
/// missions, kept across runs and app starts for lasting ones.
#include "data/Data.h"
#include "data/config/DataConfigs.h"
#include "frame/observers/NormalObserver.h"
#include "frame/text/SpeedString.h"

#include <array>
#include <bitset>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace CustomGame {

class RecordData;
class RecordDataElement;
class LocalizationDataElement;
enum class RecordDataType : int;

enum class MissionState : int { UnShow = 0, Listening = 1, Score = 2, Finish = 3 };

class MissionDataGoal {
public:
    /// `records` holds the watched record; a record name that is no record throws std::out_of_range.
    MissionDataGoal(const MissionDataGoalConfig& config, int belongId, int index, RecordData& records);
    virtual ~MissionDataGoal() = default;

    virtual bool CheckFinish() const = 0;
    virtual void RegisterListen() = 0;
    virtual void Save() = 0;
    virtual void DelSaveDate() = 0;
    virtual int GetCurValue() const = 0;
    virtual int GetGoalValue() const = 0;

    bool ShowInDescribe = false;
    const std::string& SaveKey() const { return m_saveKey; }

protected:
    RecordDataType m_dataType;
    RecordDataValueType m_dataValueType;
    MissionGoalCondition m_condition;
    RecordDataElement* m_listenData = nullptr;
    int m_listenDataOffset = 0;
    std::string m_saveKey;
};

/// The goal arithmetic shared by both kinds; they differ only in how the watched value is read.
class MissionCountingGoal : public MissionDataGoal {
public:
    MissionCountingGoal(const MissionDataGoalConfig& config, int belongId, int index, RecordData& records);

    bool CheckFinish() const override;
    void RegisterListen() override { m_listenStartValue = WatchedValue(); }
    void Save() override;
    void DelSaveDate() override;
    int GetCurValue() const override;
    int GetGoalValue() const override { return m_goal; }

protected:
    /// Called by the subclass's constructor, once the watched value can be read.
    void TakeStoredSnapshot();
    virtual int WatchedValue() const = 0;

    int m_listenStartValue = 0;
    int m_goal = 0;
    bool m_hasSave = false;
};

class MissionIntDataGoal final : public MissionCountingGoal {
public:
    MissionIntDataGoal(const MissionDataGoalConfig& config, int belongId, int index, RecordData& records);

private:
    int WatchedValue() const override;
};

class MissionIntArrayDataGoal final : public MissionCountingGoal {
public:
    MissionIntArrayDataGoal(const MissionDataGoalConfig& config, int belongId, int index, RecordData& records);

private:
    int WatchedValue() const override;
};

class MissionElementData {
public:
    MissionElementData(const MissionDataConfigElement& config, int id, RecordData& records);

    int Id = 0;
    int Rank = 0;
    MissionLifeCycle LifeCycle = MissionLifeCycle::QuickGame;
    MissionState State = MissionState::UnShow;

    const std::string& Describe(const LocalizationDataElement& bank) const;
    /// Listening -> Score once every goal passes.
    void UpdateState();
    void RegisterListen();
    void Save();
    int GetCurGoalState() const;
    int GetGoal() const;
    const std::vector<std::unique_ptr<MissionDataGoal>>& Goals() const { return m_goalArray; }

private:
    std::vector<std::unique_ptr<MissionDataGoal>> m_goalArray;
    int m_showInDesGoalId = 0;
};

class MissionData : public Data {
public:
    static constexpr int kFinishStateKeyCount = 13;
    static constexpr int kFinishFlagCount = kFinishStateKeyCount * 32;

    /// `records` is the record table the goals watch; `maxActivityNumber` and `startMissionIdList` come from
    /// the global mission configuration.
    MissionData(MissionDataConfig config, RecordData& records, int maxActivityNumber,
                std::vector<int> startMissionIdList);

    void UpdateActivityMissionState();
    void UpdateScoreMission();
    void FinishScoreMission();
    void ResetUnScoreActivityMission();
    void ReplaceActivityNextMission(int index);
    void FinishMission(int missionId);

    MissionElementData& GetMissionElementData(int missionId);
    int GetActivityMissionElementId(int index) const;
    int GetScoreMissionElementId(int index) const;
    int GetActivityMissionNumber() const { return static_cast<int>(m_activityMissionElementList.size()); }
    int GetCurActivityMissionNumber() const { return GetActivityMissionNumber(); }
    int GetScoreMissionNumber() const { return static_cast<int>(m_scoreMissionElementList.size()); }
    int GetShowMissionNumber() const { return GetActivityMissionNumber() + GetScoreMissionNumber(); }
    std::vector<int> GetScoreMissionIdList() const;
    int GetMissionAchieve(int missionId);
    int GetAllScoreAchieve();
    int MissionCount() const { return m_missionNumber; }
    const std::vector<int>& UnShowPool() const { return m_missionUnShowNumberList; }

    void Save() override;
    void Reset() override;

private:
    void RebuildPool();
    int DrawFromPool();

    int m_missionNumber = 0;
    std::vector<MissionElementData> m_missionElementDataList;
    std::unordered_map<int, int> m_missionElementOrderDic;
    std::array<std::string, kFinishStateKeyCount> m_missionFinishStateKeyList;
    std::array<int, kFinishStateKeyCount> m_missionFinishStateCache{};
    std::bitset<kFinishFlagCount> m_missionFinishBitArray;
    std::string m_missionActivityListKey = "ActivityMissionList";
    SpeedString m_missionActivityStateCache;
    std::vector<int> m_activityMissionElementList;
    std::vector<int> m_scoreMissionElementList;
    std::vector<int> m_missionUnShowNumberList;
    int m_maxActivityNumber;
    std::vector<int> m_startMissionIdList;
    MissionDataConfig m_config;
};

/// The missions' state holder, driven by the frame loop and the run controller.
class MissionStateManager : public NormalObserver {
public:
    /// Every frame in every scene; nothing to do.
    void Update() {}
    /// Every frame while a run or the tutorial is on.
    void UpdateActivityMissionState();
    void OnMissionScoreFinish();
    void OnMissionUnScoreReset();
    void ReplaceMission(int index);

private:
    static MissionData* Missions();
};

}  // namespace CustomGame
