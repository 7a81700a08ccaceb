/*
 * Finds the sprite once and copies each given picture into it.
 */
#include "services/textures/UiEduPosterTexture.h"

#include "engine/core/Log.h"
#include "services/textures/AtlasPatch.h"

namespace CustomGame {

UiEduPosterTexture::UiEduPosterTexture(Engine::AtlasPtr atlas) : m_atlas(std::move(atlas)) {
    if (m_atlas) m_sprite = m_atlas->FindSprite("poster");
    if (!m_sprite) Engine::Log::Error("The hub's share atlas has no sprite \"poster\"");
}

bool UiEduPosterTexture::ReplaceTexture(const Engine::Texture& colors) {
    // Without the sprite this gives false before m_atlas is touched, which may itself be null.
    return m_sprite && PatchAtlasSprite(*m_atlas, *m_sprite, &colors);
}

}  // namespace CustomGame
