#pragma once
/// Touch, mouse and back-key input of the current frame, as the host reported it. Positions are pixels from
/// the bottom left of the game's picture. On the desktop the left mouse button is touch 0.
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};  ///< Since the previous frame; zero until the touch leaves its slop.
    TouchPhase phase = TouchPhase::Began;
};

namespace Input {

std::size_t TouchCount();
const Touch& GetTouch(std::size_t i);
/// Touch 0 as a mouse: held, pressed this frame, released this frame.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vector2 MousePosition();
/// The phone's back key (Escape on the desktop) went down this frame.
bool BackPressed();
/// The picture's size in pixels.
Vector2 ScreenSize();

/// What a host reports for one frame.
struct FrameInput {
    std::vector<Touch> touches;
    bool backPressed = false;
    Vector2 screenSize{540, 960};
};
/// The host's input for the frame that begins now; mouse state is derived from touch 0.
void BeginFrame(const FrameInput& input);

}  // namespace Input
}  // namespace Engine
