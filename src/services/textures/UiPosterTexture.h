#pragma once
/// The run's share poster: writes the portrait of a dinosaur type into the poster atlas's sprite "000".
#include "engine/widgets/Atlas.h"

namespace CustomGame {

class UiPosterTexture {
public:
    explicit UiPosterTexture(Engine::AtlasPtr atlas);
    /// The character picture of a type id; false (logged) when it cannot be written.
    bool ReplaceTexture(int typeId);

private:
    Engine::AtlasPtr m_atlas;
    const Engine::AtlasSprite* m_sprite = nullptr;
};

}  // namespace CustomGame
