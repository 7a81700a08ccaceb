/*
 * Moves pixels between GL and Texture in both directions. ReadPixels copies the screen into a new
 * picture, UploadTexture sends a picture or just its changes to the bound texture, and
 * RestoreReleased fetches back a picture that only the GPU still holds. The last two are a pair:
 * after an upload the CPU copy may be gone, and then the GL texture must outlive the call that
 * restores it.
 */
#include "engine/render/gl/GlPixels.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace Engine::Gl {

TexturePtr ReadPixels(int x, int y, int width, int height, int surfaceWidth, int surfaceHeight) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // The picture shrinks with the clipping: x = -10 and width = 50 give columns 0 to 39, so w is
    // 40, not 50.
    const int x1 = std::min(x + width, surfaceWidth), y1 = std::min(y + height, surfaceHeight);
    if (x1 <= x0 || y1 <= y0) return nullptr;
    const int w = x1 - x0, h = y1 - y0;
    std::vector<std::uint8_t> rows(std::size_t(w) * h * 4);
    // Framebuffer 0 is read whatever was bound before, and it stays bound for reading afterwards.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x0, y0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    auto tex = std::make_shared<Texture>(w, h);
    for (int row = 0; row < h; ++row)  // GL rows run bottom-up
        std::memcpy(tex->data() + std::size_t(row) * w * 4, rows.data() + std::size_t(h - 1 - row) * w * 4,
                    std::size_t(w) * 4);
    // The surface's own alpha is overwritten so that the picture is opaque.
    for (std::size_t i = 3; i < std::size_t(w) * h * 4; i += 4) tex->data()[i] = 255;
    return tex;
}

void RestoreReleased(Texture& texture, unsigned textureId) {
    if (!texture.released()) return;
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textureId, 0);
    const int w = texture.width(), h = texture.height();
    // The buffer starts as zeros, so if the framebuffer is incomplete the picture comes back
    // transparent.
    std::vector<std::uint8_t> pixels(std::size_t(w) * h * std::size_t(texture.channels()));
    if (glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // Rows come back in the order they were uploaded: top-down. A coverage texture reads (alpha, 0, 0, 1),
        // so it comes in bands through a small buffer rather than four times its size at once.
        if (!texture.coverage()) {
            glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        } else {
            constexpr int kBand = 64;
            std::vector<std::uint8_t> band(std::size_t(w) * kBand * 4);
            for (int y = 0; y < h; y += kBand) {
                const int rows = std::min(kBand, h - y);
                glReadPixels(0, y, w, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
                // Framebuffer reads ignore the texture's swizzle, so the alpha is found in red,
                // every fourth byte. A height of 150 is read in bands of 64, 64 and 22 rows.
                for (std::size_t i = 0; i < std::size_t(w) * rows; ++i) pixels[std::size_t(y) * w + i] = band[i * 4];
            }
        }
    } else {
        Log::Error("{}: cannot read the picture back from the GPU", texture.name);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(previous));
    glDeleteFramebuffers(1, &fbo);
    texture.Restore(std::move(pixels));
}

void UploadTexture(Texture& texture, unsigned version, bool sameStorage) {
    const bool coverage = texture.coverage();
    const GLenum format = coverage ? GL_RED : GL_RGBA;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    Texture::Region changed;
    // This case comes first because data() is null here: a glTexImage2D call with it would replace
    // the only copy with undefined contents.
    if (texture.released()) {
        // Only the GPU holds the picture now: send what was written since, block by block.
        if (sameStorage && version && texture.ChangedSince(version, changed)) {
            for (const Texture::Block& b : texture.blocks())
                glTexSubImage2D(GL_TEXTURE_2D, 0, b.region.x, b.region.y, b.region.width, b.region.height, format,
                                GL_UNSIGNED_BYTE, b.pixels.data());
        } else {
            Log::Error("{}: the picture's pixels were released and it cannot be uploaded whole", texture.name);
        }
    } else if (sameStorage && version && texture.ChangedSince(version, changed)) {
        if (changed.width > 0 && changed.height > 0) {
            // data() points at the whole picture, so GL is told how to find the rectangle in it.
            // For one at 10, 20 in a picture 512 wide, it starts 20 * 512 + 10 = 10250 pixels in.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width());
            glPixelStorei(GL_UNPACK_SKIP_PIXELS, changed.x);
            glPixelStorei(GL_UNPACK_SKIP_ROWS, changed.y);
            glTexSubImage2D(GL_TEXTURE_2D, 0, changed.x, changed.y, changed.width, changed.height, format,
                            GL_UNSIGNED_BYTE, texture.data());
            // Left set, these would skew later uploads, such as the tightly packed blocks above.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
            glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        }
    } else if (sameStorage && version) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), format, GL_UNSIGNED_BYTE,
                        texture.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0, format,
                     GL_UNSIGNED_BYTE, texture.data());
        // The swizzle belongs to the texture object, so it is set with new storage and the partial
        // uploads need not repeat it.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, coverage ? GL_ONE : GL_RED);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, coverage ? GL_ONE : GL_GREEN);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, coverage ? GL_ONE : GL_BLUE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, coverage ? GL_RED : GL_ALPHA);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // This must follow the GL calls, since it can free the pixels and blocks they read from.
    texture.Uploaded();
}

}  // namespace Engine::Gl
