/*
 * Ties one slot object in the hub scene to its character's data and model. The constructor reads
 * the id from the slot's tag, looks up the data and calls Update, which compares the found flag
 * with what is shown. On the first showing Update calls ShowCharacter, which builds the model and
 * registers the slot with the hub manager.
 */
#include "hub/EduCharacterContainer.h"

#include "data/CharacterData.h"
#include "data/consts/GlobalIntConst.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "frame/util/Util.h"
#include "hub/EduManager.h"
#include "hub/EduTags.h"
#include "hub/HubData.h"

namespace CustomGame {
namespace {

constexpr float kHubModelScale = 1.23f;

}  // namespace

EduCharacterContainer::EduCharacterContainer(Engine::Transform& container) {
    ContainerTransform = &container;
    ContainerObj = &container.gameObject();
    const auto* tag = ContainerObj->GetComponent<EduCharacterTag>();
    m_3dObjectTag = ContainerObj->GetComponent<Edu3DObjectTag>();
    if (!tag || !m_3dObjectTag || ContainerObj->childCount() == 0) {
        Engine::Log::Error("The hub slot \"{}\" lacks its tags or its camera target", ContainerObj->Path());
        // A null ContainerObj marks the slot as unusable: Update and ShowCharacter test it before
        // they touch Data, which is still null here.
        ContainerObj = nullptr;
        return;
    }
    CharacterId = tag->CharacterId;
    m_3dObjectTag->Id = CharacterId;
    m_3dObjectTag->Type = Edu3DObjectType::Character;
    Data = &Hub::Characters().GetCharacterElementData(CharacterId);
    CameraTargetTransform = &ContainerObj->child(0)->transform();
    // The slot starts hidden and the flag agrees, so the Update below acts only when the character
    // is already found.
    m_showCharacter = false;
    ContainerObj->SetActive(false);
    Update();
}

void EduCharacterContainer::Update() {
    // Work is done only when the found flag differs from what is shown, so calling this often is
    // cheap.
    if (!ContainerObj || Data->Finded == m_showCharacter) return;
    m_showCharacter = Data->Finded;
    ContainerObj->SetActive(m_showCharacter);
    if (m_showCharacter && !CharacterObject) ShowCharacter();
}

void EduCharacterContainer::ShowCharacter() {
    // The second test keeps a repeated call from making a second model.
    if (!ContainerObj || CharacterObject) return;
    CharacterObject = Engine::Instantiate(Util::GetEduCharacterPrefabPath(Data->TypeId), ContainerObj);
    if (!CharacterObject) return;
    CharacterTransform = &CharacterObject->transform();
    CharacterTransform->SetLocalPosition({0, 0, 0});
    CharacterTransform->SetLocalEulerAngles({0, 0, 0});
    CharacterTransform->SetLocalScale({kHubModelScale, kHubModelScale, kHubModelScale});
    if (Engine::GameObject* o = CharacterObject->Find("select")) SelectEffect = &o->transform();
    if (Engine::GameObject* o = CharacterObject->Find("select_quan")) SelectCircle = &o->transform();
    if (Engine::GameObject* o = CharacterObject->Find("body")) m_animator = o->GetComponent<Engine::Animator>();
    // Comes last, so the manager receives a slot whose transform and markers are already filled
    // in.
    EduManager::Instance().RegistCharacterTransform(this, CharacterId);
}

void EduCharacterContainer::Select() {
    if (m_showCharacter && m_animator) Util::AnimatorSetBool(*m_animator, GlobalIntConst::Trigger, true);
}

}  // namespace CustomGame
