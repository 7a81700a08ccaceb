#pragma once
/// The sponsor slot of the party's sponsor panel: the sponsor's icon and the reward for watching its ad,
/// before ("watch") and after ("watched").
#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/WidgetSprite.h"
#include "ui/UiLayer.h"

namespace CustomGame {

class UiDynamicLabel;

class SpecialAdElement : public LayerPanel {
public:
    explicit SpecialAdElement(Engine::GameObject& baseObject);
    void Update();

private:
    Engine::Handle<Engine::WidgetSprite> m_adIconSprite;
    Engine::Handle<Engine::GameObject> m_watchStateObj, m_unWatchStateObj;
    bool m_watched = false;
    UiDynamicLabel* m_adPreviewLabel = nullptr;
    UiDynamicLabel* m_adAchieveLabel = nullptr;
    int m_curShowAchieveNum = 0;
    int m_adId = -1;
};

}  // namespace CustomGame
