/*
 * Looks the atlas sprite up once at construction and patches a type's cached character picture
 * over it on request; without an atlas or sprite, ReplaceTexture returns false before touching
 * either.
 */
#include "services/textures/UiPosterTexture.h"

#include "engine/core/Log.h"
#include "services/textures/AtlasPatch.h"
#include "services/textures/TextureCache.h"

namespace CustomGame {

UiPosterTexture::UiPosterTexture(Engine::AtlasPtr atlas) : m_atlas(std::move(atlas)) {
    if (m_atlas) m_sprite = m_atlas->FindSprite("000");
    if (!m_sprite) Engine::Log::Error("The poster atlas has no sprite \"000\"");
}

bool UiPosterTexture::ReplaceTexture(int typeId) {
    if (!m_sprite) return false;
    return PatchAtlasSprite(*m_atlas, *m_sprite, TextureCache::Instance().GetCharacterCache(typeId).get());
}

}  // namespace CustomGame
