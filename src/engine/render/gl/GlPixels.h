#pragma once
// Reading the bound framebuffer into a Texture, and copying a Texture into GL. Internal to the render modules.
#include "engine/render/Texture.h"

namespace Engine::Gl {

/// Reads a rectangle (bottom-left origin, clipped to the surface of surfaceWidth x surfaceHeight) into an opaque
/// picture with rows top-down. Null when the rectangle is empty.
TexturePtr ReadPixels(int x, int y, int width, int height, int surfaceWidth, int surfaceHeight);

/// Copies the picture into the texture bound on GL_TEXTURE_2D, which holds the picture as of `version`
/// (0: nothing yet, or storage of another size): only the changed rectangle when that is known, else all of it.
/// A coverage picture becomes a one-channel texture read as white with that alpha.
void UploadTexture(Texture& texture, unsigned version, bool sameStorage);

/// Gives a released picture its CPU copy back from the GL texture that holds it (before that texture is
/// deleted), so that another renderer can upload it whole.
void RestoreReleased(Texture& texture, unsigned textureId);

}  // namespace Engine::Gl
