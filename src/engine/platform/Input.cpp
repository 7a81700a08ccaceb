/*
 * Holds the current frame's input and derives a one-button mouse from the touch with finger id 0.
 * BeginFrame must run before the frame's queries, which only read what it stored.
 */
#include "engine/platform/Input.h"

namespace Engine::Input {
namespace {
FrameInput g_frame;
bool g_held = false, g_down = false, g_up = false;
Vector2 g_mouse{0, 0};
}  // namespace

std::size_t TouchCount() {
    return g_frame.touches.size();
}
const Touch& GetTouch(std::size_t i) {
    // i must be below TouchCount(); the reference holds until the next BeginFrame.
    return g_frame.touches[i];
}
bool GetMouseButton(int button) {
    return button == 0 && g_held;
}
bool GetMouseButtonDown(int button) {
    return button == 0 && g_down;
}
bool GetMouseButtonUp(int button) {
    return button == 0 && g_up;
}
Vector2 MousePosition() {
    return g_mouse;
}
bool BackPressed() {
    return g_frame.backPressed;
}
Vector2 ScreenSize() {
    return g_frame.screenSize;
}

void BeginFrame(const FrameInput& input) {
    g_frame.touches.assign(input.touches.begin(), input.touches.end());  // keeps capacity once warm
    g_frame.backPressed = input.backPressed;
    g_frame.screenSize = input.screenSize;
    // Presses and releases last one frame, while g_held carries over until touch 0 ends or is
    // canceled. Without a touch 0, g_mouse keeps its last position.
    g_down = g_up = false;
    for (const Touch& t : g_frame.touches) {
        if (t.fingerId != 0) continue;
        g_mouse = t.position;
        if (t.phase == TouchPhase::Began) g_down = g_held = true;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            g_up = true;
            g_held = false;
        }
    }
}

}  // namespace Engine::Input
