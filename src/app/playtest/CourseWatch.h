#pragma once
/// A long-play check of the course, run after every frame while the bot plays: a pooled course object must
/// not be placed where a camera already sees it, nor taken back while one saw it the frame before, and no
/// pool may run out of objects, at any time. Each fault is logged as an error, which fails the script. Objects
/// are not watched coming and going during the island change and outside play (the opening show, a replay's
/// rebuild). Objects that the play itself makes in view (a fired bullet, a dropped special item, a tomb) or
/// removes with an effect (a crab that is hit) are left out.
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {
class GameObject;
class MeshRenderer;
}  // namespace Engine

namespace CustomGame {
class PrefabElement;
class PrefabPool;
}  // namespace CustomGame

namespace CustomGame::Playtest {

class CourseWatch {
public:
    void AfterFrame();
    /// Faults found so far (only the first 20 are logged).
    int faults() const { return m_faults; }
    /// One line on the faults by kind and template, with how far ahead of the head (units) they were, e.g.
    /// "appeared: coin 12 (287..347), rockM 3 (298..357); ran dry: tree_1 2".
    std::string Summary() const;

    /// The game's own lines for an empty pool or a full behaviour table, which are not errors in the game's
    /// log but fail a playtest.
    static bool CountsAsError(Engine::LogLevel level, std::string_view text);

private:
    struct Seen {
        const Engine::GameObject* object = nullptr;  ///< the instance the renderers belong to
        std::vector<Engine::MeshRenderer*> renderers;
        unsigned loadCount = 0;
        bool lent = false, visible = false;
    };
    bool Visible(Seen& seen, const Engine::GameObject& object);
    void Fault(const PrefabElement& element, const char* what);

    std::unordered_map<const PrefabElement*, Seen> m_seen;
    std::unordered_map<const PrefabPool*, std::size_t> m_poolSizes;
    struct Count {
        int n = 0;
        float nearest = 1e9f, farthest = -1e9f;  ///< units ahead of the head
    };
    std::map<std::string, std::map<std::string, Count>> m_counts;  ///< kind -> template -> faults
    bool m_watching = false;                                       ///< the last frame was in play
    int m_faults = 0;
};

}  // namespace CustomGame::Playtest
