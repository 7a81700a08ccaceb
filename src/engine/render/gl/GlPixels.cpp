#include "engine/render/gl/GlPixels.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Engine::Gl {

TexturePtr ReadPixels(int x, int y, int width, int height, int surfaceWidth, int surfaceHeight) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + width, surfaceWidth), y1 = std::min(y + height, surfaceHeight);
    if (x1 <= x0 || y1 <= y0) return nullptr;
    const int w = x1 - x0, h = y1 - y0;
    std::vector<std::uint8_t> rows(std::size_t(w) * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x0, y0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    auto tex = std::make_shared<Texture>(w, h);
    for (int row = 0; row < h; ++row)  // GL rows run bottom-up
        std::memcpy(tex->data() + std::size_t(row) * w * 4, rows.data() + std::size_t(h - 1 - row) * w * 4,
                    std::size_t(w) * 4);
    for (std::size_t i = 3; i < std::size_t(w) * h * 4; i += 4) tex->data()[i] = 255;
    return tex;
}

}  // namespace Engine::Gl
