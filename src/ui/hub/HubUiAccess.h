#pragma once
/// What the hub's screens read on every frame, in one place: the player's data and the hub's state, each
/// absent (null) while the holders are not made, plus the small lookups the panels share when they bind
/// their widgets (a child by index path, the dynamic label of an object).
#include <initializer_list>

#include "engine/scene/GameObject.h"

namespace CustomGame {

class GameData;
class ThemeData;
class CharacterData;
class PopularityData;
class PartyData;
class RecordData;
class EduStateManager;
class AdStateManager;
class UiDynamicLabel;
class ScrollView;
enum class EduState : int;
enum class PartyState : int;

namespace HubUi {

GameData* Game();
ThemeData* Themes();
CharacterData* Characters();
PopularityData* Popularity();
PartyData* Party();
EduStateManager* EduStates();
AdStateManager* AdStates();

/// The coin balance; 0 without player data.
int Coins();
/// The popularity level; 0 without player data.
int PopularityLevel();
/// The hub view; LevelPrepare while the holder is not made.
EduState CurEduState();
bool IsChinese();

/// The object at an index path below root (child(a)->child(b)...); null when one is missing.
Engine::GameObject* ChildAt(Engine::GameObject* root, std::initializer_list<int> path);
/// The dynamic label of an object's AutoCreateDynamicLabel; null when it has none.
UiDynamicLabel* DynamicLabel(Engine::GameObject* obj);
/// The first object of that name below root, inactive ones included; null when none.
Engine::GameObject* Named(Engine::GameObject* root, std::string_view name);
void SetActive(Engine::GameObject* obj, bool active);
/// Turns the touch boxes below root (its own included, inactive ones too) on or off: a panel on its way out
/// takes no touch meant for what it slides over.
void SetTouchable(Engine::GameObject* root, bool touchable);
/// The bars' fill moves towards its target by 0.05 a frame and stops exactly on it.
float StepFill(float cur, float target);
/// Moves a list to entry index. A list's Goto alone does nothing when index is that of its last Goto, even
/// after a drag has moved the list away; such a list is reset first, as the screens do when they open.
void CentreList(ScrollView& list, int index);

}  // namespace HubUi
}  // namespace CustomGame
