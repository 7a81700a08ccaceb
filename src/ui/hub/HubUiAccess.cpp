/*
 * Gives the hub's screens null-tolerant access to shared data and to the object tree. Nothing is
 * cached: each call asks the live managers again, and the returned pointers stay owned by those
 * managers, so callers fetch them anew and check for null.
 */
#include "ui/hub/HubUiAccess.h"

#include <algorithm>

#include <vector>

#include "data/DataManager.h"
#include "data/PopularityData.h"
#include "data/localization/LocalizationManager.h"
#include "engine/widgets/WidgetCollider.h"
#include "frame/state/EduStateManager.h"
#include "frame/state/StateManager.h"
#include "ui/labels/LabelComponents.h"
#include "ui/layout/ScrollView.h"

namespace CustomGame::HubUi {

GameData* Game() {
    DataManager* data = DataManager::Live();
    return data ? data->GameData() : nullptr;
}
ThemeData* Themes() {
    DataManager* data = DataManager::Live();
    return data ? data->ThemeData() : nullptr;
}
CharacterData* Characters() {
    DataManager* data = DataManager::Live();
    return data ? data->CharacterData() : nullptr;
}
PopularityData* Popularity() {
    DataManager* data = DataManager::Live();
    return data ? data->PopularityData() : nullptr;
}
PartyData* Party() {
    DataManager* data = DataManager::Live();
    return data ? data->PartyData() : nullptr;
}
EduStateManager* EduStates() {
    return StateManager::HasInstance() ? StateManager::Instance().EduState.get() : nullptr;
}
AdStateManager* AdStates() {
    return StateManager::HasInstance() ? StateManager::Instance().AdState.get() : nullptr;
}

int Coins() {
    return DataManager::CoinBalance();
}

int PopularityLevel() {
    const PopularityData* popularity = Popularity();
    return popularity ? popularity->PopularityLevel() : 0;
}

EduState CurEduState() {
    const EduStateManager* states = EduStates();
    return states ? states->State : EduState::LevelPrepare;
}

bool IsChinese() {
    return LocalizationManager::HasInstance() &&
           LocalizationManager::Instance().GetLanguageType() == LanguageType::SimpleChinese;
}

// The path {1, 1} leads to the second child of the root's second child, and an empty path returns
// the root itself. Range checks at each step let constructors bind optional widgets without
// testing the layout first.
Engine::GameObject* ChildAt(Engine::GameObject* root, std::initializer_list<int> path) {
    Engine::GameObject* at = root;
    for (int i : path) {
        if (!at || i < 0 || static_cast<std::size_t>(i) >= at->childCount()) return nullptr;
        at = at->child(static_cast<std::size_t>(i));
    }
    return at;
}

// The label comes from the component by reference, so callers keep a pointer that they do not own
// and must not delete.
UiDynamicLabel* DynamicLabel(Engine::GameObject* obj) {
    if (!obj) return nullptr;
    auto* component = obj->GetComponent<AutoCreateDynamicLabel>();
    return component ? &component->AutoCreateUiLabel() : nullptr;
}

Engine::GameObject* Named(Engine::GameObject* root, std::string_view name) {
    return root ? root->FindDeep(name) : nullptr;
}

void SetActive(Engine::GameObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}

void SetTouchable(Engine::GameObject* root, bool touchable) {
    if (!root) return;
    std::vector<Engine::WidgetCollider*> colliders;
    // Colliders are collected anew on each call, so children added since the last call are
    // included.
    root->GetComponentsInChildren(colliders, true);
    for (Engine::WidgetCollider* collider : colliders) collider->SetEnabled(touchable);
}

// Clamping to the target prevents overshoot: from 0.98 towards 1 the step would give 1.03 and
// returns 1, so the fill settles instead of swinging around the target.
float StepFill(float cur, float target) {
    constexpr float kStep = 0.05f;
    if (target > cur) return std::min(cur + kStep, target);
    if (target < cur) return std::max(cur - kStep, target);
    return cur;
}

void CentreList(ScrollView& list, int index) {
    // A list already targeting this index is not reset, so it does not jump back first.
    if (list.GetCurTargetOrder() != index) list.Reset();
    list.Goto(index);
}

}  // namespace CustomGame::HubUi
