#pragma once
/// The player's coin balance on a screen that spends coins (the mission list before a run, where a swap is
/// paid, and a party's bet): a scene component on a text widget. It shows the balance as the screen opens and rolls to
/// each change, as the run's coin counter does.
#include <memory>

#include "engine/scene/Component.h"
#include "ui/labels/AutoChangeNumberLabel.h"

namespace CustomGame {

class CoinBalanceLabel : public Engine::Component {
public:
    void OnEnable() override;
    void Update() override;

private:
    std::unique_ptr<AutoChangeNumberLabel> m_number;
};

}  // namespace CustomGame
