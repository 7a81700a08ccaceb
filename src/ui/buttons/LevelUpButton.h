#pragma once
/// The level-up button of the machine screen and the character detail: child 0 shows at the maximum level,
/// child 1 below it with the price label on its child 1; pressable below the maximum when the coins suffice.
#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

#include "engine/widgets/WidgetButton.h"

namespace CustomGame {

class UiDynamicLabel;

class LevelUpButton {
public:
    explicit LevelUpButton(Engine::GameObject& baseObject);
    /// Every frame while its panel is shown.
    void Update(int price, bool maxLevel);

private:
    Engine::Handle<Engine::WidgetButton> m_button;
    Engine::Handle<Engine::GameObject> m_maxLevelState, m_notMaxLevelState;
    UiDynamicLabel* m_levelUpPriceLabel = nullptr;
    int m_lastPrice = 0;
    bool m_maxLevel = false;
    bool m_buttonIsEnable = false;
};

}  // namespace CustomGame
