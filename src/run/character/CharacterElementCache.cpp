/*
 * Keeps the island's dinosaurs in one vector, where position and element id agree, and refills it
 * at run start and at island change. Ids posted with RestCharacterAdd must arrive before
 * UpdataCache, which moves those elements to the front, destroys the rest and appends fresh
 * candidates. The pool owns the elements; LastRestCharacterList and the lookups hand out raw
 * pointers that end with the next refill that drops their element.
 */
#include "run/character/CharacterElementCache.h"

#include <algorithm>
#include <stdexcept>

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {

constexpr float kLeftBehind = 70;  // world units behind the head

// Throws instead of returning null, so callers can use the reference without a test.
CharacterData& Roster() {
    DataManager* data = DataManager::Live();
    if (!data || !data->CharacterData()) throw std::logic_error("the run's dinosaurs need the roster");
    return *data->CharacterData();
}

ThemeType CurTheme() {
    const RunStateManager* run = RunStateManager::Live();
    return run ? run->Theme->CurThemeType : ThemeType::ThemeIce;
}

}  // namespace

CharacterElementCache::CharacterElementCache(int cacheSize, float baseScale, Engine::MaterialPtr tipMaterial)
    : m_cacheSize(cacheSize), m_baseScale(baseScale), m_tipMaterial(std::move(tipMaterial)) {
    if (Engine::World* world = Engine::World::Current()) m_parent = world->Find(kParentName);
}

CharacterElementCache::~CharacterElementCache() = default;

// Null slots are expected: UpdataCache moves survivors out of the list and passes what remains.
void CharacterElementCache::DestroyAll(std::vector<std::unique_ptr<CharacterElement>>& list) {
    for (auto& element : list)
        if (element) element->DestorySelf();
    list.clear();
}

void CharacterElementCache::AddCandidates() {
    const std::vector<int>& ids = Roster().GetRandomCharacterShowInTheme(CurTheme(), m_cacheSize);
    for (int id : ids) {
        // Taken before the push, so the id equals the index the element gets: after three
        // carried-over dinosaurs the first candidate is 3.
        const int elementId = int(m_storeList.size());
        m_storeList.push_back(std::make_unique<CharacterElement>(id, elementId, m_baseScale, m_parent, m_tipMaterial));
    }
}

void CharacterElementCache::FirstInitHeadCharacter() {
    LastRestCharacterList.clear();
    m_lastInQueueNo.clear();
    DestroyAll(m_storeList);
    const DataManager* data = DataManager::Live();
    int start = data && data->GameData() ? data->GameData()->StartCharacterId : -1;
    // A negative start id, also used when there is no game data, means a random unlocked dinosaur.
    if (start < 0) start = Roster().GetRandomUnlockCharacter();
    m_storeList.push_back(std::make_unique<CharacterElement>(start, 0, m_baseScale, m_parent, m_tipMaterial));
    m_newCharacterStartId = 1;
    AddCandidates();
    LastRestCharacterList.push_back(m_storeList[0].get());
}

void CharacterElementCache::UpdataCache() {
    LastRestCharacterList.clear();
    std::vector<std::unique_ptr<CharacterElement>> old = std::move(m_storeList);
    m_storeList.clear();
    for (int id : m_lastInQueueNo) {
        // Skips ids outside the old pool and repeats, whose slot is already empty. With {4, 0, 4},
        // old 4 becomes 0, old 0 becomes 1 and the second 4 is dropped.
        if (id < 0 || id >= int(old.size()) || !old[id]) continue;
        std::unique_ptr<CharacterElement> element = std::move(old[id]);
        element->Reset(int(m_storeList.size()));
        LastRestCharacterList.push_back(element.get());
        m_storeList.push_back(std::move(element));
    }
    // Set before the candidates are added, so that GetUnActivityCharacter never offers a
    // carried-over dinosaur.
    m_newCharacterStartId = int(m_storeList.size());
    m_lastInQueueNo.clear();
    DestroyAll(old);
    AddCandidates();
}

CharacterElement* CharacterElementCache::GetCharacterElement(int id) const {
    if (id < 0 || id >= int(m_storeList.size())) return nullptr;
    return m_storeList[id].get();
}

CharacterElement* CharacterElementCache::GetUnActivityCharacter(bool isFinded) const {
    const int n = int(m_storeList.size()) - m_newCharacterStartId;
    const int r = n > 0 ? Engine::Random::Inclusive(0, n - 1) : 0;
    for (int i = 0; i < n; ++i) {
        // Wraps within the candidates only: with start id 2, five elements and r = 2 it visits 4,
        // 2, 3. When n is zero or less the loop never runs, so there is no modulo by zero.
        CharacterElement* element = m_storeList[m_newCharacterStartId + (r + i) % n].get();
        if (!element->Activity && element->IsFinded() == isFinded) return element;
    }
    return nullptr;
}

void CharacterElementCache::Update() {
    for (auto& element : m_storeList)
        if (element->Activity) element->Update();
}

void CharacterElementCache::DisactivityUnuseCharacter(float x, std::span<const int> queue) {
    for (auto& element : m_storeList) {
        // The limit itself is kept: for x = 100 a dinosaur at 30 stays and one at 29 is hidden
        // unless queued.
        if (!element->Activity || element->State.CurPosition.x >= x - kLeftBehind) continue;
        if (std::find(queue.begin(), queue.end(), element->Id) == queue.end()) element->Hide();
    }
}

bool CharacterElementCache::CheckColliderIsGod(const Engine::Collider* c) const {
    for (const auto& element : m_storeList)
        if (element->Activity && element->CheckColliderIsGod(c)) return true;
    return false;
}

bool CharacterElementCache::CheckColliderIsBig(const Engine::Collider* c) const {
    for (const auto& element : m_storeList)
        if (element->Activity && element->CheckColliderIsBig(c)) return true;
    return false;
}

void CharacterElementCache::HitUnfindCharacter(const Engine::Collider* c) {
    for (auto& element : m_storeList)
        if (element->Activity && element->CheckContainCollider(c)) element->OnBulletHit();
}

void CharacterElementCache::HideCharacterElement(int id) {
    if (CharacterElement* element = GetCharacterElement(id)) element->Hide();
}

bool CharacterElementCache::IsCharacterElementCacheHasUnfindedCharacter() const {
    for (const auto& element : m_storeList)
        if (!element->IsFinded()) return true;
    return false;
}

// Searches inactive elements too; the -1 for no match makes GetCharacterElement return null.
int CharacterElementCache::GetElementId(const Engine::GameObject* object) const {
    for (const auto& element : m_storeList)
        if (element->ContainerObject->EqualObject(object)) return element->Id;
    return -1;
}

void CharacterElementCache::DestoryCache() {
    // Cleared first because its pointers refer to elements about to be destroyed.
    LastRestCharacterList.clear();
    DestroyAll(m_storeList);
}

}  // namespace CustomGame
