#pragma once
/// A countdown of hours (not wrapped), minutes and seconds into a dynamic label with three int
/// placeholders (the party button and result panel).
#include <cstdint>

#include "engine/scene/GameObject.h"
#include "ui/UiLayer.h"

namespace CustomGame {

class UiDynamicLabel;

class TimeCountDownLabel : public LayerPanel {
public:
    /// obj carries an AutoCreateDynamicLabel.
    explicit TimeCountDownLabel(Engine::GameObject& obj);
    /// lastTime: the duration left, in 100-nanosecond ticks. Only while shown.
    void Update(std::int64_t lastTime);

private:
    UiDynamicLabel* m_dynamicLabel = nullptr;
};

}  // namespace CustomGame
