/*
 * Keeps two flat lists of pointers, animators and tweens, and steps them once a frame, animators
 * first. Each member stores its system and its list index, which makes removal quick and must stay
 * true whenever a list is rearranged. During a pass removal just leaves a null; Compact closes the
 * gaps afterwards.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {
AnimationSystem* g_current = nullptr;
}

AnimationSystem::AnimationSystem() {
    m_animators.items.reserve(256);
    m_tweens.items.reserve(256);
    g_current = this;
}

AnimationSystem::~AnimationSystem() {
    // Clears the back pointers, so a member that outlives the system does not call Remove on it
    // later.
    for (Animator* a : m_animators.items)
        if (a) a->m_system = nullptr;
    for (Tween* t : m_tweens.items)
        if (t) t->m_system = nullptr;
    // A system built later may have taken over as current and must stay so.
    if (g_current == this) g_current = nullptr;
}

AnimationSystem* AnimationSystem::Current() {
    return g_current;
}

void AnimationSystem::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Animate) Advance(Time::Delta(), Time::UnscaledDelta());
}

void AnimationSystem::Advance(float scaledDelta, float unscaledDelta) {
    m_running = true;
    // Index loops: a callback may add or remove members; removed ones turn null until compaction.
    for (std::size_t i = 0; i < m_animators.items.size(); ++i)
        if (Animator* a = m_animators.items[i]) a->Advance(a->unscaledTime() ? unscaledDelta : scaledDelta);
    // The size is read anew each round, so a tween started by a callback is appended and advanced
    // in this same pass.
    for (std::size_t i = 0; i < m_tweens.items.size(); ++i)
        if (Tween* t = m_tweens.items[i]) t->Advance(t->unscaledTime() ? unscaledDelta : scaledDelta);
    m_running = false;
    Compact(m_animators);
    Compact(m_tweens);
}

// Adding twice does nothing; a member of another system is moved over.
template <typename T>
void AnimationSystem::AddTo(List<T>& list, T& item, std::size_t& count) {
    if (item.m_system == this) return;
    if (item.m_system) item.m_system->Remove(item);
    item.m_system = this;
    item.m_systemIndex = list.items.size();
    list.items.push_back(&item);
    ++count;
}

template <typename T>
void AnimationSystem::RemoveFrom(List<T>& list, T& item, std::size_t& count) {
    if (item.m_system != this) return;
    item.m_system = nullptr;
    --count;
    const std::size_t i = item.m_systemIndex;
    // Swapping here could put the last member into a slot already passed and skip it this frame.
    if (m_running) {
        list.items[i] = nullptr;
        list.dirty = true;
        return;
    }
    // The last member fills the hole, so order is not kept.
    list.items[i] = list.items.back();
    if (list.items[i]) list.items[i]->m_systemIndex = i;
    list.items.pop_back();
}

template <typename T>
void AnimationSystem::Compact(List<T>& list) {
    if (!list.dirty) return;
    list.dirty = false;
    std::size_t out = 0;
    for (T* item : list.items)
        if (item) {
            // [A, null, C] becomes [A, C], and C's index changes from 2 to 1.
            item->m_systemIndex = out;
            list.items[out++] = item;
        }
    list.items.resize(out);
}

void AnimationSystem::Add(Animator& animator) {
    AddTo(m_animators, animator, m_animatorCount);
}
void AnimationSystem::Remove(Animator& animator) {
    RemoveFrom(m_animators, animator, m_animatorCount);
}
void AnimationSystem::Add(Tween& tween) {
    AddTo(m_tweens, tween, m_tweenCount);
}
void AnimationSystem::Remove(Tween& tween) {
    RemoveFrom(m_tweens, tween, m_tweenCount);
}

}  // namespace Engine
