#pragma once
/// Making objects from templates. The whole tree is built asleep, then every component's fields are loaded
/// (so references between objects of the template resolve by path), and only then is it woken: Awake runs
/// once the template is complete. Under a sleeping parent, or into a scene still loading, the tree stays
/// asleep and wakes with its parent. A path in a field resolves from the root of the innermost template
/// instance that holds the component outwards, then from the live scene's roots ("UiRoot/Main/Play").
#include <string_view>

namespace Engine {

class GameObject;

/// A new instance of "Prefab/..." under parent (null: a root of the active scene). Null when the template
/// cannot be read (logged).
GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);

/// A copy of an object that was made from a template or a scene file (a pool's source): the same merged
/// description built again, with the original's local transform and active state. Null, and an error,
/// for an object not made from a description.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

}  // namespace Engine
