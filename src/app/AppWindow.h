#pragma once
/// The desktop's window: the engine's graphics device (a window with its OpenGL ES 3 context), refused when
/// there is no display, plus what only a desktop host asks of a window: a flashing taskbar entry and a
/// yes/no question.
#include <memory>
#include <string>
#include <variant>

#include "engine/render/Texture.h"

namespace Engine {
class GraphicsDevice;
}

namespace CustomGame {

class AppWindow {
public:
    ~AppWindow();
    /// A resizable window of width x height points (hidden unless visible) with an ES 3 context, or a line that
    /// says what is missing and what to do.
    static std::variant<std::unique_ptr<AppWindow>, std::string> Create(int width, int height, bool visible,
                                                                        const std::string& title);

    /// A starting size that fits the screen: 540x960 points, less on a small display.
    static void DefaultSize(int& width, int& height);

    /// The picture's size in real pixels, which differs from the window's size under display scaling.
    void DrawableSize(int& width, int& height) const;
    void WindowSize(int& width, int& height) const;
    /// Fills the whole drawable with black, then limits drawing to the given rectangle (pixels, bottom left).
    void Clear(int x, int y, int width, int height);
    void Present();
    Engine::GraphicsDevice& device();
    /// The pixels of a rectangle of the drawable, as a picture (rows top-down).
    Engine::TexturePtr Capture(int x, int y, int width, int height) const;
    /// Draws the user's attention to the window (the taskbar flashes) until it is focused.
    void Flash();
    /// A yes/no question over the window; true for yes. Works under a bare X server.
    bool Ask(const std::string& title, const std::string& text);

private:
    AppWindow() = default;
    struct Native;
    std::unique_ptr<Native> m;
};

}  // namespace CustomGame
