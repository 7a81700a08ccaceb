#pragma once
/// Behaviours of objects that give themselves back once the queue has left them behind, or count that it
/// passed them: fired bullets, tombs, trees and rocks, the decorative UFO, special items, and the hazards
/// whose passing is a record.
#include "data/types/ObjectType.h"
#include "data/types/TagType.h"
#include "world/ai/Ai.h"

namespace Engine {
class GameObject;
class MeshRenderer;
}  // namespace Engine

namespace CustomGame {

/// Back to the Obstacle pool when its flying child is 100 behind (bullets are not sheltered).
class BulletAi : public Ai {
public:
    explicit BulletAi(PrefabElement& element);
    void UpdateObj(PrefabElement& element) override;
    void Update() override;
    void Stop() override {}
    void Reset() override { m_start = false; }

private:
    Engine::Transform* m_childTransform = nullptr;
    Engine::Transform* m_head = nullptr;
    bool m_start = false;
};

/// The tomb where a dinosaur died: starts once it is seen, and goes back once it is no longer seen.
class TombAi : public Ai {
public:
    explicit TombAi(PrefabElement& element);
    void UpdateObj(PrefabElement& element) override;
    void Update() override;
    void Stop() override {}
    void Reset() override { m_start = false; }
    bool Started() const { return m_start; }

private:
    void Bind();
    Engine::Transform* m_tomb = nullptr;
    Engine::GameObject* m_tombObj = nullptr;
    Engine::MeshRenderer* m_renderer = nullptr;
    bool m_start = false;
};

/// Gives itself back to a pool once the queue's head is a set distance past it (from the shelter too, when
/// its package sheltered it).
class ReturnBehindAi : public Ai {
public:
    ReturnBehindAi(PrefabElement& element, ObjectType pool, float distance, bool sheltered)
        : Ai(element), m_pool(pool), m_distance(distance), m_sheltered(sheltered) {}
    void UpdateObj(PrefabElement& element) override;
    void Update() override;
    void Stop() override {}
    void Reset() override { m_start = false; }

private:
    ObjectType m_pool;
    float m_distance;
    bool m_sheltered;
    bool m_start = false;
    Engine::Transform* m_head = nullptr;
};

/// Back to the pool of its type when 200 behind.
class AutoRemoveAi : public ReturnBehindAi {
public:
    AutoRemoveAi(PrefabElement& element, ObjectType type) : ReturnBehindAi(element, type, 200, false) {}
};

/// Counts once per placement that the queue passed it (15 behind), under its tag.
class CrossRecordAi : public Ai {
public:
    CrossRecordAi(PrefabElement& element, TagType type) : Ai(element), m_tagType(type) {}
    void Update() override;
    void Stop() override {}
    void Reset() override;

private:
    TagType m_tagType;
    bool m_start = false;
    bool m_hasCross = true;
    Engine::Transform* m_head = nullptr;
};

/// Out of the shelter and back to the Decorate pool when 100 behind.
class DecorateUfoAi : public ReturnBehindAi {
public:
    explicit DecorateUfoAi(PrefabElement& element) : ReturnBehindAi(element, ObjectType::Decorate, 100, true) {}
};

/// Out of the shelter and back to the Item pool when 100 behind.
class SpecialItemAi : public ReturnBehindAi {
public:
    explicit SpecialItemAi(PrefabElement& element) : ReturnBehindAi(element, ObjectType::Item, 100, true) {}
};

}  // namespace CustomGame
