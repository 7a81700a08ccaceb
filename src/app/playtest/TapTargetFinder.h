#pragma once
/// How a playtest finds where to touch an object by name: the widget layer knows what is on screen and what
/// covers it. Until it answers, objects are found in the world by name or path end and placed on screen by a
/// projector (the camera's); an object that no projector places cannot be tapped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class World;
class GameObject;
}  // namespace Engine

namespace CustomGame::Playtest {

class TapTargetFinder {
public:
    virtual ~TapTargetFinder() = default;
    /// The point to touch (pixels, bottom left) of the k-th active object of that name or path end, if it is
    /// on screen and uncovered; otherwise nullopt and why (for the failure message).
    virtual std::optional<Engine::Vector2> Find(std::string_view name, int k, std::string& why) const = 0;
    /// The buttons that can be touched now, with their points (for the monkey).
    virtual void VisibleButtons(std::vector<Engine::Vector2>& out) const = 0;
};

/// Places a world point on the screen (pixels, bottom left); nullopt when it is not in view.
class ScreenProjector {
public:
    virtual ~ScreenProjector() = default;
    virtual std::optional<Engine::Vector2> ToScreen(Engine::Vector3 worldPoint) const = 0;
};

class WorldTapTargetFinder final : public TapTargetFinder {
public:
    WorldTapTargetFinder(const Engine::World& world, Engine::Vector2 screenSize);
    void SetProjector(const ScreenProjector* projector) { m_projector = projector; }

    std::optional<Engine::Vector2> Find(std::string_view name, int k, std::string& why) const override;
    void VisibleButtons(std::vector<Engine::Vector2>& out) const override { out.clear(); }

    /// The k-th active object, in scene order, whose name is name or whose path ends with "/" + name.
    static Engine::GameObject* FindObject(const Engine::World& world, std::string_view name, int k);

private:
    const Engine::World& m_world;
    Engine::Vector2 m_screen;
    const ScreenProjector* m_projector = nullptr;
};

}  // namespace CustomGame::Playtest
