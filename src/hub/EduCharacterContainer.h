#pragma once
/// One dinosaur slot on a hub island. The slot is shown while its dinosaur is found; the dinosaur's hub model
/// is made the first time it is shown, and the slot then registers with the hub manager so that the camera and
/// the selection marker can find it.
namespace Engine {
class Animator;
class GameObject;
class Transform;
}  // namespace Engine

namespace CustomGame {

class CharacterElementData;
class Edu3DObjectTag;

class EduCharacterContainer {
public:
    /// container: the slot object, which carries EduCharacterTag and Edu3DObjectTag and whose child 0 is the
    /// camera's target. A slot without its tags is a scene error: it is logged and the slot stays unusable.
    explicit EduCharacterContainer(Engine::Transform& container);

    void Update();
    void ShowCharacter();
    /// The model plays its selected animation.
    void Select();

    Engine::Transform* ContainerTransform = nullptr;
    Engine::Transform* CameraTargetTransform = nullptr;
    Engine::GameObject* ContainerObj = nullptr;
    int CharacterId = -1;
    CharacterElementData* Data = nullptr;
    Engine::GameObject* CharacterObject = nullptr;
    Engine::Transform* CharacterTransform = nullptr;
    Engine::Transform* SelectCircle = nullptr;
    Engine::Transform* SelectEffect = nullptr;

private:
    bool m_showCharacter = false;
    Engine::Animator* m_animator = nullptr;
    Edu3DObjectTag* m_3dObjectTag = nullptr;
};

}  // namespace CustomGame
