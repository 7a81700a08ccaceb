#pragma once
/// Turns touches on the hub into hub messages: a drag pans the overview, a tap (a touch that ends where it
/// began) is cast into the scene and, by what it hits and the current view, selects an island, a machine, a
/// dinosaur or the party island, collects coins or steps back. The back key asks for the exit dialog.
#include "engine/core/Math.h"

namespace Engine {
struct Ray;
struct RaycastHit;
}  // namespace Engine

namespace CustomGame {

/// Nothing reads it.
struct EduInputConfig {};

class EduInputManager {
public:
    /// Pixels a touch may move and still be a tap.
    static constexpr float kTapSlop = 0.1f;
    /// Pixels of drag per world unit of pan.
    static constexpr float kPixelsPerUnit = 3.3f;
    /// The id of the party island's tag.
    static constexpr int kPartyIslandId = 11;

    explicit EduInputManager(Engine::Vector2 startPosition = {0, 0}) : m_startPosition(startPosition) {}

    void Update();
    /// Whether touch 0 is over a widget of the 2D screen; false without a touch.
    bool HitUI() const;
    void MobileInput();
    void MouseInput();
    void OnSwipeStart(Engine::Vector2 touchPosition);
    void OnSwipe(Engine::Vector2 touchPosition);
    void OnSwipeEnd(Engine::Vector2 touchPosition);
    /// The tap's reaction, given the ray and the cast's hit.
    void HitHappen(const Engine::Ray& ray, Engine::RaycastHit& hit);

private:
    Engine::Vector2 m_startPosition{0, 0};
};

}  // namespace CustomGame
