/*
 * Checks a picture against its rectangle, copies it into the atlas's texture and marks the changed
 * part; each failure is logged and gives false before anything is marked.
 */
#include "services/textures/AtlasPatch.h"

#include "engine/core/Log.h"

namespace CustomGame {

bool PatchAtlasSprite(Engine::Atlas& atlas, const Engine::AtlasSprite& sprite, const Engine::Texture* picture) {
    if (!picture) {
        Engine::Log::Error("No picture to write into \"{}\" of the atlas \"{}\"", sprite.name, atlas.name());
        return false;
    }
    // SetPixels is given only the rectangle's size, so the rows of a picture with other dimensions
    // would be misread.
    if (picture->width() != sprite.width || picture->height() != sprite.height) {
        Engine::Log::Error("A {}x{} picture does not fit the {}x{} rectangle \"{}\" of the atlas \"{}\"",
                           picture->width(), picture->height(), sprite.width, sprite.height, sprite.name, atlas.name());
        return false;
    }
    // Both the atlas and the picture keep their rows top-down, so the rectangle is copied as it stands.
    if (!atlas.texture()->SetPixels(sprite.x, sprite.y, sprite.width, sprite.height, picture->data())) {
        Engine::Log::Error("The rectangle \"{}\" lies outside the atlas \"{}\"", sprite.name, atlas.name());
        return false;
    }
    // Reached only after a successful copy, and limited to the rectangle so that the rest of the
    // atlas is not marked.
    atlas.texture()->Apply(sprite.x, sprite.y, sprite.width, sprite.height);
    return true;
}

}  // namespace CustomGame
