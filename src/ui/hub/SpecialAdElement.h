#pragma once
/// The sponsor slot of the party's sponsor panel: the sponsor's icon and the reward for watching its ad,
/// before ("watch") and after ("watched").
#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/WidgetSprite.h"

namespace CustomGame {

class UiDynamicLabel;

class SpecialAdElement {
public:
    explicit SpecialAdElement(Engine::GameObject& baseObject);
    void Update();
    void Show();
    void Hide();

private:
    Engine::Handle<Engine::GameObject> m_baseObject;
    bool m_show = true;
    Engine::Handle<Engine::WidgetSprite> m_adIconSprite;
    Engine::Handle<Engine::GameObject> m_watchStateObj, m_unWatchStateObj;
    bool m_watched = false;
    UiDynamicLabel* m_adPreviewLabel = nullptr;
    UiDynamicLabel* m_adAchieveLabel = nullptr;
    int m_curShowAchieveNum = 0;
    int m_adId = -1;
};

}  // namespace CustomGame
