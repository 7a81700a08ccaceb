#pragma once
/// Code attached by name to an animator state: told when its state is entered, updated and left. The game
/// implements these (a join that reports its end, a state that sets a parameter on entry). Each Animator makes
/// its own instances from the registry when it is first initialised, and fills their fields from the
/// controller file's behaviour entry.
///
/// Order: a transition calls OnStateEnter on its destination when it starts and OnStateExit on its source when
/// it ends (both in the same update for a transition without a cross-fade: enter, then exit). Initialising the
/// animator enters the entry state; switching the animator off leaves without OnStateExit.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Animator;
class Fields;

/// A state as playback sees it.
struct AnimatorStateInfo {
    int nameHash = 0;          ///< Animator::StringToHash of the state's name
    float normalizedTime = 0;  ///< loops so far plus the fraction of this one: 2.25 is a quarter into the third
    float length = 0;          ///< seconds of the clip at speed 1
    bool loop = false;
    float speed = 1;  ///< the state's speed times its multiplier parameter
    bool IsName(std::string_view name) const;
};

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    /// The keys of the behaviour's entry other than "name".
    virtual void LoadFields(const Fields& /*fields*/) {}
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

/// The table of behaviour names used by controller files. The game adds its behaviours at start-up, before
/// any controller loads.
class StateBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    static StateBehaviourRegistry& Global();

    void Add(std::string name, Factory factory);
    template <typename T>
    void Add(std::string name) {
        Add(std::move(name), [] { return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>()); });
    }
    /// Null when the name is not in the table.
    std::unique_ptr<StateMachineBehaviour> Create(std::string_view name) const;
    bool Contains(std::string_view name) const;

private:
    struct Entry {
        std::string name;
        Factory factory;
    };
    std::vector<Entry> m_entries;
};

}  // namespace Engine
