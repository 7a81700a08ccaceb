#pragma once
/// The screens' playtest values: `layer.NAME` (1 while that UiLayerType is shown, else 0) and `text.OBJECT`
/// (what the label on that object shows; OBJECT is a name or the end of a path).
namespace CustomGame::Playtest {

class ValueRegistry;

void AddUiValues(ValueRegistry& registry);

}  // namespace CustomGame::Playtest
