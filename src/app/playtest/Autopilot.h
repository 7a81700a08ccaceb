#pragma once
/// The playtest's bot: it looks at the course in front of the head mover (the colliders of the course objects,
/// by their physics layer and tag) and plays a run through the touch screen alone, as a player would: it
/// drags to dodge hazards and creatures, to run over coins, meat, boxes and waiting dinosaurs, lifts the
/// finger to fire a ready ability (the bullet only when a running dinosaur is lined up ahead), and keeps its
/// finger off the screen outside play. With `resume` it also closes the new-dinosaur screen by its button.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class Collider;
class TouchTracker;
}  // namespace Engine

namespace CustomGame::Playtest {

class TapTargetFinder;

/// What the bot sees of the course, in run space: x ahead, z to the left (a right turn goes to -z).
struct CourseView {
    /// Aim: a lane from which a held bullet would hit a running dinosaur.
    enum class Kind { Danger, Pickup, Box, Dinosaur, WildDinosaur, Aim };
    struct Thing {
        Kind kind = Kind::Danger;
        float minX = 0, maxX = 0, minZ = 0, maxZ = 0;  ///< ground footprint now
        float vx = 0, vz = 0;                          ///< units per second of game time
    };
    Engine::Vector3 head{0};
    float speed = 58;     ///< forward, units per second
    float zPerSteer = 1;  ///< sideways units per forward unit at full steering
    float queueLag = 0;   ///< seconds from the head passing a point to the last member passing it
    std::vector<Thing> things;
};

/// Picks the course the head should take: a search over a grid of lanes ahead that never crosses a hazard
/// (widened by a dinosaur's half width, moving ones where they will be when the queue passes) when it can help
/// it, and gathers what is worth taking on the way.
class CoursePlanner {
public:
    static constexpr int kSteps = 30;           ///< grid rows ahead
    static constexpr float kStepX = 4;          ///< units between rows
    static constexpr float kLaneZ = 1;          ///< units between lanes
    static constexpr int kLanes = 39;           ///< lanes from -19 to 19
    static constexpr float kHalfWidthZ = 3.6f;  ///< a body's half width and a margin
    static constexpr float kHalfLengthX = 4;    ///< a body's half length and a margin

    /// The steering value for the coming frames: -1 (left) to 1 (right), 0 straight on.
    float Plan(const CourseView& view);
    /// The lane the plan aims for next, for tests.
    float NextZ() const { return m_nextZ; }
    /// True when the best course still crosses a hazard.
    bool Cornered() const { return m_cornered; }

private:
    std::array<float, kSteps * kLanes> m_cost{};
    std::array<float, kSteps * kLanes> m_best{};
    float m_nextZ = 0;
    bool m_cornered = false;
};

/// Turns a wanted steering value into finger positions, keeping a model of how the run's touch steering reads
/// a drag (its start point, the time since, the value of the last frame, the touch slop), so that what the
/// steering posts is the value asked for.
class SteeringFinger {
public:
    struct Tuning {
        float unit = 300;      ///< pixels of drag that count as one unit
        float exponent = 1;    ///< applied to the drag in units
        float holdFrames = 6;  ///< sixtieths of a second a drag may hold still before it restarts
        float slop = 5;        ///< pixels a touch must leave its start by before it reports movement
        Engine::Vector2 screen{540, 960};
    };
    void SetTuning(const Tuning& tuning) { m_tuning = tuning; }
    /// Where a new press goes (pixels from the bottom left).
    void SetHome(Engine::Vector2 home) { m_home = home; }

    /// Moves, presses or keeps the finger for the next frame of dt seconds of game time.
    void Steer(Engine::TouchTracker& touch, float steer, float dt);
    /// Takes what the steering made of the drag so far (after the last frame), where it can be read.
    void Sync(bool touching, Engine::Vector2 start, float time, float hold, float last);
    /// Lifts the finger (a ready ability fires).
    void Lift(Engine::TouchTracker& touch);
    /// Forgets the drag: the finger is up as far as the steering knows (play left, or someone else touched).
    void Forget() { m_down = false; }
    bool down() const { return m_down; }
    /// The finger has wandered far from home and should be lifted and pressed again there.
    bool FarFromHome() const;
    /// The finger is at the screen's side and cannot drag further that way.
    bool AtEdge() const;
    Engine::Vector2 position() const { return m_finger; }

private:
    /// What the steering does with the finger at p in the coming frame.
    void Mirror(Engine::Vector2 p, float dt);
    float ValueAt(Engine::Vector2 reported) const;

    Tuning m_tuning;
    Engine::Vector2 m_home{270, 300};
    bool m_down = false, m_leftSlop = false, m_restartHere = false;
    Engine::Vector2 m_press{0}, m_finger{0}, m_start{0};
    float m_time = 0, m_hold = 0, m_last = 0;
};

/// The bot itself; the playtest driver calls it before every frame while it is on.
class Autopilot {
public:
    enum class Mode { Off, On, OnResume };

    Autopilot();
    ~Autopilot();
    void SetMode(Mode mode);
    Mode mode() const { return m_mode; }

    /// Looks at the world and moves the finger for the coming frame.
    void BeforeFrame(Engine::TouchTracker& touch, Engine::Vector2 screen, const TapTargetFinder& finder);
    /// A script command used the finger meanwhile: start again from a lifted finger.
    void FingerTaken() { m_finger.Forget(); }

private:
    struct Track {
        const Engine::Collider* collider = nullptr;
        Engine::Vector3 center{0};
        std::uint64_t frame = 0;
    };
    void See(CourseView& view);
    Engine::Vector3 Velocity(const Engine::Collider& collider, Engine::Vector3 center);
    bool CloseSharePause(Engine::TouchTracker& touch, const TapTargetFinder& finder);
    void Play(Engine::TouchTracker& touch, Engine::Vector2 screen, const TapTargetFinder& finder);

    Mode m_mode = Mode::Off;
    CoursePlanner m_planner;
    SteeringFinger m_finger;
    CourseView m_view;
    std::vector<Engine::Collider*> m_seen;
    std::vector<Engine::Vector2> m_buttons;
    std::vector<Track> m_tracks;  ///< open addressing by collider address
    std::uint64_t m_frame = 0;
    bool m_tuned = false;
    SteeringFinger::Tuning m_tuning;
    int m_liftFrames = 0;  ///< frames left with the finger up after a lift
    // The share-pause close button: where it was last frame, and whether it is being touched.
    bool m_closeSeen = false, m_closing = false;
    Engine::Vector2 m_closeAt{0};
};

}  // namespace CustomGame::Playtest
