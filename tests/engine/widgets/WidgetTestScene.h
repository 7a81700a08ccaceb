#pragma once
// A canvas in a world with the widget system, and the frame steps the widget tests drive by hand.
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetCollider.h"
#include "engine/widgets/WidgetSystem.h"

namespace Engine::WidgetTest {

struct Scene {
    World world;
    WidgetSystem system;
    FrameLoop loop{world};
    GameObject* root = nullptr;
    Vector2 screen{540, 960};  // half the reference frame: 0.5 pixels per unit

    Scene() {
        Time::Reset();
        loop.AddSystem(FramePhase::Input, system);
        loop.AddSystem(FramePhase::Animate, system);
        root = &world.CreateObject("UiRoot");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        Input::BeginFrame({{}, false, screen});
        system.Layout(screen);
    }
    ~Scene() { Time::Reset(); }

    /// A child box anchored at the centre of its parent, at a position, of a size (reference units).
    GameObject& Box(const std::string& name, Vector2 position, Vector2 size, GameObject* parent = nullptr) {
        GameObject& o = world.CreateObject(name, parent ? parent : root);
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        return o;
    }
    GameObject& Clickable(const std::string& name, Vector2 position, Vector2 size, GameObject* parent = nullptr) {
        GameObject& o = Box(name, position, size, parent);
        o.AddComponent<WidgetCollider>();
        return o;
    }
    /// Screen pixels of a canvas point.
    Vector2 Pixel(Vector2 canvasPoint) const { return canvasPoint * 0.5f + screen * 0.5f; }

    /// One frame of dt seconds of real time with these touches (no drawing).
    void Frame(std::vector<Touch> touches = {}, float dt = 1.0f / 60) {
        loop.RunFrame(dt, 0, {std::move(touches), false, screen}, false);
    }
    void Tap(Vector2 canvasPoint) {
        Frame({Touch{0, Pixel(canvasPoint), {0, 0}, TouchPhase::Began}});
        Frame({Touch{0, Pixel(canvasPoint), {0, 0}, TouchPhase::Ended}});
    }
    /// Press at from, move in steps to to (one frame a step), hold still for holdFrames, release there.
    void Drag(Vector2 from, Vector2 to, int steps, int holdFrames = 0) {
        Frame({Touch{0, Pixel(from), {0, 0}, TouchPhase::Began}});
        Vector2 at = from;
        for (int i = 1; i <= steps; ++i) {
            const Vector2 next = from + (to - from) * (static_cast<float>(i) / steps);
            Frame({Touch{0, Pixel(next), (next - at) * 0.5f, TouchPhase::Moved}});
            at = next;
        }
        for (int i = 0; i < holdFrames; ++i) Frame({Touch{0, Pixel(to), {0, 0}, TouchPhase::Stationary}});
        Frame({Touch{0, Pixel(to), {0, 0}, TouchPhase::Ended}});
    }
};

}  // namespace Engine::WidgetTest
