#pragma once
/// The hub's share panel: writes the poster's small view into its atlas's sprite "poster".
#include "engine/widgets/Atlas.h"

namespace CustomGame {

class UiEduPosterTexture {
public:
    explicit UiEduPosterTexture(Engine::AtlasPtr atlas);
    bool ReplaceTexture(const Engine::Texture& colors);

private:
    Engine::AtlasPtr m_atlas;
    const Engine::AtlasSprite* m_sprite = nullptr;
};

}  // namespace CustomGame
