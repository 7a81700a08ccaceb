#pragma once
/// The one writer of the run's statistics: turns each event of the run into increments of a lifetime
/// record (Global...) and its per-run twin (Cur...). It also measures the run's distance and its time, and
/// keeps the share of the running ability buff that the ability gauge shows.
#include <cstdint>
#include <memory>

#include "data/types/RecordDataType.h"
#include "data/types/TagType.h"
#include "data/types/ThemeType.h"
#include "run/states/RunCharacterState.h"
#include "run/states/RunState.h"

namespace CustomGame {

class RecordData;

class RunRecordState : public RunState {
public:
    RunRecordState() { RunRecordState::Init(); }
    void Init() override;
    void Reset() override { Init(); }

    /// The skill elements that make the normal ability ready (the buff configuration's cap).
    static int BuffReadyNeedSkillNumber();

    /// `realDistance`: world units run since 50 units past the start point.
    void UpdateDistance(int realDistance);
    void AddCharacterDistance(int characterTypeId, int addDistance);
    int GetCurRunDistance() const;
    /// Every frame; only time in play is counted, in whole seconds of wall-clock time.
    void AddRunTime(bool isPlaying);
    void AddCharacterTime(int characterTypeId, int addSeconds);
    int GetCurRunTime() const;

    void AddCoin(int n);
    /// Doubles the run's coins, the balance gaining as many.
    void TwiceCoin();
    /// Takes the run's coins back out of the balance; the run's count stays for the score screen.
    void BackCoin();
    void MaxCollectSkillElement();
    /// Up to the cap.
    void AddCollectSkillElement(int n);
    void AddReliveNumber();
    void AddDeadTime();
    void AddUseRockTime();
    void AddSaveCharacterNumber();
    void AddUseCharacterNumber(int characterTypeId);
    void AddReleaseSkillNum(int buffType);
    void AddCollectSpecialItemNum();
    void AddCastSpecialItemNum(int n);
    void AddSpecialItemClickNewCharacterNum();
    void AddDropWaterDeadNum();
    /// The object kind lists count only the tags of their tables.
    void AddDeadNum(TagType tag);
    void AddColliderNum(TagType tag);
    void AddCrossObjectNum(TagType tag);
    void UpdateharacterQueueTypeIdArray(std::shared_ptr<QueueIdArray> typeIds, ThemeType theme);

    float BuffStateRate = 0;  ///< share of the running ability buff left, 0 to 1

private:
    friend class RunStateManager;
    static RecordData& Records();
    int QueueSizeIndex() const;
    /// The per-queue-size list (one entry per size 1 to 4) of a distance or a time, and its bests.
    void CountForQueueSize(RecordDataType list, RecordDataType best, int add, bool counts);

    std::int64_t m_lastRecordTime = -1;  ///< ticks; -1: none yet
    std::int64_t m_restRecordTime = 0;   ///< counted ticks not yet a whole second
    std::shared_ptr<QueueIdArray> m_characterQueueTypeIdArray;
    ThemeType m_curTheme = ThemeType::ThemeIce;
};

}  // namespace CustomGame
