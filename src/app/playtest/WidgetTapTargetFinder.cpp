/*
 * Finds touch points the way a finger would meet them, by asking the widget system which touch box
 * lies on top at the point. A named object is placed by its canvas layout if it is a widget, else
 * by the cameras, then checked against the screen edges and finally for cover. The button list
 * starts from the touch boxes instead and applies the same layout, edge and cover tests. Both
 * depend on the layout of the current canvas pass.
 */
#include "app/playtest/WidgetTapTargetFinder.h"

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetCollider.h"
#include "engine/widgets/WidgetSystem.h"

namespace CustomGame::Playtest {
namespace {

// Counts an object as under itself, since the walk up the parents starts at the object.
bool IsUnder(const Engine::GameObject& object, const Engine::GameObject& top) {
    for (const Engine::GameObject* o = &object; o; o = o->parent())
        if (o == &top) return true;
    return false;
}

/// The centre of a laid-out widget's touch box (or of its box, without one), in pixels.
std::optional<Engine::Vector2> WidgetCentre(const Engine::GameObject& object) {
    const auto* rt = object.GetComponent<Engine::RectTransform>();
    const Engine::Canvas* canvas = rt ? rt->canvas() : nullptr;
    // A widget whose pass differs from its canvas's was not placed by the canvas's current layout,
    // so its box cannot be relied on for a touch point.
    if (!canvas || rt->layoutPass() != canvas->pass()) return std::nullopt;
    const auto* box = object.GetComponent<Engine::WidgetCollider>();
    const Engine::Vector2 local = box ? box->Box().center() : rt->rect().center();
    return canvas->CanvasToScreen(rt->LocalToCanvas(local));
}

bool OnScreen(Engine::Vector2 p, Engine::Vector2 screen) {
    return p.x >= 0 && p.y >= 0 && p.x < screen.x && p.y < screen.y;
}

}  // namespace

WidgetTapTargetFinder::WidgetTapTargetFinder(const Engine::World& world, Engine::Vector2 screenSize)
    : m_world(world), m_screen(screenSize) {}

std::optional<Engine::Vector2> WidgetTapTargetFinder::Find(std::string_view name, int k, std::string& why) const {
    Engine::GameObject* object = WorldTapTargetFinder::FindObject(m_world, name, k);
    if (!object) {
        why = k == 0 ? "no active object of that name" : "fewer active objects of that name";
        return std::nullopt;
    }
    const Engine::WidgetSystem* widgets = Engine::WidgetSystem::Current();
    std::optional<Engine::Vector2> point;
    // A widget is placed through its own canvas. The camera search below is only for objects
    // without a RectTransform.
    if (object->GetComponent<Engine::RectTransform>()) {
        point = WidgetCentre(*object);
        if (!point) {
            why = "the widget is not laid out on a canvas";
            return std::nullopt;
        }
    } else {
        // The last camera to draw that sees the object's position places it.
        Engine::RenderWorld* render = Engine::RenderWorld::Current();
        if (render) {
            const auto& cameras = render->cameras();
            // Walks the cameras from the last to the first and stops as soon as one places the
            // point.
            for (auto c = cameras.rbegin(); c != cameras.rend() && !point; ++c) {
                // The mask has one bit per layer: an object on layer 5 needs bit value 32 set, or
                // this camera does not draw it.
                if (!((*c)->cullingMask & (1u << unsigned(object->layer())))) continue;
                const Engine::Vector3 p = (*c)->WorldToScreenPoint(object->transform().position());
                const Engine::Rect r = (*c)->PixelRect(m_screen);
                // The point must be in front of the camera and inside the part of the screen it
                // draws to. The right and top edges are excluded, as in OnScreen.
                if (p.z > 0 && p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height)
                    point = Engine::Vector2{p.x, p.y};
            }
        }
        if (!point) {
            why = "no camera shows the object";
            return std::nullopt;
        }
    }
    if (!OnScreen(*point, m_screen)) {
        why = "the object is off screen";
        return std::nullopt;
    }
    // Without a widget system top is null: a widget then fails as untouchable, while any other
    // object counts as uncovered.
    const Engine::WidgetCollider* top = widgets ? widgets->Raycast(*point) : nullptr;
    if (object->GetComponent<Engine::RectTransform>()) {
        if (!top) {
            why = "nothing there answers a touch";
            return std::nullopt;
        }
        // Either direction of kinship is accepted: a panel may be named while its child button
        // takes the touch, or a label named while the button above it in the tree does.
        if (!IsUnder(top->gameObject(), *object) && !IsUnder(*object, top->gameObject())) {
            why = fmt::format("it is covered by {}", top->gameObject().Path());
            return std::nullopt;
        }
    } else if (top) {
        why = fmt::format("it is covered by {}", top->gameObject().Path());
        return std::nullopt;
    }
    return point;
}

void WidgetTapTargetFinder::VisibleButtons(std::vector<Engine::Vector2>& out) const {
    out.clear();
    const Engine::WidgetSystem* widgets = Engine::WidgetSystem::Current();
    if (!widgets) return;
    std::vector<Engine::WidgetCollider*> boxes;
    m_world.ForEachRoot([&](Engine::GameObject& root) { root.GetComponentsInChildren(boxes); });
    for (const Engine::WidgetCollider* box : boxes) {
        if (!box->IsActiveAndEnabled()) continue;
        const auto point = WidgetCentre(box->gameObject());
        if (!point || !OnScreen(*point, m_screen)) continue;
        // Stricter than Find: the box itself must be on top, not a parent or child. Of two boxes
        // sharing a centre, at most one is listed.
        const Engine::WidgetCollider* top = widgets->Raycast(*point);
        if (top == box) out.push_back(*point);
    }
}

}  // namespace CustomGame::Playtest
