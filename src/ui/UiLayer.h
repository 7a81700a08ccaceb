#pragma once
/// A whole screen: one per UiLayerType, built once at start-up under the persistent UI root and kept for the
/// application's life. Tweened screens show by switching their object on and playing forward, hide by playing
/// in reverse, and switch the object off only when the hide animation reports its end for their type
/// (OnHideObject), so that one shown again meanwhile stays on.
#include "data/types/UiLayerType.h"
#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

namespace CustomGame {

class RecyclableEventArgs;

/// One entry of the UI manager's layer list.
struct UiLayerConfig {
    std::string LayerName;  ///< For people reading the scene; no code reads it.
    UiLayerType Type = UiLayerType::UiLayerTypeCount;
    Engine::Handle<Engine::GameObject> LayerTransform;  ///< The root object of the layer's widgets.
    /// Showing or hiding this layer also shows or hides the pop-up background (PopBgLayer).
    bool IsPopLayer = false;
};

class UiLayer {
public:
    /// Subscribes to the UI manager's hide-object event. A config without a transform throws
    /// std::invalid_argument (a configuration fault).
    explicit UiLayer(const UiLayerConfig& config);
    virtual ~UiLayer();
    UiLayer(const UiLayer&) = delete;
    UiLayer& operator=(const UiLayer&) = delete;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Update() {}

    bool IsPopLayer() const { return m_config.IsPopLayer; }
    bool IsShow() const { return m_show; }
    UiLayerType Type() const { return m_config.Type; }
    Engine::GameObject* GameObject() const { return m_gameObject.Get(); }

    /// The end of a hide animation: switches the object off when this layer is hidden and the event names
    /// its type.
    void OnHideObject(void* sender, RecyclableEventArgs* args);

protected:
    bool m_show = false;
    UiLayerConfig m_config;
    Engine::Handle<Engine::GameObject> m_gameObject;  ///< The object of LayerTransform.
};

/// The shared background behind pop-up screens: no tween, on and off at once, one shown flag for all.
class PopBgUiLayer : public UiLayer {
public:
    explicit PopBgUiLayer(const UiLayerConfig& config);
    void Show() override;
    void Hide() override;
};

/// A panel over a root object, switched on and off at once: the base of the small parts of a screen that
/// show and hide as a whole (a countdown, a sponsor slot, an unlock button).
class LayerPanel {
public:
    explicit LayerPanel(Engine::GameObject& baseObject);
    void Show();
    void Hide();
    bool IsShown() const { return m_show; }

private:
    Engine::Handle<Engine::GameObject> m_baseObject;
    bool m_show = true;
};

}  // namespace CustomGame
