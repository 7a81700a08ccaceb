#pragma once
/// Writes a picture into a named sprite rectangle of an atlas texture and marks that rectangle for upload.
/// The picture must have the rectangle's size exactly: a picture of another size is an error and nothing is
/// written.
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/widgets/Atlas.h"

namespace CustomGame {

/// True when written; the next draw uploads the rectangle.
bool PatchAtlasSprite(Engine::Atlas& atlas, const Engine::AtlasSprite& sprite, const Engine::Texture* picture);

}  // namespace CustomGame
