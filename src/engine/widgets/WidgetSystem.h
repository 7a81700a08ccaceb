#pragma once
/// The widget module's system. In the Input phase it lays out every canvas for the picture's size and
/// dispatches the pointer (touch 0 is the mouse) to the topmost widget collider under each finger; in the
/// Animate phase it advances tweeners, button looks and scroll lists on unscaled time, because screens open
/// while the game speed is 0, and then runs the development components' immediate-mode GUI passes. Drawing
/// is the WidgetRenderer's.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

class Canvas;
class WidgetCollider;
class GameObject;
class ImmediateGui;

/// Something advanced every frame by unscaled time, while enabled.
class WidgetAnimated {
public:
    virtual ~WidgetAnimated() = default;
    virtual void Animate(float unscaledDelta) = 0;
};

class WidgetSystem : public FrameSystem {
public:
    WidgetSystem();
    ~WidgetSystem() override;
    WidgetSystem(const WidgetSystem&) = delete;
    WidgetSystem& operator=(const WidgetSystem&) = delete;
    static WidgetSystem* Current();

    void RunPhase(FramePhase phase) override;

    /// Lays out every canvas for a picture of this size.
    void Layout(Vector2 screenSize);
    void Layout();
    /// Dispatches the pointer events of this frame's touches (after Layout).
    void DispatchPointer();
    void Animate(float unscaledDelta);
    /// Runs the immediate-mode GUI passes for the picture's size (after Animate).
    void RunGuiPasses();

    /// The development components' immediate-mode buttons.
    ImmediateGui& gui() { return *m_gui; }

    /// The topmost collider under a point of the picture (pixels from the bottom left), or null.
    WidgetCollider* Raycast(Vector2 screenPixel) const;

    /// Canvases sorted by sorting order (stable in order of enabling).
    const std::vector<Canvas*>& canvases() const { return m_canvases; }

    void AddCanvas(Canvas& c);
    void RemoveCanvas(Canvas& c);
    void AddCollider(WidgetCollider& c);
    void RemoveCollider(WidgetCollider& c);
    void AddAnimated(WidgetAnimated& a);
    void RemoveAnimated(WidgetAnimated& a);

    /// Canvas units a finger must travel before a drag begins (on top of the host's slop).
    float dragThreshold = 0;

private:
    struct Pointer {
        bool down = false;
        int fingerId = -1;
        bool dragging = false;
        Handle<GameObject> press, click, drag;
    };
    void HandleTouch(int fingerId, int phase, Vector2 pixel, Vector2 deltaPixels);

    std::vector<Canvas*> m_canvases;
    std::vector<WidgetCollider*> m_colliders;
    std::vector<WidgetAnimated*> m_animated;
    bool m_animating = false;
    std::array<Pointer, 10> m_pointers{};
    std::unique_ptr<ImmediateGui> m_gui;
};

}  // namespace Engine
