/*
 * Turns an object's name into a touch point by walking the active scene tree for the k-th match
 * and projecting its world position to pixels. The projector does this when one has been set,
 * otherwise the main camera does. Every failure leaves a reason in why for the script's message.
 */
#include "app/playtest/TapTargetFinder.h"

#include <functional>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace CustomGame::Playtest {
namespace {

/// Without a projector of its own, a world object is placed by the scene's main camera (the one tagged
/// "MainCamera"), when it is active and the point lies ahead of it.
std::optional<Engine::Vector2> ThroughMainCamera(const Engine::World& world, Engine::Vector3 point) {
    Engine::GameObject* holder = world.FindWithTag("MainCamera");
    const Engine::Camera* camera =
        holder && holder->activeInHierarchy() ? holder->GetComponent<Engine::Camera>() : nullptr;
    if (!camera || !camera->enabled()) return std::nullopt;
    const Engine::Vector3 p = camera->WorldToScreenPoint(point);
    // The z of a screen point is its depth; at zero or less the point is not in front of the
    // camera, and its x and y would still look like usable pixels.
    if (p.z <= 0) return std::nullopt;
    return Engine::Vector2{p.x, p.y};
}

}  // namespace

WorldTapTargetFinder::WorldTapTargetFinder(const Engine::World& world, Engine::Vector2 screenSize)
    : m_world(world), m_screen(screenSize) {}

Engine::GameObject* WorldTapTargetFinder::FindObject(const Engine::World& world, std::string_view name, int k) {
    Engine::GameObject* found = nullptr;
    int seen = 0;
    const bool isPath = name.find('/') != std::string_view::npos;
    std::function<void(Engine::GameObject&)> visit = [&](Engine::GameObject& o) {
        // An inactive object ends the descent, so its whole subtree is left out. Once found is
        // set, the remaining visits return at once.
        if (found || !o.activeInHierarchy()) return;
        bool match = o.name() == name;
        // For "Panel/Close" (11 characters) and the path "Root/Panel/Close" (16), the tail from
        // index 5 matches and index 4 is a slash. "Root/BigPanel/Close" fails because a "g" stands
        // there.
        if (!match && isPath) {
            const std::string path = o.Path();
            match = path == name ||
                    (path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
                     path[path.size() - name.size() - 1] == '/');
        }
        // seen advances only on a match, so k counts from 0: k = 1 skips one match and takes the
        // next.
        if (match && seen++ == k) {
            found = &o;
            return;
        }
        for (const auto& child : o.children()) visit(*child);
    };
    world.ForEachRoot(visit);
    return found;
}

std::optional<Engine::Vector2> WorldTapTargetFinder::Find(std::string_view name, int k, std::string& why) const {
    Engine::GameObject* object = FindObject(m_world, name, k);
    if (!object) {
        why = k == 0 ? "no active object of that name" : "fewer active objects of that name";
        return std::nullopt;
    }
    const Engine::Vector3 at = object->transform().position();
    const auto point = m_projector ? m_projector->ToScreen(at) : ThroughMainCamera(m_world, at);
    // Only the camera route can tell that nothing places the object; an empty answer from a
    // projector means out of view and is reported below as off screen.
    if (!m_projector && !point) {
        why = "the object is there, but no camera places it on the screen";
        return std::nullopt;
    }
    if (!point || point->x < 0 || point->y < 0 || point->x >= m_screen.x || point->y >= m_screen.y) {
        why = "the object is off screen";
        return std::nullopt;
    }
    return point;
}

}  // namespace CustomGame::Playtest
