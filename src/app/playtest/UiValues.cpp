/*
 * Supplies two families of values about the screens, both looked up afresh at each read. Layer
 * names are turned into enum members and asked of the UI manager; text names are resolved through
 * the current world to an object whose label is read. A name that cannot be resolved gives
 * nullopt, which the registry passes on as unknown.
 */
#include "app/playtest/UiValues.h"

#include <string>

#include "app/playtest/ValueRegistry.h"
#include "data/types/UiLayerType.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetLabel.h"
#include "ui/UiManager.h"

namespace CustomGame::Playtest {
namespace {

/// The first object, depth first from the roots, whose name is the path's first part and which holds the rest.
Engine::GameObject* FindByPathEnd(std::string_view path) {
    Engine::World* world = Engine::World::Current();
    if (!world || path.empty()) return nullptr;
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // "Shop/Title" gives first "Shop" and rest "Title". Without a slash, first is the whole text
    // and rest stays empty, so the start object itself is the answer.
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    Engine::GameObject* found = nullptr;
    world->ForEachRoot([&](Engine::GameObject& root) {
        if (found) return;
        Engine::GameObject* start = root.name() == first ? &root : root.FindDeep(first);
        if (start) found = rest.empty() ? start : start->Find(rest);
    });
    return found;
}

}  // namespace

void AddUiValues(ValueRegistry& registry) {
    registry.AddPrefix("layer.", [](std::string_view name) -> std::optional<std::string> {
        const std::optional<UiLayerType> type = EnumFromName<UiLayerType>(name);
        // The count member also has a name but is no layer, so it is refused like an unknown name.
        // A real layer that does not exist yet reads "0" instead.
        if (!type || *type == UiLayerType::UiLayerTypeCount) return std::nullopt;
        const UiLayer* layer = UiManager::HasInstance() ? UiManager::Instance().GetLayer(*type) : nullptr;
        return std::string(layer && layer->IsShow() ? "1" : "0");
    });
    registry.AddPrefix("text.", [](std::string_view object) -> std::optional<std::string> {
        Engine::GameObject* found = FindByPathEnd(object);
        const Engine::WidgetLabel* label = found ? found->GetComponent<Engine::WidgetLabel>() : nullptr;
        // A missing object and an object without a label both count as no value, which keeps them
        // apart from a label showing empty text.
        if (!label) return std::nullopt;
        return label->text();
    });
}

}  // namespace CustomGame::Playtest
