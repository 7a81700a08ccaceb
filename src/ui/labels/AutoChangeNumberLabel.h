#pragma once
/// A rolling number (the coin counters): called every frame with the target, it closes the gap by
/// |gap| / 30 + 3 a frame and lands exactly on the target; nothing is redrawn once it is there.
#include "engine/core/Handle.h"
#include "frame/text/SpeedString.h"

#include "engine/widgets/WidgetLabel.h"

namespace CustomGame {

class AutoChangeNumberLabel {
public:
    /// Starts at the player's coin balance (0 without player data) and draws it.
    AutoChangeNumberLabel(Engine::WidgetLabel* label, int maxLength);
    virtual ~AutoChangeNumberLabel() = default;
    void Update(int targetNumber);
    /// Shows the value at once, with nothing left to roll.
    void FirstInitValue(int value);
    int CurNumber() const { return m_curNumber; }

protected:
    AutoChangeNumberLabel(Engine::WidgetLabel* label, int maxLength, int start);
    virtual void Draw();

    int m_curNumber = 0;
    int m_targetNumber = 0;
    SpeedString m_labelValueCache;
    Engine::Handle<Engine::WidgetLabel> m_label;
};

/// The in-run display's rolling number: starts at 0 and writes a fresh copy of the text.
class AutoChangeNumberULabel : public AutoChangeNumberLabel {
public:
    AutoChangeNumberULabel(Engine::WidgetLabel* label, int maxLength);

protected:
    void Draw() override;
};

}  // namespace CustomGame
