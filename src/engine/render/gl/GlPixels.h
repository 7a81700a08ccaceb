#pragma once
// Reading the bound framebuffer into a Texture. Internal to the render module.
#include "engine/render/Texture.h"

namespace Engine::Gl {

/// Reads a rectangle (bottom-left origin, clipped to the surface of surfaceWidth x surfaceHeight) into an opaque
/// picture with rows top-down. Null when the rectangle is empty.
TexturePtr ReadPixels(int x, int y, int width, int height, int surfaceWidth, int surfaceHeight);

}  // namespace Engine::Gl
