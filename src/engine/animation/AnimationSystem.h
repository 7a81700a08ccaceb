#pragma once
/// Advances every initialised Animator and every playing Tween in the frame's Animate phase, each by the
/// scaled frame time or, when marked unscaled, the real one. Components join in OnEnable and leave in
/// OnDisable; one that leaves during the phase (a clip event switched it off) is skipped from then on.
#include <cstddef>
#include <vector>

#include "engine/scene/FrameLoop.h"

namespace Engine {

class Animator;
class Tween;

class AnimationSystem : public FrameSystem {
public:
    AnimationSystem();
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    /// The system of the running game, or null.
    static AnimationSystem* Current();

    void RunPhase(FramePhase phase) override;
    /// The Animate phase's work with explicit times (tests, the benchmark).
    void Advance(float scaledDelta, float unscaledDelta);

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(Tween& tween);
    void Remove(Tween& tween);
    std::size_t AnimatorCount() const { return m_animatorCount; }
    std::size_t TweenCount() const { return m_tweenCount; }

private:
    template <typename T>
    struct List {
        std::vector<T*> items;  ///< null where removed during a pass, until compacted
        bool dirty = false;
    };
    template <typename T>
    void AddTo(List<T>& list, T& item, std::size_t& count);
    template <typename T>
    void RemoveFrom(List<T>& list, T& item, std::size_t& count);
    template <typename T>
    void Compact(List<T>& list);

    List<Animator> m_animators;
    List<Tween> m_tweens;
    std::size_t m_animatorCount = 0, m_tweenCount = 0;
    bool m_running = false;
};

}  // namespace Engine
