#pragma once
/// The pool of run dinosaurs for the island being run: the start dinosaur or those carried over from the
/// last island, then a fixed number of the island's candidates, found or not, for cages and free spots. An
/// element's id is its index here. All models of an island are built when the pool is filled, never in play.
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "run/character/CharacterElement.h"

namespace Engine {
class Collider;
class GameObject;
class Transform;
}  // namespace Engine

namespace CustomGame {

class CharacterElementCache {
public:
    static constexpr const char* kParentName = "PoolRoot";

    /// Finds the scene object "PoolRoot", under which every model is built.
    CharacterElementCache(int cacheSize, float baseScale, Engine::MaterialPtr tipMaterial = nullptr);
    ~CharacterElementCache();

    /// Run start and replay: the start dinosaur as element 0, then the island's candidates.
    void FirstInitHeadCharacter();
    /// Island change: the carried-over dinosaurs renumbered 0.. in the order they left, then new candidates.
    void UpdataCache();
    void RestCharacterAdd(int id) { m_lastInQueueNo.push_back(id); }
    CharacterElement* GetCharacterElement(int id) const;
    /// An inactive candidate whose found flag (read now) is `isFinded`, from a random start; none when all
    /// such are in use.
    CharacterElement* GetUnActivityCharacter(bool isFinded) const;
    void Update();
    /// Hides every active dinosaur more than 70 behind `x`, except the members of the queue (`queue`: their
    /// element ids), whose tail stands further back than that once the queue is long.
    void DisactivityUnuseCharacter(float x, std::span<const int> queue);
    bool CheckColliderIsGod(const Engine::Collider* c) const;
    bool CheckColliderIsBig(const Engine::Collider* c) const;
    void HitUnfindCharacter(const Engine::Collider* c);
    void HideCharacterElement(int id);
    bool IsCharacterElementCacheHasUnfindedCharacter() const;
    int GetElementId(const Engine::GameObject* object) const;
    void DestoryCache();
    void Log() const {}

    int Count() const { return int(m_storeList.size()); }
    int NewCharacterStartId() const { return m_newCharacterStartId; }

    std::vector<CharacterElement*> LastRestCharacterList;

private:
    void AddCandidates();
    void DestroyAll(std::vector<std::unique_ptr<CharacterElement>>& list);

    Engine::GameObject* m_parent = nullptr;
    int m_cacheSize;
    float m_baseScale;
    Engine::MaterialPtr m_tipMaterial;
    std::vector<std::unique_ptr<CharacterElement>> m_storeList;
    int m_newCharacterStartId = 0;
    std::vector<int> m_lastInQueueNo;
};

}  // namespace CustomGame
