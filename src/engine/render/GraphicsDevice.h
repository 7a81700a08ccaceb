#pragma once
/// The window and its OpenGL ES 3.0 context. The desktop host makes one at start; tests make a hidden one
/// (with SDL_VIDEODRIVER=offscreen no display is needed). Errors come back as one line that says what is
/// wrong and what to do; the caller prints it. The drawable (pixels drawn) can be larger than the window
/// (points) on a scaled display.
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace Engine {

class GraphicsDevice {
public:
    struct Size {
        int width = 0, height = 0;
    };
    struct Created;

    /// A window of width x height points with a current ES 3 context, or an error line.
    static Created Create(int width, int height, bool visible, const std::string& title);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    /// Pixels of the drawing surface.
    Size DrawableSize() const;
    /// Points of the window (what the desktop reports for the mouse).
    Size WindowSize() const;
    void Resize(int width, int height);
    /// Shows the frame drawn since the last Present.
    void Present();
    /// Waits until everything drawn so far is in the picture (drawing is queued): for timing a frame whole.
    void Finish();
    /// The window (an SDL_Window*), for the host's event handling.
    void* NativeWindow() const;
    /// The "OpenGL ES 3.2 Mesa ..." line of the driver.
    const std::string& version() const;

    /// Pixels of the frame being drawn (before Present), from x, y (bottom left) in drawable pixels; the
    /// picture is opaque and rows run top-down as in a PNG. Clipped to the drawable.
    TexturePtr ReadPixels(int x, int y, int width, int height) const;
    TexturePtr ReadPixels() const;

private:
    struct Impl;
    explicit GraphicsDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

struct GraphicsDevice::Created {
    std::unique_ptr<GraphicsDevice> device;  ///< Null on failure.
    std::string error;                       ///< Empty on success.
    explicit operator bool() const { return device != nullptr; }
};

}  // namespace Engine
