#pragma once
/// Targets of the screens' animation events. UIEventController: the first loading animation's end, the party
/// score animation's end and a hide animation's end naming its layer type by argument. LayerEventController:
/// a hide animation's end for its configured layer type. On a tweened screen the hide animation is the
/// object's tween played in reverse, so the end of a reverse play of its first tweener is that event.
#include "data/types/UiLayerType.h"
#include "engine/scene/Component.h"

namespace CustomGame {

/// Raises the UI manager's hide-object event for a layer type with pooled arguments (message 149's class),
/// which go back to the pool at once. The message itself is not posted.
void RaiseHideLayerObj(UiLayerType type);

class UIEventController : public Engine::Component {
public:
    /// Posts EduGameStartLoading; the hub's first build waits for it.
    void FinishShowFirstLoading();
    void FinishShowPartyScore();
    void HideLayerObj(int layerType);

    /// "FinishShowFirstLoading", "FinishShowPartyScore", "HideLayerObj" (argument: the layer type's number).
    bool OnMessage(std::string_view method, std::string_view argument) override;
};

class LayerEventController : public Engine::Component {
public:
    UiLayerType LayerType = UiLayerType::UiLayerTypeCount;

    void HideLayerObj() { RaiseHideLayerObj(LayerType); }
    void Start() override;
    bool OnMessage(std::string_view method, std::string_view argument) override;
    void LoadFields(const Engine::Fields& fields) override;
};

}  // namespace CustomGame
