/*
 * Connects the queue's run-state interface to the live run state manager, forwarding each call to
 * the game, record, ability, character, level or theme holder. The manager is looked up anew on
 * every call, so nothing here goes stale when it is replaced. Without one, writes are dropped and
 * reads give the values of a run that has not begun. InstallStateManagerRunStates puts the single
 * shared instance in place and takes it out again.
 */
#include "run/character/StateManagerRunStates.h"

#include "run/character/CharacterRunStates.h"

// The state holders live with the run controller; until their headers are in the build the queue runs on
// whatever run states a caller installs.
#if __has_include("run/states/RunStateManager.h")
#include "frame/state/StateManager.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {

// Holds no data of its own, so one instance serves every run.
class StateManagerRunStates final : public CharacterRunStates {
public:
    Phase GamePhase() const override {
        const RunStateManager* s = States();
        // Converted by number, not by name: a state of 1 reads as Play. The two enums must keep
        // the same values, or the queue acts on the wrong phase.
        return s ? Phase(static_cast<int>(s->Game->State)) : Phase::Prepare;
    }
    void SetGameOver(bool value) override {
        if (auto* s = States()) s->Game->GameOver = value;
    }
    void AddAllCharacterDeadTime() override {
        if (auto* s = States()) ++s->Game->AllCharacterDeadTime;
    }
    void UpdateDistance(int d) override {
        Record([&](RunRecordState& r) { r.UpdateDistance(d); });
    }
    void AddRunTime(bool inPlay) override {
        Record([&](RunRecordState& r) { r.AddRunTime(inPlay); });
    }
    void MaxCollectSkillElement() override {
        Record([](RunRecordState& r) { r.MaxCollectSkillElement(); });
    }
    void AddDeadTime() override {
        Record([](RunRecordState& r) { r.AddDeadTime(); });
    }
    void AddUseRockTime() override {
        Record([](RunRecordState& r) { r.AddUseRockTime(); });
    }
    void SetBuffStateRate(float rate) override {
        // Overwrites the stored rate, where the neighbouring calls leave the arithmetic to the
        // record's own methods.
        Record([&](RunRecordState& r) { r.BuffStateRate = rate; });
    }
    void AddDeadNum(TagType tag) override {
        Record([&](RunRecordState& r) { r.AddDeadNum(tag); });
    }
    void AddColliderNum(TagType tag) override {
        Record([&](RunRecordState& r) { r.AddColliderNum(tag); });
    }
    void AddDropWaterDeadNum() override {
        Record([](RunRecordState& r) { r.AddDropWaterDeadNum(); });
    }
    void AddSaveCharacterNumber() override {
        Record([](RunRecordState& r) { r.AddSaveCharacterNumber(); });
    }
    void AddUseCharacterNumber(int typeId) override {
        Record([&](RunRecordState& r) { r.AddUseCharacterNumber(typeId); });
    }
    void AddReleaseSkillNum(BuffType type) override {
        // The record takes the buff as a plain number, hence the cast.
        Record([&](RunRecordState& r) { r.AddReleaseSkillNum(static_cast<int>(type)); });
    }
    void AddCoin(int n) override {
        Record([&](RunRecordState& r) { r.AddCoin(n); });
    }
    Section AbilityType() const override {
        const RunStateManager* s = States();
        // Also converted by number, so the ability's values must match Section: 0 is Normal, 1 is
        // SaveCharacter.
        return s ? Section(static_cast<int>(s->Ability->AbilityType)) : Section::Normal;
    }
    void EndAbility() override {
        if (auto* s = States()) s->Ability->EndAbility();
    }
    void ReadyAbility() override {
        if (auto* s = States()) s->Ability->ReadyAbility();
    }
    void SetRockActivity(bool active) override {
        if (auto* s = States()) s->Ability->RockActivity = active;
    }
    void UpdateQueueList(const std::vector<int>& ids, const std::vector<int>& typeIds) override {
        if (auto* s = States()) s->Character->UpdateQueueList(ids, typeIds);
    }
    void UpdateCharacterCacheState(bool flag) override {
        if (auto* s = States()) s->Character->UpdateCharacterCacheState(flag);
    }
    void ShowCharacter() override {
        if (auto* s = States()) s->Character->ShowCharacter();
    }
    void HideCharacter() override {
        if (auto* s = States()) s->Character->HideCharacter();
    }
    void ListAddCharacter() override {
        if (auto* s = States()) s->Character->ListAddCharacter();
    }
    void ListRemoveCharacter() override {
        if (auto* s = States()) s->Character->ListRemoveCharacter();
    }
    void SaveCharacter(int id) override {
        if (auto* s = States()) s->Character->SaveCharacter(id);
    }
    void SetCharacterDizzyState(int value) override {
        if (auto* s = States()) s->Character->SetCharacterDizzyState(value);
    }
    void UpdateCrazyCharacterState(int id, int level) override {
        if (auto* s = States()) s->Character->UpdateCrazyCharacterState(id, level);
    }
    void StartSaveCharacter() override {
        if (auto* s = States()) s->Level->StartSaveCharacter();
    }
    void EndSaveCharacter() override {
        if (auto* s = States()) s->Level->EndSaveCharacter();
    }
    Section CurAiType() const override {
        const RunStateManager* s = States();
        // Asks the level holder, not the ability holder that AbilityType reads, so the two can
        // differ at a given moment. The same numeric match with Section is needed.
        return s ? Section(static_cast<int>(s->Level->CurAiType())) : Section::Normal;
    }
    ThemeType CurThemeType() const override {
        const RunStateManager* s = States();
        // The same fallback as the pool's CurTheme, so both agree on the island when no manager is
        // live.
        return s ? s->Theme->CurThemeType : ThemeType::ThemeIce;
    }

private:
    // Tests HasInstance before touching Instance, and may still return null when the state manager
    // exists without a run state. The pointer is borrowed: use it within the call and do not store
    // it.
    static RunStateManager* States() {
        return StateManager::HasInstance() ? StateManager::Instance().RunState.get() : nullptr;
    }
    // Runs f at once, before returning, which is why the callers' lambdas may capture their
    // parameters by reference. With no manager f is not called at all. A live manager must already
    // have its Record, since it is dereferenced here without a test.
    template <typename F>
    static void Record(F&& f) {
        if (auto* s = States()) f(*s->Record);
    }
};

// Has static storage, so the pointer given to SetCurrent stays valid between install and removal.
StateManagerRunStates g_states;

}  // namespace

// Installs only into an empty place and removes only its own instance, so states that a caller set
// up, such as a test's, survive both calls. Repeating either call changes nothing.
void InstallStateManagerRunStates(bool install) {
    if (install && !CharacterRunStates::Current()) CharacterRunStates::SetCurrent(&g_states);
    if (!install && CharacterRunStates::Current() == &g_states) CharacterRunStates::SetCurrent(nullptr);
}

}  // namespace CustomGame
#else
namespace CustomGame {

// Keeps the same signature, so callers build and link unchanged without the run controller's
// headers; whatever states are current stay current.
void InstallStateManagerRunStates(bool) {}

}  // namespace CustomGame
#endif
