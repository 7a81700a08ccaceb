#include "app/AppWindow.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <fmt/format.h>
#include <algorithm>
#include <cstring>

namespace CustomGame {

struct AppWindow::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Reached through SDL so that they belong to whichever GL library made the context.
    decltype(&glClearColor) clearColor = nullptr;
    decltype(&glClear) clear = nullptr;
    decltype(&glViewport) viewport = nullptr;
    decltype(&glScissor) scissor = nullptr;
    decltype(&glEnable) enable = nullptr;
    decltype(&glDisable) disable = nullptr;
    decltype(&glReadPixels) readPixels = nullptr;
    decltype(&glGetString) getString = nullptr;
    decltype(&glPixelStorei) pixelStore = nullptr;
};

AppWindow::~AppWindow() {
    if (m->context) SDL_GL_DeleteContext(m->context);
    if (m->window) SDL_DestroyWindow(m->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::variant<std::unique_ptr<AppWindow>, std::string> AppWindow::Create(int width, int height, bool visible,
                                                                        const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fmt::format(
            "No display ({}). Start Varrolin in a desktop session (DISPLAY or WAYLAND_DISPLAY set), "
            "or under Xvfb.",
            SDL_GetError());
    // Without a display SDL falls back to drawing nowhere; that is only wanted when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool headless = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (headless && !(asked && std::strcmp(asked, driver) == 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return std::string(
            "No display (neither DISPLAY nor WAYLAND_DISPLAY leads to one). Start Varrolin in a "
            "desktop session, or under Xvfb.");
    }
    std::unique_ptr<AppWindow> self(new AppWindow);
    self->m = std::make_unique<Native>();
    Native& n = *self->m;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    n.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!n.window)
        return fmt::format("Cannot open a window ({}). Check the display and its permissions.", SDL_GetError());
    n.context = SDL_GL_CreateContext(n.window);
    if (!n.context)
        return fmt::format(
            "No OpenGL ES 3 ({}). Install the Mesa drivers (libgl1-mesa-dri) or update the graphics "
            "driver.",
            SDL_GetError());
    n.getString = reinterpret_cast<decltype(n.getString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* version = n.getString ? reinterpret_cast<const char*>(n.getString(GL_VERSION)) : nullptr;
    if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0)
        return fmt::format(
            "No OpenGL ES 3 (the driver offers {}). Install the Mesa drivers (libgl1-mesa-dri) or "
            "update the graphics driver.",
            version ? version : "nothing");
    n.clearColor = reinterpret_cast<decltype(n.clearColor)>(SDL_GL_GetProcAddress("glClearColor"));
    n.clear = reinterpret_cast<decltype(n.clear)>(SDL_GL_GetProcAddress("glClear"));
    n.viewport = reinterpret_cast<decltype(n.viewport)>(SDL_GL_GetProcAddress("glViewport"));
    n.scissor = reinterpret_cast<decltype(n.scissor)>(SDL_GL_GetProcAddress("glScissor"));
    n.enable = reinterpret_cast<decltype(n.enable)>(SDL_GL_GetProcAddress("glEnable"));
    n.disable = reinterpret_cast<decltype(n.disable)>(SDL_GL_GetProcAddress("glDisable"));
    n.readPixels = reinterpret_cast<decltype(n.readPixels)>(SDL_GL_GetProcAddress("glReadPixels"));
    n.pixelStore = reinterpret_cast<decltype(n.pixelStore)>(SDL_GL_GetProcAddress("glPixelStorei"));
    SDL_GL_SetSwapInterval(0);  // the host paces at 60 frames a second, whatever the monitor's rate
    return self;
}

void AppWindow::DefaultSize(int& width, int& height) {
    height = 960;
    SDL_Rect usable{};
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) height = std::min(height, usable.h * 9 / 10);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    width = height * 9 / 16;
}

void AppWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(m->window, &width, &height);
}
void AppWindow::WindowSize(int& width, int& height) const {
    SDL_GetWindowSize(m->window, &width, &height);
}

void AppWindow::Clear(int x, int y, int width, int height) {
    int w = 0, h = 0;
    DrawableSize(w, h);
    m->disable(GL_SCISSOR_TEST);
    m->viewport(0, 0, w, h);
    m->clearColor(0, 0, 0, 1);
    m->clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m->viewport(x, y, width, height);
    m->scissor(x, y, width, height);
    m->enable(GL_SCISSOR_TEST);
}

void AppWindow::Present() {
    SDL_GL_SwapWindow(m->window);
}

Engine::TexturePtr AppWindow::Capture(int x, int y, int width, int height) const {
    auto picture = std::make_shared<Engine::Texture>(width, height);
    std::vector<std::uint8_t> rows(std::size_t(width) * std::size_t(height) * 4);
    m->pixelStore(GL_PACK_ALIGNMENT, 1);
    m->readPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const std::size_t stride = std::size_t(width) * 4;
    for (int row = 0; row < height; ++row)  // GL reads bottom-up; a picture is top-down
        std::memcpy(picture->data() + std::size_t(row) * stride, rows.data() + std::size_t(height - 1 - row) * stride,
                    stride);
    return picture;
}

void AppWindow::Flash() {
    SDL_FlashWindow(m->window, SDL_FLASH_UNTIL_FOCUSED);
}

bool AppWindow::Ask(const std::string& title, const std::string& text) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_INFORMATION, m->window, title.c_str(), text.c_str(), 2, buttons, nullptr};
    int pressed = 0;
    return SDL_ShowMessageBox(&box, &pressed) == 0 && pressed == 1;
}

}  // namespace CustomGame
