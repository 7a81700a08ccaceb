/*
 * Turns run events into changes of the stored records. Many methods add the same amount to a Cur
 * and a Global entry; UpdateDistance and AddRunTime first work out how much is new since the last
 * call, then spread it over the queue's types, the current theme and the queue's size. They rely
 * on the type id array and theme handed over by the run-state sync. The records sit in
 * DataManager, and Reset here does not clear them.
 */
#include "run/states/RunRecordState.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "data/DataManager.h"
#include "data/config/GameGlobalConfig.h"
#include "data/consts/GlobalLongConst.h"
#include "data/record/RecordData.h"
#include "frame/time/CustomTimeManager.h"

namespace CustomGame {
namespace {

using R = RecordDataType;

// Index of an object kind in the collision, crossed and death lists; -1: not counted.
struct TagIndex {
    TagType tag;
    int collider;
    int cross;
    int dead;
};
// The four rock sizes share their entries: each raises collision entry 2 and death entry 4, and
// passing one is not counted. A tree counts only as a collision.
constexpr TagIndex kTagIndexes[] = {
    {TagType::Mammoth, 0, 0, 0}, {TagType::Meteor, -1, 1, 1}, {TagType::Magma, -1, 2, 2},  {TagType::Shark, 1, 3, 3},
    {TagType::RockS, 2, -1, 4},  {TagType::RockM, 2, -1, 4},  {TagType::RockL, 2, -1, 4},  {TagType::RockX, 2, -1, 4},
    {TagType::Tree, 3, -1, -1},  {TagType::Crab, 4, 4, 6},    {TagType::Chomper, 5, 5, 7}, {TagType::Bull, 6, -1, 8},
};

const TagIndex* FindTag(TagType tag) {
    for (const TagIndex& row : kTagIndexes)
        if (row.tag == tag) return &row;
    return nullptr;
}

}  // namespace

RecordData& RunRecordState::Records() {
    return *DataManager::Instance().RecordData();
}

// The configuration is read on each call, and at() throws if a key is absent.
int RunRecordState::BuffReadyNeedSkillNumber() {
    return GameGlobalConfig::Instance()
        .GlobalCharacterConfig()
        .at("BuffConfig")
        .at("BuffReadyNeedSkillNumber")
        .get<int>();
}

void RunRecordState::Init() {
    BuffStateRate = 0;
    // With -1 the first AddRunTime after a reset only takes the time, so the gap since the last
    // run is not counted.
    m_lastRecordTime = -1;
    m_restRecordTime = 0;
    // Reset comes through here as well, so an array already shared with the character state is
    // kept; this one serves until the first handover.
    if (!m_characterQueueTypeIdArray) {
        m_characterQueueTypeIdArray = std::make_shared<QueueIdArray>();
        m_characterQueueTypeIdArray->fill(-1);
    }
}

int RunRecordState::QueueSizeIndex() const {
    // Types 5, 2, -1, -1 give 2 - 1 = 1. An empty queue gives -1, which matches no entry, so
    // CountForQueueSize then sets all four to 0.
    const auto count = std::count_if(m_characterQueueTypeIdArray->begin(), m_characterQueueTypeIdArray->end(),
                                     [](int id) { return id >= 0; });
    return static_cast<int>(count) - 1;
}

void RunRecordState::CountForQueueSize(RecordDataType list, RecordDataType best, int add, bool counts) {
    // Only the entry of the queue's present size runs on; the others start again from 0, and each keeps its
    // best.
    RecordData& r = Records();
    const int q = QueueSizeIndex();
    for (int i = 0; i < 4; ++i) {
        if (i != q)
            r.SetValue(list, i, 0);
        else if (counts)
            r.AddValue(list, q, add);
    }
    // The bests are raised in the same call as the count, so a later reset of an entry to 0 loses
    // nothing.
    for (int i = 0; i < 4; ++i) {
        const int run = r.GetIntArrayValue(list, i);
        if (r.GetIntArrayValue(best, i) < run) r.SetValue(best, i, run);
    }
}

void RunRecordState::UpdateDistance(int realDistance) {
    RecordData& r = Records();
    const int cur = r.GetIntValue(R::CurDistance);
    const int best = r.GetIntValue(R::SingleMostDistance);
    // Whole tens only: 1239 units give 123, and with 120 already stored add is 3.
    const int d = realDistance / 10;
    const int add = d - cur;
    // Falling back or standing still leaves d at or below cur, so the stored distance does not
    // shrink here and add, then zero or negative, is not used.
    if (cur < d) {
        r.SetValue(R::CurDistance, d);
        r.AddValue(R::GlobalDistance, add);
    }
    if (best < d) {
        r.SetValue(R::SingleMostDistance, d);
        r.SetValue(R::CurBreakRecord, 1);
    }
    if (cur < d) {
        for (int typeId : *m_characterQueueTypeIdArray) AddCharacterDistance(typeId, add);
        r.AddValue(R::GlobalThemeRunDistanceList, static_cast<int>(m_curTheme), add);
        r.AddValue(R::CurThemeRunDistanceList, static_cast<int>(m_curTheme), add);
    }
    // Called even without new distance, so that a change of queue size clears the other entries at
    // once.
    CountForQueueSize(R::CurCharacterListDistanceList, R::CurCharacterListMostDistanceList, add, cur < d);
}

void RunRecordState::AddCharacterDistance(int characterTypeId, int addDistance) {
    // -1 marks an empty queue place, which must not be used as a list index.
    if (characterTypeId < 0) return;
    Records().AddValue(R::GlobalCharacterRunDistanceList, characterTypeId, addDistance);
    Records().AddValue(R::CurCharacterRunDistanceList, characterTypeId, addDistance);
}

int RunRecordState::GetCurRunDistance() const {
    return Records().GetIntValue(R::CurDistance);
}

void RunRecordState::AddRunTime(bool isPlaying) {
    const std::int64_t now = CustomTimeManager::GetCurTime();
    // Time out of play only moves the mark forward, so a pause is not counted on resuming; the
    // part second in m_restRecordTime is kept.
    if (!isPlaying || m_lastRecordTime == -1) {
        m_lastRecordTime = now;
        return;
    }
    const std::int64_t step = now - m_lastRecordTime;
    m_lastRecordTime = now;
    // A frame of play lasts a fraction of a second: a step back in time or of more than a second is the
    // phone's clock being set, which would otherwise count hours of running (or take them away).
    if (step < 0 || step > GlobalLongConst::TimeTransParaSec) return;
    // A rest of 0.9 s and a step of 0.2 s give one counted second and a new rest of 0.1 s. As the
    // step is at most a second and the rest is less, s is 0 or 1.
    const std::int64_t elapsed = step + m_restRecordTime;
    m_restRecordTime = elapsed % GlobalLongConst::TimeTransParaSec;
    const int s = static_cast<int>(elapsed / GlobalLongConst::TimeTransParaSec);
    RecordData& r = Records();
    r.AddValue(R::GlobalRunTime, s);
    r.AddValue(R::CurRunTime, s);
    for (int typeId : *m_characterQueueTypeIdArray) AddCharacterTime(typeId, s);
    r.AddValue(R::GlobalThemeRunTimeList, static_cast<int>(m_curTheme), s);
    r.AddValue(R::CurThemeRunTimeList, static_cast<int>(m_curTheme), s);
    CountForQueueSize(R::CurCharacterListTimeList, R::CurCharacterListMostTimeList, s, true);
}

void RunRecordState::AddCharacterTime(int characterTypeId, int addSeconds) {
    if (characterTypeId < 0) return;
    Records().AddValue(R::GlobalCharacterRunTimeList, characterTypeId, addSeconds);
    Records().AddValue(R::CurCharacterRunTimeList, characterTypeId, addSeconds);
}

int RunRecordState::GetCurRunTime() const {
    return Records().GetIntValue(R::CurRunTime);
}

void RunRecordState::AddCoin(int n) {
    Records().AddValue(R::GlobalCoinNum, n);
    Records().AddValue(R::CurCoinNum, n);
}

void RunRecordState::TwiceCoin() {
    // Read once before adding, since the first AddValue changes it: 40 coins become 80 and the
    // balance gains 40.
    const int c = Records().GetIntValue(R::CurCoinNum);
    Records().AddValue(R::CurCoinNum, c);
    Records().AddValue(R::GlobalCoinNum, c);
}

void RunRecordState::BackCoin() {
    // The run's count is not cleared, so a second call would take the same coins out again.
    Records().AddValue(R::GlobalCoinNum, -Records().GetIntValue(R::CurCoinNum));
}

// Fills the charge without touching the lifetime count; the next ability update then finds the cap
// reached.
void RunRecordState::MaxCollectSkillElement() {
    const int cap = BuffReadyNeedSkillNumber();
    if (Records().GetIntValue(R::CurCollectSkillElement) < cap) Records().SetValue(R::CurCollectSkillElement, cap);
}

void RunRecordState::AddCollectSkillElement(int n) {
    const int cap = BuffReadyNeedSkillNumber();
    const int cur = Records().GetIntValue(R::CurCollectSkillElement);
    if (cur >= cap) return;
    // With a cap of 10, 8 held and n = 5, only 2 are added, to both counts.
    const int add = std::min(n, cap - cur);
    Records().AddValue(R::CurCollectSkillElement, add);
    Records().AddValue(R::GlobalCollectSkillElement, add);
}

void RunRecordState::AddReliveNumber() {
    Records().AddValue(R::GlobalReliveNum, 1);
}

void RunRecordState::AddDeadTime() {
    Records().AddValue(R::GlobalDeadTime, 1);
}

void RunRecordState::AddUseRockTime() {
    Records().AddValue(R::CurUseRockNum, 1);
    Records().AddValue(R::GlobalUseRockNum, 1);
}

void RunRecordState::AddSaveCharacterNumber() {
    Records().AddValue(R::CurSaveCharacterNum, 1);
    Records().AddValue(R::GlobalSaveCharacterNum, 1);
}

void RunRecordState::AddUseCharacterNumber(int characterTypeId) {
    Records().AddValue(R::CurUseCharacterNum, 1);
    Records().AddValue(R::GlobalUseCharacterNum, 1);
    Records().AddValue(R::CurUseCharacterNumList, characterTypeId, 1);
    Records().AddValue(R::GlobalUseCharacterNumList, characterTypeId, 1);
}

void RunRecordState::AddReleaseSkillNum(int buffType) {
    Records().AddValue(R::CurCastSkillNum, 1);
    Records().AddValue(R::GlobalCastSkillNum, 1);
    Records().AddValue(R::CurCastSkillNumList, buffType, 1);
    Records().AddValue(R::GlobalCastSkillNumList, buffType, 1);
}

void RunRecordState::AddCollectSpecialItemNum() {
    Records().AddValue(R::CurCollectItemNum, 1);
    Records().AddValue(R::GlobalCollectItemNum, 1);
}

void RunRecordState::AddCastSpecialItemNum(int n) {
    Records().AddValue(R::CurCastItemNum, n);
    Records().AddValue(R::GlobalCastItemNum, n);
}

void RunRecordState::AddSpecialItemClickNewCharacterNum() {
    Records().AddValue(R::CurClickNewCharacterNum, 1);
    Records().AddValue(R::GlobalClickNewCharacterNum, 1);
}

void RunRecordState::AddDropWaterDeadNum() {
    Records().AddValue(R::CurDropWaterNum, 1);
    Records().AddValue(R::GlobalDropWaterNum, 1);
}

void RunRecordState::AddDeadNum(TagType tag) {
    const TagIndex* row = FindTag(tag);
    if (!row || row->dead < 0) return;
    Records().AddValue(R::GlobalColliderObjectDeadNumList, row->dead, 1);
    Records().AddValue(R::CurColliderObjectDeadNumList, row->dead, 1);
}

void RunRecordState::AddColliderNum(TagType tag) {
    const TagIndex* row = FindTag(tag);
    if (!row || row->collider < 0) return;
    Records().AddValue(R::CurColliderObjectNumList, row->collider, 1);
    Records().AddValue(R::GlobalColliderObjectNumList, row->collider, 1);
}

void RunRecordState::AddCrossObjectNum(TagType tag) {
    const TagIndex* row = FindTag(tag);
    if (!row || row->cross < 0) return;
    Records().AddValue(R::CurCrossObjectNumList, row->cross, 1);
    Records().AddValue(R::GlobalCrossObjectNumList, row->cross, 1);
}

// Shares the array rather than copying it, so later queue changes show here. RunStateManager's
// sync sets the same two fields directly.
void RunRecordState::UpdateharacterQueueTypeIdArray(std::shared_ptr<QueueIdArray> typeIds, ThemeType theme) {
    m_characterQueueTypeIdArray = std::move(typeIds);
    m_curTheme = theme;
}

}  // namespace CustomGame
