/*
 * Update polls the back key, then feeds touch 0, or the mouse when there is no touch, into one
 * start, move and end sequence built around m_startPosition. Moves send a camera offset, and an
 * end close to the start casts a ray from the hub camera. HitHappen reads the Edu3DObjectTag of
 * what was hit and picks a helper by the current view. The helpers write the new view into
 * EduStateManager themselves and make selections by message or by setting the selected id in
 * GameData.
 */
#include "hub/EduInputManager.h"

#include "data/CharacterData.h"
#include "data/GameData.h"
#include "data/types/TagType.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/WidgetSystem.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/util/Util.h"
#include "hub/EduCameraManager.h"
#include "hub/EduManager.h"
#include "hub/EduTags.h"
#include "hub/HubData.h"
#include "hub/PartyData.h"

#include <limits>

namespace CustomGame {
namespace {

constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

bool IsThemeIsland(int id) {
    return id >= 0 && id <= static_cast<int>(ThemeType::ThemeSubside);
}

void ToParty(EduStateManager& edu) {
    edu.State = EduState::Party;
    edu.PartyState = Hub::Party().CanRunParty() ? PartyState::Preview : PartyState::Result;
}

void ToView(EduStateManager& edu, EduState view) {
    edu.State = view;
}

int ThemeOfCharacter(int id) {
    return static_cast<int>(Hub::Characters().GetCharacterTheme(id));
}

/// The table of the overview and the two selected views: Level0, Level1 and Level2.
void ActInSelection(EduStateManager& edu, Edu3DObjectType type, int id) {
    // The view is read once, before ToView changes it, and decides how far a tap goes. A dinosaur
    // tapped in Level0 selects its island and leads to Level1; tapped again there, it is selected
    // itself and the view becomes Level2.
    const EduState s = edu.State;
    switch (type) {
        case Edu3DObjectType::Character:
            if (s == EduState::Level0) {
                ToView(edu, EduState::Level1);
                NotificationUtil::Edu3DSelectTheme(ThemeOfCharacter(id));
            } else {
                ToView(edu, EduState::Level2);
                NotificationUtil::Edu3DSelectCharacter(id);
            }
            return;
        case Edu3DObjectType::CollectCoin:
            if (s == EduState::Level0) {
                ToView(edu, EduState::Level1);
                NotificationUtil::Edu3DSelectTheme(id);
            } else {
                // Closer in, the coins are collected and the view stays as it is.
                NotificationUtil::Edu3DSelectThemeCollectCoin(id);
            }
            return;
        case Edu3DObjectType::Island:
            if (IsThemeIsland(id)) {
                ToView(edu, EduState::Level1);
                NotificationUtil::Edu3DSelectTheme(id);
            } else if (id == EduInputManager::kPartyIslandId && s != EduState::Level2) {
                // Level2 is shut out, so a party island hit while a dinosaur is in close view
                // changes nothing.
                ToParty(edu);
            }
            return;
        case Edu3DObjectType::VendingMachine:
            if (s == EduState::Level0) {
                ToView(edu, EduState::Level1);
                NotificationUtil::Edu3DSelectTheme(id);
            } else if (id <= static_cast<int>(ThemeType::ThemeSubside)) {
                ToView(edu, EduState::VendingMachine);
                NotificationUtil::Edu3DSelectTheme(id);
            }
            return;
    }
}

// Nothing is sent here: the chosen id goes straight into GameData, where EduManager::UpdateSelect
// finds a changed dinosaur later in the same update.
void ActInMachineView(EduStateManager& edu, Edu3DObjectType type, int id) {
    if (type == Edu3DObjectType::Character) {
        edu.State = EduState::Level2;
        Hub::Game().SelectCharacterId = id;
    } else if (type == Edu3DObjectType::Island && IsThemeIsland(id)) {
        edu.State = EduState::Level1;
        Hub::Game().SelectThemeId = id;
    }
}

void ActInFirstTutorialView(EduStateManager& edu, Edu3DObjectType type, int id) {
    int theme = id;
    bool next = true;
    if (type == Edu3DObjectType::Character) {
        theme = ThemeOfCharacter(id);
    } else if (type == Edu3DObjectType::Island && !IsThemeIsland(id)) {
        // The party island and any other id: the seaside is chosen and the view stays.
        theme = static_cast<int>(ThemeType::ThemeSeaSide);
        next = false;
    }
    if (next) edu.State = EduState::TutorialLevel1;
    // AsynLoading has already made the start island the selected one, so a tap on another island
    // still moves the view on but sends no selection.
    if (theme == Hub::Game().StartThemeId) NotificationUtil::Edu3DSelectTheme(theme);
}

void ActInSecondTutorialView(EduStateManager& edu, Edu3DObjectType type, int id) {
    // The hit id only decides whether the tap counts. Whichever dinosaur or island is tapped, the
    // start dinosaur is the one selected, and coins and machines are ignored.
    const bool toDinosaur =
        type == Edu3DObjectType::Character || (type == Edu3DObjectType::Island && IsThemeIsland(id));
    if (!toDinosaur) return;
    edu.State = EduState::TutorialLevel2;
    GameData& game = Hub::Game();
    game.SelectCharacterId = game.StartCharacterId;
    NotificationUtil::Edu3DSelectCharacter(game.StartCharacterId);
}

}  // namespace

void EduInputManager::Update() {
    if (Engine::Input::BackPressed()) NotificationUtil::NoArgsMessage(MessageType::OnClickAndroidBackButton);
    // The back key is handled above this check, so a finger on a widget does not block it; only
    // the swipe code skips that frame.
    if (HitUI()) return;
    MobileInput();
}

bool EduInputManager::HitUI() const {
    if (Engine::Input::TouchCount() == 0) return false;
    const Engine::WidgetSystem* widgets = Engine::WidgetSystem::Current();
    return widgets && widgets->Raycast(Engine::Input::GetTouch(0).position) != nullptr;
}

void EduInputManager::MobileInput() {
    if (Engine::Input::TouchCount() == 0) {
        MouseInput();
        return;
    }
    const Engine::Touch& touch = Engine::Input::GetTouch(0);
    switch (touch.phase) {
        case Engine::TouchPhase::Began:
            OnSwipeStart(touch.position);
            break;
        case Engine::TouchPhase::Ended:
            OnSwipeEnd(touch.position);
            break;
        case Engine::TouchPhase::Moved:
            OnSwipe(touch.position);
            break;
        case Engine::TouchPhase::Stationary:
        case Engine::TouchPhase::Canceled:
            break;
    }
}

void EduInputManager::MouseInput() {
    if (Engine::Input::TouchCount() > 0) return;
    const Engine::Vector2 p = Engine::Input::MousePosition();
    // Press and release are tested ahead of the held state, so a frame that reports both starts or
    // ends the gesture instead of dragging.
    if (Engine::Input::GetMouseButtonDown(0))
        OnSwipeStart(p);
    else if (Engine::Input::GetMouseButtonUp(0))
        OnSwipeEnd(p);
    else if (Engine::Input::GetMouseButton(0))
        OnSwipe(p);
}

void EduInputManager::OnSwipeStart(Engine::Vector2 touchPosition) {
    m_startPosition = touchPosition;
}

void EduInputManager::OnSwipe(Engine::Vector2 touchPosition) {
    // The distance is taken from where the touch began, not from the last frame, so each message
    // carries the whole pan so far. A drag of 33 pixels along x and 6.6 along y gives (10, 0, 2):
    // screen y goes into z.
    const Engine::Vector2 d = touchPosition - m_startPosition;
    NotificationUtil::EduCameraOffset({d.x / kPixelsPerUnit, 0, d.y / kPixelsPerUnit});
}

void EduInputManager::OnSwipeEnd(Engine::Vector2 touchPosition) {
    // With a slop of 0.1, a shift of one whole pixel already makes the gesture a drag, and nothing
    // is cast.
    if (glm::length(touchPosition - m_startPosition) < kTapSlop) {
        const EduCameraManager* camera = EduManager::Instance().CameraManager();
        if (camera && camera->Camera()) {
            const Engine::Ray ray = camera->Camera()->ScreenPointToRay(touchPosition);
            Engine::RaycastHit hit;
            HitHappen(ray, hit);
        }
    }
    // Sent for taps and drags alike; EduManager answers it with the camera's ResetOriPosition.
    NotificationUtil::NoArgsMessage(MessageType::EduCameraResetOri);
}

void EduInputManager::HitHappen(const Engine::Ray& ray, Engine::RaycastHit& hit) {
    Engine::PhysicsWorld* physics = Engine::PhysicsWorld::Current();
    if (!physics || !physics->Raycast(ray, std::numeric_limits<float>::infinity(), kAllLayers, hit, true) ||
        !hit.collider)
        return;
    EduStateManager& edu = Hub::State();
    const EduState s = edu.State;
    const bool selected = s == EduState::Level1 || s == EduState::Level2 || s == EduState::VendingMachine;
    // In the closer views a hit on the ground asks to step back and ends the tap before any tag is
    // looked at; in other views it is treated like any other hit.
    if (selected && Util::TagCompare(*hit.collider, TagType::Landform)) {
        NotificationUtil::PlayButtonClickSound();
        NotificationUtil::NoArgsMessage(MessageType::EduGameLevelMinus);
        return;
    }
    const auto* tag = hit.collider->gameObject().GetComponent<Edu3DObjectTag>();
    if (!tag) return;
    NotificationUtil::PlayButtonClickSound();
    switch (s) {
        case EduState::Level0:
        case EduState::Level1:
        case EduState::Level2:
            ActInSelection(edu, tag->Type, tag->Id);
            break;
        case EduState::VendingMachine:
            ActInMachineView(edu, tag->Type, tag->Id);
            break;
        case EduState::TutorialLevel0:
            ActInFirstTutorialView(edu, tag->Type, tag->Id);
            break;
        case EduState::TutorialLevel1:
            ActInSecondTutorialView(edu, tag->Type, tag->Id);
            break;
        // These views take no tap, though the click sound has already played for the tagged
        // object.
        case EduState::LevelPrepare:
        case EduState::Party:
        case EduState::RunStart:
        case EduState::TutorialLevel2:
            break;
    }
}

}  // namespace CustomGame
