#pragma once
/// The queue as the rest of the run sees it: how many dinosaurs are shown and queued, the first four
/// members, the dinosaurs found in this run, the crazy and the dizzy dinosaur.
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "run/states/RunState.h"

namespace CustomGame {

/// Ids of the first four queue members, head first; -1 for an empty place.
using QueueIdArray = std::array<int, 4>;

class RunCharacterState : public RunState {
public:
    RunCharacterState() { RunCharacterState::Init(); }
    void Init() override;
    void Reset() override;

    /// Copies the first four ids and type ids of the queue; the other places become -1.
    void UpdateQueueList(std::span<const int> characterIds, std::span<const int> characterTypeIds);
    /// Shared with the record state's snapshot: the same object.
    const std::shared_ptr<QueueIdArray>& GetCharacterQueueTypeIdArray() const { return m_characterQueueTypeIdArray; }
    int GetCharacterId(int i) const { return m_characterQueueIdArray.at(std::size_t(i)); }
    int GetCharacterTypeId(int i) const { return m_characterQueueTypeIdArray->at(std::size_t(i)); }

    void UpdateCharacterCacheState(bool flag) { m_cacheHasUnFindedCharacter = flag; }
    bool CanShowUnfindedCharacter() const { return m_cacheHasUnFindedCharacter; }

    void ShowCharacter() { ++m_showCharacterNum; }
    void HideCharacter() { m_showCharacterNum = m_showCharacterNum > 0 ? m_showCharacterNum - 1 : 0; }
    void ListAddCharacter() { ++m_listCharacterNum; }
    void ListRemoveCharacter() { m_listCharacterNum = m_listCharacterNum > 0 ? m_listCharacterNum - 1 : 0; }
    /// No dinosaur stands on the course outside the queue.
    bool CanShowCharacter() const { return m_showCharacterNum == m_listCharacterNum; }
    int ShowCharacterNum() const { return m_showCharacterNum; }
    int ListCharacterNum() const { return m_listCharacterNum; }

    /// Marks the character found in the player's data and lists it as found in this run.
    void SaveCharacter(int id);
    const std::vector<int>& GetCharacterSaveList() const { return m_curSaveCharacterList; }

    void UpdateCrazyCharacterState(int id, int level) {
        m_curCrazyCharacter = id;
        m_curCrazyLevel = level;
    }
    int GetCrazyCharacterId() const { return m_curCrazyCharacter; }
    int GetCrazyCharacterCrazyLevel() const { return m_curCrazyLevel; }
    void SetCharacterDizzyState(int value) { m_frontCharacterDizzyNumber = value; }
    bool HasCharacterDazzy() const { return m_frontCharacterDizzyNumber != 0; }
    void Dead() {}

private:
    int m_showCharacterNum = 0;
    int m_listCharacterNum = 0;
    QueueIdArray m_characterQueueIdArray{};
    std::shared_ptr<QueueIdArray> m_characterQueueTypeIdArray;
    std::vector<int> m_curSaveCharacterList;
    bool m_cacheHasUnFindedCharacter = false;
    int m_curCrazyCharacter = 0;
    int m_curCrazyLevel = 0;
    int m_frontCharacterDizzyNumber = 0;
};

}  // namespace CustomGame
