/*
 * Keeps three racer models and two effects in step with the shared hub state, which is read afresh
 * on each update. PartyIsland::Update picks a parent transform for a racer from the party state
 * and hands it to PartyCharacter::Update, which rebuilds the model if the slot's character id
 * changed and places it if needed. The race animator and the effects then follow the same state.
 * Scene objects are looked up once, in the constructor, and a child that is not there leaves a
 * null pointer that later code skips.
 */
#include "hub/PartyIsland.h"

#include "data/CharacterData.h"
#include "data/consts/GlobalIntConst.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "frame/util/Util.h"
#include "hub/HubData.h"
#include "hub/PartyData.h"

namespace CustomGame {
namespace {

constexpr int kNoWinner = -1;

// Yields null for a null parent or an index past the last child, so lookups can be chained:
// without a race object its three positions come out null.
Engine::GameObject* ChildOf(Engine::GameObject* o, std::size_t i) {
    return o && i < o->childCount() ? o->child(i) : nullptr;
}

Engine::Transform* TransformOf(Engine::GameObject* o) {
    return o ? &o->transform() : nullptr;
}

}  // namespace

bool PartyCharacter::UpdateObject() {
    const int id = Hub::Party().GetCharacterId(m_index);
    if (id == m_showCharacterId) return false;
    // Stored before the model is made, so a prefab that fails to instantiate is not tried again
    // every frame, only once the slot's id changes.
    m_showCharacterId = id;
    if (m_showCharacter) {
        m_showCharacter->world().Destroy(m_showCharacter);
        // The transform and animator belong to the destroyed model, so all three pointers are
        // cleared together; the early returns below would otherwise leave them dangling.
        m_showCharacter = nullptr;
        m_Transform = nullptr;
        m_showCharacterAnimator = nullptr;
    }
    if (id < 0) return false;
    const int type = Hub::Characters().GetCharacterElementData(id).TypeId;
    m_showCharacter = Engine::Instantiate(Util::GetEduCharacterPrefabPath(type));
    if (!m_showCharacter) return false;
    m_Transform = &m_showCharacter->transform();
    if (Engine::GameObject* body = ChildOf(m_showCharacter, 0))
        m_showCharacterAnimator = body->GetComponent<Engine::Animator>();
    return true;
}

void PartyCharacter::UpdateAnimate() {
    if (!m_showCharacterAnimator) return;
    const bool running = Hub::State().PartyState == PartyState::Run;
    Util::AnimatorSetInteger(*m_showCharacterAnimator, GlobalIntConst::State, running ? 1 : 0);
}

void PartyCharacter::Update(PartyCharacterStateType newState, Engine::Transform& parent) {
    const bool made = UpdateObject();
    UpdateAnimate();
    // A placed model is left alone while its placement stays the same, but a new one is parented
    // even then, as when a racer is swapped during Preview.
    if (newState == m_partyState && !made) return;
    m_partyState = newState;
    if (!m_showCharacter) return;
    m_showCharacter->SetParent(&parent.gameObject(), false);
    m_Transform->SetLocalScale({kModelScale, kModelScale, kModelScale});
    m_Transform->SetLocalEulerAngles({90, 0, 0});
    m_Transform->SetLocalPosition({0, 0, 0});
}

PartyIsland::PartyIsland(Engine::GameObject& baseObject) {
    Engine::GameObject* race = ChildOf(&baseObject, 1);
    m_partyRunAnimator = race ? race->GetComponent<Engine::Animator>() : nullptr;
    m_lastFramePartyState = PartyState::Prepare;
    if (m_partyRunAnimator) Util::AnimatorSetInteger(*m_partyRunAnimator, GlobalIntConst::State, kNoWinner);
    for (int i = 0; i < 3; ++i) m_showCharacterArray[std::size_t(i)] = std::make_unique<PartyCharacter>(i);
    Engine::GameObject* finish = ChildOf(&baseObject, 2);
    for (std::size_t i = 0; i < 3; ++i) {
        m_partyRunTransformArray[i] = TransformOf(ChildOf(race, i));
        m_partyFinishArray[i] = TransformOf(ChildOf(finish, i));
    }
    Engine::GameObject* effects = ChildOf(&baseObject, 3);
    m_partyPrepareEffect = ChildOf(effects, 0);
    m_partyRunEffect = ChildOf(effects, 1);
    // The flags mirror what this class last set, so a Hide call before the first Show does
    // nothing.
    m_showPrepareEffect = false;
    m_showRunEffect = false;
}

PartyIsland::~PartyIsland() = default;

void PartyIsland::Update() {
    const PartyState state = Hub::State().PartyState;
    const PartyData& party = Hub::Party();
    switch (state) {
        case PartyState::Closed:
            break;
        case PartyState::Preview:
        case PartyState::Result: {
            const auto placement = state == PartyState::Preview ? PartyCharacterStateType::PartyPreview
                                                                : PartyCharacterStateType::PartyResult;
            for (int place = 0; place < 3; ++place) {
                // Maps a podium place to a racer slot: if GetResultIndex(0) gives 2, the racer of
                // slot 2 stands on finish position 0. Values outside 0 to 2 are skipped before
                // they can index the array.
                const int slot = party.GetResultIndex(place);
                if (slot < 0 || slot > 2 || !m_partyFinishArray[std::size_t(place)]) continue;
                m_showCharacterArray[std::size_t(slot)]->Update(placement, *m_partyFinishArray[std::size_t(place)]);
            }
            break;
        }
        default:
            for (std::size_t slot = 0; slot < 3; ++slot)
                if (m_partyRunTransformArray[slot])
                    m_showCharacterArray[slot]->Update(PartyCharacterStateType::PartyRun,
                                                       *m_partyRunTransformArray[slot]);
            break;
    }
    if (m_partyRunAnimator) {
        const bool racing = state == PartyState::Run || state == PartyState::Score;
        Util::AnimatorSetInteger(*m_partyRunAnimator, GlobalIntConst::State, racing ? party.WinOrder : kNoWinner);
    }
    // Fires on the step from Run to Score, so the previous state may be overwritten only at the
    // end of this method. The effect then stays on until the island is Closed.
    if (state == PartyState::Score && m_lastFramePartyState == PartyState::Run) ShowRunEffect();
    if (state == PartyState::Closed) HideRunEffect();
    if (state == PartyState::Closed && party.GetPartyLastTime() <= 0)
        ShowPrepareEffect();
    else
        HidePrepareEffect();
    m_lastFramePartyState = state;
}

void PartyIsland::ShowPrepareEffect() {
    if (m_showPrepareEffect) return;
    m_showPrepareEffect = true;
    if (m_partyPrepareEffect) m_partyPrepareEffect->SetActive(true);
}

void PartyIsland::HidePrepareEffect() {
    if (!m_showPrepareEffect) return;
    m_showPrepareEffect = false;
    if (m_partyPrepareEffect) m_partyPrepareEffect->SetActive(false);
}

void PartyIsland::ShowRunEffect() {
    if (m_showRunEffect) return;
    m_showRunEffect = true;
    if (m_partyRunEffect) m_partyRunEffect->SetActive(true);
}

void PartyIsland::HideRunEffect() {
    if (!m_showRunEffect) return;
    m_showRunEffect = false;
    if (m_partyRunEffect) m_partyRunEffect->SetActive(false);
}

}  // namespace CustomGame
