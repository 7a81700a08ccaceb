/*
 * Combines three animated layers under the head mover's root, in which child i stands for queue
 * slot i, into one offset, height and scale per slot. Offsets and heights come from positions
 * copied by Update, so a layer's movement shows only after the next Update; scales are read
 * straight from the transforms. The remaining methods only write animator parameters and compute
 * no pose themselves.
 */
#include "run/queue/CharacterStateManager.h"

#include <algorithm>
#include <stdexcept>

#include "data/consts/GlobalIntConst.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frame/util/Util.h"

namespace CustomGame {
namespace {

// Child positions under the template root. Child checks only that an index exists, so reordering
// the template's children would bind the wrong layers without an error; the highest index here
// means the root needs at least seven children.
constexpr std::size_t kRunLayer = 2;
constexpr std::size_t kSizeLayer = 3;
constexpr std::size_t kAddCoin = 4;
constexpr std::size_t kCloneLayer = 5;
constexpr std::size_t kRock = 6;

Engine::GameObject& Child(Engine::Transform& root, std::size_t index) {
    Engine::GameObject& object = root.gameObject();
    if (index >= object.childCount())
        throw std::invalid_argument("the head mover's template lacks child " + std::to_string(index));
    return *object.child(index);
}

// Index i means the same slot in both lists, in the layer's child order. The transforms are
// borrowed pointers, so the layer's children must outlive their use here. Copying the positions at
// once lets the getters work before the first Update.
void BindLayer(Engine::GameObject& layer, std::vector<Engine::Transform*>& slots,
               std::vector<Engine::Vector3>& positions) {
    for (std::size_t i = 0; i < layer.childCount(); ++i) {
        slots.push_back(&layer.child(i)->transform());
        positions.push_back(slots.back()->localPosition());
    }
}

// A layer without an animator is accepted: the call then does nothing.
void SetBool(Engine::Animator* animator, bool value) {
    if (animator) Util::AnimatorSetBool(*animator, GlobalIntConst::Trigger, value);
}
void SetInt(Engine::Animator* animator, int id, int value) {
    if (animator) Util::AnimatorSetInteger(*animator, id, value);
}

}  // namespace

CharacterStateManager::CharacterStateManager(Engine::Transform& root) {
    Engine::GameObject& run = Child(root, kRunLayer);
    Engine::GameObject& size = Child(root, kSizeLayer);
    Engine::GameObject& clone = Child(root, kCloneLayer);
    BindLayer(run, m_characterRunStateArray, m_characterRunStatePositionArray);
    BindLayer(size, m_characterSizeBuffStateArray, m_characterSizeBuffStatePositionArray);
    BindLayer(clone, m_characterCloneBuffStateArray, m_characterCloneBuffStatePositionArray);
    m_runStateAnimator = run.GetComponent<Engine::Animator>();
    m_sizeBuffStateAnimator = size.GetComponent<Engine::Animator>();
    // The coin and rock children supply only an animator; they have no slots bound and take no
    // part in offsets, heights or scales.
    m_addCoinBuffStateAnimator = Child(root, kAddCoin).GetComponent<Engine::Animator>();
    m_cloneBuffStateAnimator = clone.GetComponent<Engine::Animator>();
    m_rockBuffStateAnimator = Child(root, kRock).GetComponent<Engine::Animator>();
}

// The getters use one index for all three layers without a bounds check, so the shortest layer
// sets the limit: 12, 10 and 11 children give 10 slots.
int CharacterStateManager::SlotCount() const {
    return int(std::min({m_characterRunStateArray.size(), m_characterSizeBuffStateArray.size(),
                         m_characterCloneBuffStateArray.size()}));
}

// Each loop runs to its own layer's length, as the layers may hold different numbers of children.
void CharacterStateManager::Update() {
    for (std::size_t i = 0; i < m_characterRunStateArray.size(); ++i)
        m_characterRunStatePositionArray[i] = m_characterRunStateArray[i]->localPosition();
    for (std::size_t i = 0; i < m_characterSizeBuffStateArray.size(); ++i)
        m_characterSizeBuffStatePositionArray[i] = m_characterSizeBuffStateArray[i]->localPosition();
    for (std::size_t i = 0; i < m_characterCloneBuffStateArray.size(); ++i)
        m_characterCloneBuffStatePositionArray[i] = m_characterCloneBuffStateArray[i]->localPosition();
}

// Positive when the slot lies behind slot 0, at a smaller x. If slot 2 is 1.5 behind in the run
// layer, 0.5 behind in the size layer and level in the clone layer, the result is 2. Slot 0 gives
// 0, so animating it shifts the others' offsets instead of its own.
float CharacterStateManager::GetOffset(int i) const {
    const auto& run = m_characterRunStatePositionArray;
    const auto& size = m_characterSizeBuffStatePositionArray;
    const auto& clone = m_characterCloneBuffStatePositionArray;
    return (run[0].x - run[i].x) + (size[0].x - size[i].x) + (clone[0].x - clone[i].x);
}

// The heights are summed as they are, not relative to slot 0, so the layers can lift the head as
// well.
float CharacterStateManager::GetPositionY(int i) const {
    return m_characterRunStatePositionArray[i].y + m_characterSizeBuffStatePositionArray[i].y +
           m_characterCloneBuffStatePositionArray[i].y;
}

// Multiplied per component, so a layer at scale 1 changes nothing, and 2 in one layer with 0.5 in
// another cancel out.
Engine::Vector3 CharacterStateManager::GetScale(int i) const {
    return m_characterRunStateArray[i]->localScale() * m_characterCloneBuffStateArray[i]->localScale() *
           m_characterSizeBuffStateArray[i]->localScale();
}

void CharacterStateManager::CharacterStartAddAnimator() {
    SetBool(m_runStateAnimator, true);
}
// Big and small share one animator: State 1 starts a size change and Type selects it, 0 for big
// and 1 for small.
void CharacterStateManager::CharacterStartBigAnimator() {
    SetInt(m_sizeBuffStateAnimator, GlobalIntConst::State, 1);
    SetInt(m_sizeBuffStateAnimator, GlobalIntConst::Type, 0);
}
void CharacterStateManager::CharacterStartSmallAnimator() {
    SetInt(m_sizeBuffStateAnimator, GlobalIntConst::State, 1);
    SetInt(m_sizeBuffStateAnimator, GlobalIntConst::Type, 1);
}
// Only State changes; Type keeps the value from the last start, so the animator can still tell
// which size is ending.
void CharacterStateManager::CharacterStartEndBigAnimator() {
    SetInt(m_sizeBuffStateAnimator, GlobalIntConst::State, -1);
}
void CharacterStateManager::CharacterStartEndSmallAnimator() {
    SetInt(m_sizeBuffStateAnimator, GlobalIntConst::State, -1);
}
// The bool stays true until the matching end call writes false.
void CharacterStateManager::CharacterStartAddCoinAnimator() {
    SetBool(m_addCoinBuffStateAnimator, true);
}
void CharacterStateManager::CharacterEndAddCoinAnimator() {
    SetBool(m_addCoinBuffStateAnimator, false);
}
void CharacterStateManager::CharacterStartRockAnimator() {
    SetBool(m_rockBuffStateAnimator, true);
}
void CharacterStateManager::CharacterEndRockAnimator() {
    SetBool(m_rockBuffStateAnimator, false);
}
// Here true signals the end of the clone effect, whereas for the coin and rock animators true
// marks the start.
void CharacterStateManager::CharacterStartEndCloneAnimator() {
    SetBool(m_cloneBuffStateAnimator, true);
}

}  // namespace CustomGame
