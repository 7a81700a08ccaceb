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

/// Back to the pool of its type when 200 behind.
class AutoRemoveAi : public Ai {
public:
    AutoRemoveAi(PrefabElement& element, ObjectType type) : Ai(element), m_objType(type) {}
    void UpdateObj(PrefabElement& element) override;
    void Update() override;
    void Stop() override {}
    void Reset() override { m_start = false; }

private:
    ObjectType m_objType;
    bool m_start = false;
    Engine::Transform* m_head = nullptr;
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
class DecorateUfoAi : public Ai {
public:
    explicit DecorateUfoAi(PrefabElement& element) : Ai(element) {}
    void UpdateObj(PrefabElement& element) override;
    void Update() override;
    void Stop() override {}
    void Reset() override { m_start = false; }

private:
    bool m_start = false;
    Engine::Transform* m_head = nullptr;
};

/// Out of the shelter and back to the Item pool when 100 behind.
class SpecialItemAi : public Ai {
public:
    explicit SpecialItemAi(PrefabElement& element) : Ai(element) {}
    void UpdateObj(PrefabElement& element) override;
    void Update() override;
    void Stop() override {}
    void Reset() override { m_start = false; }

private:
    bool m_start = false;
    Engine::Transform* m_head = nullptr;
};

}  // namespace CustomGame
