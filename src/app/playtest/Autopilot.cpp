#include "app/playtest/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/playtest/RunValues.h"
#include "app/playtest/TapTargetFinder.h"
#include "data/config/GameGlobalConfig.h"
#include "data/types/UiLayerType.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/TouchTracker.h"
#include "engine/scene/GameObject.h"
#include "frame/managers/MainManager.h"
#include "frame/state/StateManager.h"
#include "run/input/InputManager.h"
#include "run/queue/CharacterController.h"
#include "run/states/RunStateManager.h"
#include "ui/UiManager.h"

namespace CustomGame::Playtest {
namespace {

constexpr float kSixtieth = 0.016666668f;  // as the steering counts its hold time
constexpr float kDanger = 1000;
constexpr float kFrame = 1.0f / 60;
// Rewards of what lies on the course, against the danger's cost.
constexpr float kCoinReward = 3, kBoxReward = 25, kDinosaurReward = 80, kWildReward = 60, kAimReward = 4;
// How far the head's capsule reaches beyond its centre (half its length, its radius), less a margin.
constexpr float kReachX = 3, kReachZ = 2;
// Units between queue members along the trail, for the time the whole queue takes to pass a point.
constexpr float kMemberSpacing = 5;
constexpr float kMaxQueueLag = 1.5f;
constexpr std::size_t kTrackSlots = 1024;  // a power of two, well above the course's colliders in view

float Sign(float v) {
    return v < 0 ? -1.0f : 1.0f;
}

InputManager* RunInput() {
    return MainManager::HasInstance() ? MainManager::Instance().GetManager<InputManager>(BaseManagerType::Input)
                                      : nullptr;
}

CourseView::Thing Footprint(CourseView::Kind kind, Engine::Vector3 center, float halfX, float halfZ) {
    CourseView::Thing t;
    t.kind = kind;
    t.minX = center.x - halfX;
    t.maxX = center.x + halfX;
    t.minZ = center.z - halfZ;
    t.maxZ = center.z + halfZ;
    return t;
}

}  // namespace

// ---- The plan --------------------------------------------------------------------------------------------

float CoursePlanner::Plan(const CourseView& view) {
    const float x0 = view.head.x, z0 = view.head.z;
    const float speed = std::max(view.speed, 1.0f);
    const float firstZ = -0.5f * float(kLanes - 1) * kLaneZ;  // the outermost lane on the left
    for (int i = 0; i < kSteps; ++i)
        for (int j = 0; j < kLanes; ++j) {
            const float z = firstZ + float(j) * kLaneZ;
            m_cost[std::size_t(i * kLanes + j)] = 0.002f * z * z;  // a slight pull to the middle
        }
    // Adds `value` to the cells that a box, inflated by (ax, az), covers at row i.
    const auto mark = [&](int i, float minX, float maxX, float minZ, float maxZ, float value) {
        const float x = x0 + float(i + 1) * kStepX;
        if (x < minX || x > maxX) return;
        const int from = std::max(0, int(std::ceil((minZ - firstZ) / kLaneZ)));
        const int to = std::min(kLanes - 1, int(std::floor((maxZ - firstZ) / kLaneZ)));
        for (int j = from; j <= to; ++j) m_cost[std::size_t(i * kLanes + j)] += value;
    };
    for (const CourseView::Thing& t : view.things) {
        for (int i = 0; i < kSteps; ++i) {
            const float when = float(i + 1) * kStepX / speed;
            if (t.kind == CourseView::Kind::Danger) {
                // Where it is while the head and then the queue pass this row.
                const float late = when + view.queueLag;
                const float minX = std::min(t.minX + t.vx * when, t.minX + t.vx * late) - kHalfLengthX;
                const float maxX = std::max(t.maxX + t.vx * when, t.maxX + t.vx * late) + kHalfLengthX;
                const float minZ = std::min(t.minZ + t.vz * when, t.minZ + t.vz * late) - kHalfWidthZ;
                const float maxZ = std::max(t.maxZ + t.vz * when, t.maxZ + t.vz * late) + kHalfWidthZ;
                mark(i, minX, maxX, minZ, maxZ, kDanger);
            } else if (t.kind == CourseView::Kind::Aim) {
                mark(i, t.minX, t.maxX, t.minZ, t.maxZ, -kAimReward);
            } else {
                const float reward = t.kind == CourseView::Kind::Pickup     ? kCoinReward
                                     : t.kind == CourseView::Kind::Box      ? kBoxReward
                                     : t.kind == CourseView::Kind::Dinosaur ? kDinosaurReward
                                                                            : kWildReward;
                mark(i, t.minX + t.vx * when - kReachX, t.maxX + t.vx * when + kReachX, t.minZ + t.vz * when - kReachZ,
                     t.maxZ + t.vz * when + kReachZ, -reward);
            }
        }
    }
    // Best cost from each cell to the end of the grid, one row at a time from the far end.
    const float reach = kStepX * view.zPerSteer * 0.85f;
    const int span = std::max(1, int(reach / kLaneZ));
    const auto turn = [](float dz) { return 0.05f * std::fabs(dz) + 0.08f * dz * dz; };
    for (int j = 0; j < kLanes; ++j)
        m_best[std::size_t((kSteps - 1) * kLanes + j)] = m_cost[std::size_t((kSteps - 1) * kLanes + j)];
    for (int i = kSteps - 2; i >= 0; --i)
        for (int j = 0; j < kLanes; ++j) {
            float best = 1e30f;
            for (int k = std::max(0, j - span); k <= std::min(kLanes - 1, j + span); ++k)
                best = std::min(best, turn(float(k - j) * kLaneZ) + m_best[std::size_t((i + 1) * kLanes + k)]);
            m_best[std::size_t(i * kLanes + j)] = m_cost[std::size_t(i * kLanes + j)] + best;
        }
    // The first row that the head can still reach from where it is.
    float best = 1e30f;
    int pick = std::clamp(int(std::lround((z0 - firstZ) / kLaneZ)), 0, kLanes - 1);
    for (int j = 0; j < kLanes; ++j) {
        const float dz = firstZ + float(j) * kLaneZ - z0;
        if (std::fabs(dz) > reach) continue;
        const float c = turn(dz) + m_best[std::size_t(j)];
        if (c < best) {
            best = c;
            pick = j;
        }
    }
    m_cornered = best >= kDanger;
    m_nextZ = firstZ + float(pick) * kLaneZ;
    // A right turn (positive steering) goes to -z.
    const float slope = (m_nextZ - z0) / kStepX;
    return std::clamp(-slope / std::max(view.zPerSteer, 0.01f), -1.0f, 1.0f);
}

// ---- The finger ------------------------------------------------------------------------------------------

float SteeringFinger::ValueAt(Engine::Vector2 reported) const {
    const float dx = reported.x - m_start.x;
    if (dx == 0) return 0;
    const float v = std::pow(glm::length(reported - m_start) / m_tuning.unit, m_tuning.exponent);
    return dx < 0 ? -v : v;
}

void SteeringFinger::Mirror(Engine::Vector2 p, float dt) {
    if (!m_leftSlop && glm::length(p - m_press) > m_tuning.slop) m_leftSlop = true;
    const Engine::Vector2 reported = m_leftSlop ? p : m_press;
    float value = ValueAt(reported);
    m_time += dt;
    if (std::fabs(value) == std::fabs(m_last))
        m_hold += dt;
    else if (std::fabs(value) < std::fabs(m_last))
        m_hold = m_tuning.holdFrames * kSixtieth;
    else
        m_hold = 0;
    if (m_hold >= m_tuning.holdFrames * kSixtieth) {
        m_hold = m_time = 0;
        m_start = reported;
        value = 0;
    }
    m_last = value;
}

bool SteeringFinger::FarFromHome() const {
    return m_down && std::fabs(m_finger.x - m_home.x) > m_tuning.screen.x * 0.3f;
}

bool SteeringFinger::AtEdge() const {
    return m_down && (m_finger.x < 12 || m_finger.x > m_tuning.screen.x - 12);
}

void SteeringFinger::Lift(Engine::TouchTracker& touch) {
    if (m_down) touch.Release(m_finger);
    m_down = false;
}

void SteeringFinger::Sync(bool touching, Engine::Vector2 start, float time, float hold, float last) {
    if (!m_down) return;
    if (!touching) {
        // The steering forgot the touch (play resumed): it starts a new drag where the finger is.
        m_restartHere = true;
        return;
    }
    m_start = start;
    m_time = time;
    m_hold = hold;
    m_last = last;
}

void SteeringFinger::Steer(Engine::TouchTracker& touch, float steer, float dt) {
    if (m_down && m_restartHere) {
        m_restartHere = false;
        m_start = m_leftSlop ? m_finger : m_press;
        m_time = m_hold = m_last = 0;
        touch.MoveTo(m_finger);
        return;
    }
    if (!m_down) {
        m_restartHere = false;
        m_down = true;
        m_leftSlop = false;
        m_press = m_finger = m_start = m_home;
        m_time = m_hold = m_last = 0;
        touch.Press(m_home);
        return;
    }
    const float want = std::clamp(steer, -1.0f, 1.0f);
    Engine::Vector2 p = m_finger;
    const float dx = m_finger.x - m_start.x;
    const auto back = [&] { p.x -= Sign(dx); };  // any way back restarts the drag where the finger is
    if (!m_leftSlop && std::fabs(want) < 0.5f) {
        // Leave the slop upwards, which steers nowhere; the drag restarts there once it has held still.
        p = m_press + Engine::Vector2{0, m_tuning.slop + 1.5f};
    } else if (std::fabs(want) < 0.03f) {
        if (m_last != 0 && dx != 0) back();
    } else if (m_last != 0 && Sign(want) != Sign(m_last)) {
        if (dx != 0) back();
    } else {
        const float size = std::fabs(want) * (m_time + dt);
        if (size <= std::fabs(m_last)) {
            if (dx != 0) back();
        } else {
            const float distance = m_tuning.unit * std::pow(size, 1.0f / m_tuning.exponent);
            const float dy = (m_leftSlop ? p.y : m_press.y) - m_start.y;
            float along = std::sqrt(std::max(distance * distance - dy * dy, 1.0f));
            if (!m_leftSlop) along = std::max(along, m_tuning.slop + 1);
            along = std::max(along, std::fabs(dx) + 0.01f);
            p.x = m_start.x + Sign(want) * along;
        }
    }
    p.x = std::clamp(p.x, 2.0f, m_tuning.screen.x - 2);
    p.y = std::clamp(p.y, 2.0f, m_tuning.screen.y - 2);
    m_finger = p;
    touch.MoveTo(p);
    Mirror(p, dt);
}

// ---- The bot ---------------------------------------------------------------------------------------------

Autopilot::Autopilot() {
    m_view.things.reserve(512);
    m_seen.reserve(1024);
    m_buttons.reserve(64);
    m_tracks.resize(kTrackSlots);
}

Autopilot::~Autopilot() = default;

void Autopilot::SetMode(Mode mode) {
    m_mode = mode;
    m_closeSeen = m_closing = false;
}

Engine::Vector3 Autopilot::Velocity(const Engine::Collider& collider, Engine::Vector3 center) {
    std::size_t slot = (reinterpret_cast<std::uintptr_t>(&collider) >> 4) & (kTrackSlots - 1);
    for (std::size_t probe = 0; probe < kTrackSlots; ++probe, slot = (slot + 1) & (kTrackSlots - 1)) {
        Track& t = m_tracks[slot];
        // A slot not refreshed for a few frames is free again.
        const bool stale = !t.collider || t.frame + 3 < m_frame;
        if (t.collider != &collider && !stale) continue;
        const bool known = t.collider == &collider && t.frame + 1 == m_frame;
        const float dt = Engine::Time::Delta();
        Engine::Vector3 v{0};
        if (known && dt > 0) {
            v = (center - t.center) / dt;
            if (glm::length(v) * dt > 20 || glm::length(v) > 150) v = Engine::Vector3{0};  // moved, not travelled
        }
        t.collider = &collider;
        t.center = center;
        t.frame = m_frame;
        return v;
    }
    return Engine::Vector3{0};
}

void Autopilot::See(CourseView& view) {
    view.things.clear();
    CharacterController* head = CharacterController::Live();
    Engine::PhysicsWorld* physics = Engine::PhysicsWorld::Current();
    if (!head || !head->Transform || !physics) return;
    const CharacterControllerParameters& tuning = head->ControllerParameters;
    view.head = head->Transform->position();
    view.speed = std::max(head->ControllerState.CurXSpeed, tuning.NormalXSpeed * 0.5f);
    view.zPerSteer = tuning.NormalXSpeed > 0 ? tuning.NormalZSpeed / tuning.NormalXSpeed : 1.0f;
    const int members = QueueLength();
    view.queueLag = std::min(kMaxQueueLag, float(std::max(members - 1, 0)) * kMemberSpacing / view.speed);

    const int hazard = physics->NameToLayer("Hazard"), creature = physics->NameToLayer("Creature"),
              pickup = physics->NameToLayer("Pickup"), join = physics->NameToLayer("Join"),
              near = physics->NameToLayer("Near"), edge = physics->NameToLayer("Edge");
    std::uint32_t mask = 0;
    for (int layer : {hazard, creature, pickup, join, near, edge})
        if (layer >= 0) mask |= 1u << unsigned(layer);
    const Engine::Vector3 ahead = view.head + Engine::Vector3{60, 0, 0};
    physics->OverlapSphere(ahead, 100, mask, m_seen, true);

    using Kind = CourseView::Kind;
    for (Engine::Collider* c : m_seen) {
        if (!c->IsActiveAndEnabled()) continue;
        Engine::GameObject& object = c->gameObject();
        const Engine::Bounds b = c->bounds();
        const Engine::Vector3 lo = b.min(), hi = b.max();
        // Parked out of sight, high in the air, or behind the whole queue.
        if (hi.y < -3 || lo.y > 12 || hi.x < view.head.x - 8) continue;
        const int layer = object.layer();
        Engine::GameObject* root = object.parent();
        const Engine::Vector3 rootAt = root ? root->transform().position() : object.transform().position();
        if (layer == near) {
            // A falling rock lands where its object stands; the trigger is the first thing of it in view.
            if (root && root->CompareTag("Meteor")) view.things.push_back(Footprint(Kind::Danger, rootAt, 3, 3));
            continue;
        }
        if (layer == hazard || layer == creature || layer == edge) {
            if (object.CompareTag("Shark")) {
                // Woken by the head some 80 units before it, it leaps across and dives on its -z side, where
                // a fast queue still meets it; it circles where it is until then.
                CourseView::Thing t = Footprint(Kind::Danger, rootAt, 4, 4.5f);
                t.minZ -= 8.5f;
                t.maxZ -= 8.5f;
                view.things.push_back(t);
            }
            if (object.CompareTag("Crab")) {
                // Woken by the head some 85 units before it, a crab off the middle walks 16 units towards the far
                // side at 10 a second, so the queue meets it near the end of its walk; one in the middle sways
                // 6 either way.
                const float side = rootAt.z > 1 ? -1.0f : rootAt.z < -1 ? 1.0f : 0.0f;
                CourseView::Thing t = Footprint(Kind::Danger, rootAt, 2.6f, 2.6f);
                if (side == 0) {
                    t.minZ -= 6;
                    t.maxZ += 6;
                } else {
                    const float from = rootAt.z + side * 11, to = rootAt.z + side * 16;
                    t.minZ = std::min(from, to) - 2.6f;
                    t.maxZ = std::max(from, to) + 2.6f;
                }
                view.things.push_back(t);
                continue;
            }
            CourseView::Thing t;
            t.kind = Kind::Danger;
            t.minX = lo.x;
            t.maxX = hi.x;
            t.minZ = lo.z;
            t.maxZ = hi.z;
            const Engine::Vector3 v = Velocity(*c, b.center);
            t.vx = v.x;
            t.vz = v.z;
            view.things.push_back(t);
            continue;
        }
        CourseView::Thing t;
        t.minX = lo.x;
        t.maxX = hi.x;
        t.minZ = lo.z;
        t.maxZ = hi.z;
        if (layer == pickup) {
            if (object.CompareTag("SpecialItemBomb")) continue;  // its other half is a hazard
            t.kind = object.CompareTag("Item") ? Kind::Box : Kind::Pickup;
        } else {
            // A dinosaur's join trigger: a wild one is drawn large and runs.
            const Engine::Vector3 v = Velocity(*c, b.center);
            const float scale = root ? root->transform().lossyScale().x : 1.0f;
            const bool wild = scale > 1.5f || std::fabs(v.x) > 5;
            t.kind = wild ? Kind::WildDinosaur : Kind::Dinosaur;
            if (wild) {
                t.vx = v.x;
                t.vz = v.z;
            }
        }
        view.things.push_back(t);
    }
}

bool Autopilot::CloseSharePause(Engine::TouchTracker& touch, const TapTargetFinder& finder) {
    const UiLayer* layer =
        UiManager::HasInstance() ? UiManager::Instance().GetLayer(UiLayerType::SharePauseLayer) : nullptr;
    if (!layer || !layer->IsShow()) {
        m_closeSeen = m_closing = false;
        return false;
    }
    if (m_finger.down()) {
        m_finger.Lift(touch);  // the steering finger first
        return true;
    }
    if (m_closing) {
        touch.Release(m_closeAt);
        m_closing = m_closeSeen = false;
        return true;
    }
    std::string why;
    const auto at = finder.Find("SharePauseClosedButton", 0, why);
    // Touched once it is at rest: where it was a frame ago.
    if (at && m_closeSeen && *at == m_closeAt) {
        touch.Press(*at);
        m_closing = true;
    }
    m_closeSeen = at.has_value();
    if (at) m_closeAt = *at;
    return true;
}

void Autopilot::Play(Engine::TouchTracker& touch, Engine::Vector2 screen, const TapTargetFinder& finder) {
    if (!m_tuned) {
        const InputConfig config = InputConfig::FromGlobalConfig();
        m_tuning.exponent = config.XInputScale;
        m_tuning.holdFrames = config.KeepChangeValueFramesMaxCount;
        m_tuning.slop = Engine::TouchTracker::kSlopPixels;
        m_tuned = true;
    }
    // The steering setting may change on the pause screen.
    m_tuning.unit = float(GameGlobalConfig::Instance().XInputUnit);
    m_tuning.screen = screen;
    m_finger.SetTuning(m_tuning);
    if (!m_finger.down()) {
        // A new press goes low in the middle, away from every button on show.
        finder.VisibleButtons(m_buttons);
        Engine::Vector2 home{screen.x * 0.5f, screen.y * 0.3f};
        for (float y : {0.3f, 0.42f, 0.2f, 0.55f}) {
            home = {screen.x * 0.5f, screen.y * y};
            bool clear = true;
            for (Engine::Vector2 b : m_buttons) clear = clear && glm::length(b - home) > screen.x * 0.2f;
            if (clear) break;
        }
        m_finger.SetHome(home);
    }
    See(m_view);
    const RunAbilityState& ability = *StateManager::Instance().RunState->Ability;
    const bool bulletHeld = ability.CurAbilityCollectState == AbilityCollectState::Ready &&
                            ability.AbilityType == RunLevelStateType::SaveCharacter;
    if (bulletHeld) {
        // Line up with a running dinosaur ahead: the bullet flies straight along the run.
        const std::size_t seen = m_view.things.size();
        for (std::size_t i = 0; i < seen; ++i) {
            const CourseView::Thing wild = m_view.things[i];
            if (wild.kind != CourseView::Kind::WildDinosaur || wild.minX < m_view.head.x) continue;
            const float z = (wild.minZ + wild.maxZ) * 0.5f;
            const float half = std::min((wild.maxZ - wild.minZ) * 0.3f, 4.0f);
            CourseView::Thing aim = Footprint(CourseView::Kind::Aim, {0, 0, z}, 0, half);
            aim.minX = m_view.head.x;
            aim.maxX = wild.minX;
            m_view.things.push_back(aim);
        }
    }
    const float steer = m_planner.Plan(m_view);
    const float dt = std::min(kFrame, Engine::Time::kMaxDelta) * Engine::Time::Scale();

    if (m_liftFrames > 0) {
        --m_liftFrames;
        return;
    }
    bool fire = false;
    if (ability.CurAbilityCollectState == AbilityCollectState::Ready) {
        if (ability.AbilityType == RunLevelStateType::Normal) {
            fire = true;
        } else {
            // The bullet flies straight ahead: only when a running dinosaur is lined up in front.
            for (const CourseView::Thing& t : m_view.things) {
                if (t.kind != CourseView::Kind::WildDinosaur) continue;
                const float ahead = t.minX - m_view.head.x;
                const float halfZ = (t.maxZ - t.minZ) * 0.5f;
                if (ahead > 5 && ahead < 160 && std::fabs((t.minZ + t.maxZ) * 0.5f - m_view.head.z) < halfZ * 0.7f)
                    fire = true;
            }
        }
    }
    // Lifted and pressed again at home when far from it and little steering is asked for; a held bullet waits
    // unless the finger has reached the screen's edge and could steer no further.
    const bool recentre = m_finger.FarFromHome() && ((!bulletHeld && std::fabs(steer) < 0.3f) || m_finger.AtEdge());
    if (m_finger.down() && (fire || recentre)) {
        m_finger.Lift(touch);
        m_liftFrames = 1;
        return;
    }
    if (const InputManager* input = RunInput()) {
        const InputState& state = input->State();
        m_finger.Sync(state.CurFrameTouch, state.StartFrameSwipePosition, state.ChangeValueTime,
                      state.KeepChangeValueTime, state.LastFrameChangeValue);
    }
    m_finger.Steer(touch, steer, dt);
}

void Autopilot::BeforeFrame(Engine::TouchTracker& touch, Engine::Vector2 screen, const TapTargetFinder& finder) {
    ++m_frame;
    if (m_mode == Mode::Off) return;
    if (m_mode == Mode::OnResume && CloseSharePause(touch, finder)) return;
    const bool playing = StateManager::HasInstance() && StateManager::Instance().RunState &&
                         StateManager::Instance().RunState->Game->State == RunGameStateType::Play &&
                         !StateManager::Instance().RunState->Ability->RockActivity && CharacterController::Live() &&
                         RunInput();
    if (!playing) {
        // Off the screen outside play, so that no button is pressed and a new drag starts clean.
        m_finger.Lift(touch);
        m_liftFrames = 0;
        return;
    }
    Play(touch, screen, finder);
}

}  // namespace CustomGame::Playtest
