#include "app/playtest/CourseWatch.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "data/types/ObjectType.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frame/pools/PoolManager.h"
#include "frame/pools/PrefabElement.h"
#include "frame/pools/PrefabPool.h"
#include "frame/pools/SpawnPool.h"
#include "frame/state/StateManager.h"
#include "run/queue/CharacterController.h"
#include "run/states/RunStateManager.h"

namespace CustomGame::Playtest {
namespace {

constexpr std::array kCourseTypes{ObjectType::Landforms, ObjectType::Obstacle, ObjectType::Decorate, ObjectType::Item};

/// Made in view by the play itself: the head fires bullets, a wild dinosaur drops special items, a death
/// leaves a tomb.
bool AppearsByPlay(const std::string& id) {
    return id == "bullet" || id == "specialItem" || id == "tomb";
}

/// Taken back in view by the play itself, with an effect: a crab that something hit.
bool VanishesByPlay(const std::string& id) {
    return id == "crab" || id == "bullet";
}

int RunStateNumber() {
    return StateManager::HasInstance() && StateManager::Instance().RunState
               ? int(StateManager::Instance().RunState->Game->State)
               : -1;
}

bool InPlay() {
    return StateManager::HasInstance() && StateManager::Instance().RunState &&
           StateManager::Instance().RunState->Game->State == RunGameStateType::Play;
}

}  // namespace

bool CourseWatch::CountsAsError(Engine::LogLevel level, std::string_view text) {
    if (level == Engine::LogLevel::Warning) return text.starts_with("pool exception");
    if (level == Engine::LogLevel::Info) return text.starts_with("error ai cross") || text.starts_with("ai across");
    return false;
}

bool CourseWatch::Visible(Seen& seen, const Engine::GameObject& object) {
    if (seen.object != &object) {
        // A new instance (the pool's first, or an island's new model): find its renderers once.
        seen.object = &object;
        seen.renderers.clear();
        object.GetComponentsInChildren(seen.renderers, true);
    }
    for (const Engine::MeshRenderer* r : seen.renderers)
        if (r->IsVisible()) return true;
    return false;
}

std::string CourseWatch::Summary() const {
    std::string line;
    for (const auto& [kind, templates] : m_counts) {
        line += line.empty() ? "" : "; ";
        line += kind + ":";
        bool first = true;
        for (const auto& [id, c] : templates) {
            line += fmt::format("{} {} {}", first ? "" : ",", id, c.n);
            if (c.nearest <= c.farthest) line += fmt::format(" ({:.0f}..{:.0f})", c.nearest, c.farthest);
            first = false;
        }
    }
    return line.empty() ? "no faults" : line;
}

void CourseWatch::Fault(const PrefabElement& element, const char* what) {
    ++m_faults;
    Count& count = m_counts[what][element.Name];
    ++count.n;
    // How far ahead of the head it was tells where the course places or takes back its objects.
    const CharacterController* head = CharacterController::Live();
    const Engine::Transform* at = element.CacheTransform();
    const bool measured = head && head->Transform && at;
    const float ahead = measured ? at->position().x - head->Transform->position().x : 0;
    if (measured) {
        count.nearest = std::min(count.nearest, ahead);
        count.farthest = std::max(count.farthest, ahead);
    }
    if (m_faults > 20) return;
    if (measured)
        Engine::Log::Error("The course object {} #{} {} in view, {:.0f} units ahead of the head", element.Name,
                           element.Id, what, ahead);
    else
        Engine::Log::Error("The course object {} #{} {} in view", element.Name, element.Id, what);
}

void CourseWatch::AfterFrame() {
    if (!PoolManager::HasInstance()) {
        m_seen.clear();
        m_poolSizes.clear();
        m_watching = false;
        return;
    }
    // Outside play (and on the first frame back in it) only the baseline is taken.
    const bool report = InPlay() && m_watching;
    m_watching = InPlay();
    if (!m_watching) {
        // An island change swaps the models: their renderers are looked up again.
        for (auto& [element, seen] : m_seen) seen.object = nullptr;
    }
    PoolManager& pools = PoolManager::Instance();
    for (ObjectType type : kCourseTypes) {
        SpawnPool* spawn = pools.GetSpawnPool(type);
        if (!spawn) continue;
        for (const std::string& key : spawn->keys()) {
            PrefabPool* pool = spawn->GetPrefabPool(key);
            if (!pool) continue;
            // A pool is filled whole at loading: growing later, in play or out of it, means it ran dry.
            auto [size, added] = m_poolSizes.try_emplace(pool, pool->Count());
            if (!added && pool->Count() > size->second) {
                if (++m_faults <= 20)
                    Engine::Log::Error("The pool {} ran dry: it grew from {} to {} objects (run state {})", key,
                                       size->second, pool->Count(), RunStateNumber());
                m_counts["ran dry"][key].n += int(pool->Count() - size->second);
                size->second = pool->Count();
            }
            for (std::size_t i = 0; i < pool->Count(); ++i) {
                PrefabElement& element = pool->Element(i);
                Seen& seen = m_seen[&element];
                const Engine::GameObject* object = element.CacheObj();
                const bool lent = element.State && object;
                const bool placedAgain = lent && (!seen.lent || seen.loadCount != element.LoadCount);
                const bool visible = lent && Visible(seen, *object);
                if (report) {
                    if (placedAgain && visible && !AppearsByPlay(key)) Fault(element, "appeared");
                    if (seen.lent && seen.visible && (!lent || seen.loadCount != element.LoadCount) &&
                        !VanishesByPlay(key))
                        Fault(element, "vanished");
                }
                seen.lent = lent;
                seen.visible = visible;
                seen.loadCount = element.LoadCount;
            }
        }
    }
}

}  // namespace CustomGame::Playtest
