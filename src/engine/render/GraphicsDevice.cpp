/*
 * Opens an SDL window with an OpenGL ES context and keeps both in Impl, so that SDL and GL types
 * stay out of the header. Create hands out a device only after every check has passed; otherwise
 * it returns an error text and no device. The other methods pass through to SDL or GL and rely on
 * the window and context that Create set up.
 */
#include "engine/render/GraphicsDevice.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>

#include "engine/render/gl/GlPixels.h"

namespace Engine {

struct GraphicsDevice::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string version;

    // The context goes before the window it draws to, and the video subsystem last. Null checks
    // let this also clean up after a Create that stopped halfway.
    ~Impl() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

GraphicsDevice::Created GraphicsDevice::Create(int width, int height, bool visible, const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return {nullptr,
                std::string("Cannot open a window: no display (") + SDL_GetError() +
                    "). Run on a desktop with a display, or set SDL_VIDEODRIVER=offscreen to draw without one."};
    // Made only after the subsystem has started, so its destructor balances that start on every
    // later return. The error text is built before the destructor runs, so SDL_GetError still
    // describes the failed step.
    auto impl = std::make_unique<Impl>();
    // Attributes are global to SDL and must be set before the window is created; the reset drops
    // values left by an earlier device.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    impl->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!impl->window)
        return {nullptr, std::string("Cannot create a ") + std::to_string(width) + "x" + std::to_string(height) +
                             " window (" + SDL_GetError() +
                             "). Check the display, or set SDL_VIDEODRIVER=offscreen to draw without one."};
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context)
        return {nullptr, std::string("The graphics driver offers no OpenGL ES 3.0 context (") + SDL_GetError() +
                             "). Install Mesa's OpenGL ES drivers (libgles2, libgl1-mesa-dri) or update the driver."};
    // glGetString needs a current context, and returns null without one.
    SDL_GL_MakeCurrent(impl->window, impl->context);
    const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    impl->version = v ? v : "";
    int major = 0, minor = 0;
    // A driver may grant another version than requested, so its own text decides: "OpenGL ES 3.2
    // Mesa" reads as 3 and 2 and passes, while a text without the "OpenGL ES" prefix does not
    // match.
    if (!v || std::sscanf(v, "OpenGL ES %d.%d", &major, &minor) != 2 || major < 3)
        return {nullptr, "The graphics driver offers \"" + impl->version +
                             "\", not OpenGL ES 3.0 or later. Install Mesa's OpenGL ES drivers (libgles2, "
                             "libgl1-mesa-dri) or update the driver."};
    // The constructor is private, so make_unique cannot call it.
    return {std::unique_ptr<GraphicsDevice>(new GraphicsDevice(std::move(impl))), {}};
}

GraphicsDevice::GraphicsDevice(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
GraphicsDevice::~GraphicsDevice() = default;

GraphicsDevice::Size GraphicsDevice::DrawableSize() const {
    Size s;
    SDL_GL_GetDrawableSize(m_impl->window, &s.width, &s.height);
    return s;
}

GraphicsDevice::Size GraphicsDevice::WindowSize() const {
    Size s;
    SDL_GetWindowSize(m_impl->window, &s.width, &s.height);
    return s;
}

void GraphicsDevice::Resize(int width, int height) {
    SDL_SetWindowSize(m_impl->window, width, height);
}

void GraphicsDevice::Present() {
    SDL_GL_SwapWindow(m_impl->window);
}

void GraphicsDevice::Finish() {
    glFinish();
}

void* GraphicsDevice::NativeWindow() const {
    return m_impl->window;
}

const std::string& GraphicsDevice::version() const {
    return m_impl->version;
}

TexturePtr GraphicsDevice::ReadPixels(int x, int y, int width, int height) const {
    // Asked on each call, since the window can be resized between frames.
    const Size s = DrawableSize();
    return Gl::ReadPixels(x, y, width, height, s.width, s.height);
}

TexturePtr GraphicsDevice::ReadPixels() const {
    const Size s = DrawableSize();
    return Gl::ReadPixels(0, 0, s.width, s.height, s.width, s.height);
}

}  // namespace Engine
