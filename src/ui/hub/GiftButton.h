#pragma once
/// The hub's free-gift button: offered in the island overview while an ad for the gift is ready and the
/// welfare offer is not on screen; between two gifts it shows the minutes and seconds left, disabled.
#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/WidgetButton.h"

namespace CustomGame {

class UiDynamicLabel;

class GiftButton {
public:
    explicit GiftButton(Engine::GameObject& baseObject);
    /// Every frame while the hub's always-shown panel updates.
    void Update();
    bool IsShow() const { return m_show; }

private:
    Engine::Handle<Engine::GameObject> m_baseObject;
    Engine::Handle<Engine::WidgetButton> m_baseButton;
    Engine::Handle<Engine::GameObject> m_unlockState, m_lockState;
    UiDynamicLabel* m_timeCountDownLabel = nullptr;
    bool m_show = false;
    bool m_unlock = true;
};

}  // namespace CustomGame
