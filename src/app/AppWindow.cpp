/*
 * Wraps the engine's graphics device and the SDL window behind it for a desktop host. Create first
 * probes SDL's video driver, then builds the device and looks up the few GL functions that Clear
 * calls; the other methods work on what Create stored in Native. A frame goes through Clear, the
 * engine's drawing and Present. Failure to open a window comes back as a line of text for the
 * player.
 */
#include "app/AppWindow.h"

#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <fmt/format.h>
#include <algorithm>
#include <cstring>

namespace CustomGame {

struct AppWindow::Native {
    std::unique_ptr<Engine::GraphicsDevice> device;
    SDL_Window* window = nullptr;
    // Reached through SDL so that they belong to whichever GL library made the context.
    decltype(&glClearColor) clearColor = nullptr;
    decltype(&glClear) clear = nullptr;
    decltype(&glViewport) viewport = nullptr;
    decltype(&glScissor) scissor = nullptr;
    decltype(&glEnable) enable = nullptr;
    decltype(&glDisable) disable = nullptr;
};

// Defined here because the unique_ptr can destroy Native only where that type is complete.
AppWindow::~AppWindow() = default;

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
    // Only an exact match counts as asked for. SDL_VIDEODRIVER=offscreen with the offscreen driver
    // passes; the same driver with the variable unset is refused below.
    const bool wanted = asked && driver && std::strcmp(asked, driver) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (headless && !wanted)
        return std::string(
            "No display (neither DISPLAY nor WAYLAND_DISPLAY leads to one). Start Varrolin in a "
            "desktop session, or under Xvfb.");

    auto created = Engine::GraphicsDevice::Create(width, height, visible, title);
    if (!created) return created.error;
    // Plain new, since the constructor is private and make_unique could not reach it.
    std::unique_ptr<AppWindow> self(new AppWindow);
    self->m = std::make_unique<Native>();
    Native& n = *self->m;
    n.device = std::move(created.device);
    // Kept for flashing the window and for placing the question over it; this class does not
    // destroy it.
    n.window = static_cast<SDL_Window*>(n.device->NativeWindow());
    // SDL looks these up through the current GL library, so the device, and with it the context,
    // has to exist first.
    n.clearColor = reinterpret_cast<decltype(n.clearColor)>(SDL_GL_GetProcAddress("glClearColor"));
    n.clear = reinterpret_cast<decltype(n.clear)>(SDL_GL_GetProcAddress("glClear"));
    n.viewport = reinterpret_cast<decltype(n.viewport)>(SDL_GL_GetProcAddress("glViewport"));
    n.scissor = reinterpret_cast<decltype(n.scissor)>(SDL_GL_GetProcAddress("glScissor"));
    n.enable = reinterpret_cast<decltype(n.enable)>(SDL_GL_GetProcAddress("glEnable"));
    n.disable = reinterpret_cast<decltype(n.disable)>(SDL_GL_GetProcAddress("glDisable"));
    SDL_GL_SetSwapInterval(0);  // the host paces at 60 frames a second, whatever the monitor's rate
    return self;
}

void AppWindow::DefaultSize(int& width, int& height) {
    height = 960;
    SDL_Rect usable{};
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // Nine tenths leaves room for the title bar and borders. With 800 usable points the height
        // is 720 and the width below 405; from 1067 points up the full 960x540 stands. If the
        // display cannot be queried, 960 stands too.
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) height = std::min(height, usable.h * 9 / 10);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    width = height * 9 / 16;
}

void AppWindow::DrawableSize(int& width, int& height) const {
    const auto size = m->device->DrawableSize();
    width = size.width;
    height = size.height;
}
void AppWindow::WindowSize(int& width, int& height) const {
    const auto size = m->device->WindowSize();
    width = size.width;
    height = size.height;
}
Engine::GraphicsDevice& AppWindow::device() {
    return *m->device;
}

void AppWindow::Clear(int x, int y, int width, int height) {
    int w = 0, h = 0;
    DrawableSize(w, h);
    // glClear obeys the scissor rectangle but not the viewport. The previous call left the scissor
    // test on, so without this the bars beside the picture would keep old pixels.
    m->disable(GL_SCISSOR_TEST);
    m->viewport(0, 0, w, h);
    m->clearColor(0, 0, 0, 1);
    m->clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m->viewport(x, y, width, height);
    // The viewport only maps coordinates; it is the scissor that keeps later clears and wide lines
    // off the bars.
    m->scissor(x, y, width, height);
    m->enable(GL_SCISSOR_TEST);
}

void AppWindow::Present() {
    m->device->Present();
}

Engine::TexturePtr AppWindow::Capture(int x, int y, int width, int height) const {
    return m->device->ReadPixels(x, y, width, height);
}

void AppWindow::Flash() {
    SDL_FlashWindow(m->window, SDL_FLASH_UNTIL_FOCUSED);
}

bool AppWindow::Ask(const std::string& title, const std::string& text) {
    // The second value in a row is what SDL writes to pressed: 0 for No, which Escape also picks,
    // and 1 for Yes, which Return picks.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_INFORMATION, m->window, title.c_str(), text.c_str(), 2, buttons, nullptr};
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        // No question box on this desktop (SDL needs zenity or the X core fonts): the game stays.
        Engine::Log::Warning("Cannot ask \"{}\": {}", text, SDL_GetError());
        return false;
    }
    // Anything but the Yes button counts as no, so a dialog that ends without a choice does not
    // leave the game.
    return pressed == 1;
}

}  // namespace CustomGame
