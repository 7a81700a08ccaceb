/*
 * Keeps the queue's first four places and the run's counters. The type ids live in one shared
 * array that UpdateQueueList rewrites in place, so its other holders see each change without a new
 * handover.
 */
#include "run/states/RunCharacterState.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"

namespace CustomGame {

void RunCharacterState::Init() {
    m_showCharacterNum = 0;
    m_listCharacterNum = 0;
    m_characterQueueIdArray.fill(-1);
    // Only Init makes a new array; Reset keeps the object that others share.
    m_characterQueueTypeIdArray = std::make_shared<QueueIdArray>();
    m_characterQueueTypeIdArray->fill(-1);
    m_curSaveCharacterList = {};
    m_curSaveCharacterList.reserve(16);
    m_cacheHasUnFindedCharacter = false;
    m_frontCharacterDizzyNumber = 0;
}

void RunCharacterState::Reset() {
    m_showCharacterNum = 0;
    m_listCharacterNum = 0;
    m_characterQueueIdArray.fill(-1);
    m_curSaveCharacterList.clear();
    m_cacheHasUnFindedCharacter = false;
    m_frontCharacterDizzyNumber = 0;
}

void RunCharacterState::UpdateQueueList(std::span<const int> characterIds, std::span<const int> characterTypeIds) {
    // A queue of types 5 and 7 is stored as 5, 7, -1, -1; a fifth member is left out.
    for (std::size_t i = 0; i < m_characterQueueIdArray.size(); ++i) {
        m_characterQueueIdArray[i] = i < characterIds.size() ? characterIds[i] : -1;
        (*m_characterQueueTypeIdArray)[i] = i < characterTypeIds.size() ? characterTypeIds[i] : -1;
    }
}

void RunCharacterState::SaveCharacter(int id) {
    DataManager::Instance().CharacterData()->FindCharacter(id);
    m_curSaveCharacterList.push_back(id);
}

}  // namespace CustomGame
