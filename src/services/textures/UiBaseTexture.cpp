/*
 * Compares the player's choices with those last shown and rewrites an icon only when its own
 * choice has changed. The constructor looks up the three sprites once, and if one is missing
 * Update does nothing at all. Pictures come from the texture cache, whose staged loading must be
 * done first, because its getters throw on an index not yet loaded.
 */
#include "services/textures/UiBaseTexture.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/ThemeData.h"
#include "engine/core/Log.h"
#include "services/textures/AtlasPatch.h"
#include "services/textures/TextureCache.h"

namespace CustomGame {
namespace {

constexpr int kLastVendingTheme = 8;
constexpr int kFallbackCharacter = 350;  // the starting dinosaur

}  // namespace

UiBaseTexture::UiBaseTexture(Engine::AtlasPtr atlas) : m_atlas(std::move(atlas)) {
    if (!m_atlas) {
        Engine::Log::Error("The hub's main atlas is missing");
        return;
    }
    m_characterSprite = m_atlas->FindSprite("character_icon");
    m_abilitySprite = m_atlas->FindSprite("ability_icon");
    m_vendingSprite = m_atlas->FindSprite("vending_icon");
    if (!m_characterSprite || !m_abilitySprite || !m_vendingSprite)
        Engine::Log::Error("The atlas \"{}\" lacks character_icon, ability_icon or vending_icon", m_atlas->name());
}

void UiBaseTexture::Update() {
    if (!m_characterSprite || !m_abilitySprite || !m_vendingSprite) return;
    const DataManager& data = DataManager::Instance();
    const GameData* game = data.GameData();
    const CharacterData* characters = data.CharacterData();
    const ThemeData* themes = data.ThemeData();
    // Nothing is remembered on this path, so a change is still noticed once all three are there.
    if (!game || !characters || !themes) return;
    const TextureCache& cache = TextureCache::Instance();
    if (game->StartCharacterId != m_selectCharacterId) {
        // Remembered before the patch, so a picture that fails is reported once and not on each
        // frame.
        m_selectCharacterId = game->StartCharacterId;
        // A negative start character means a random found one for each run; the icon shows the dinosaur that
        // the hub's selection falls back to.
        const int shown = characters->HasCharacter(m_selectCharacterId) ? m_selectCharacterId : kFallbackCharacter;
        PatchAtlasSprite(*m_atlas, *m_characterSprite,
                         cache.GetCharacterCache(characters->GetCharacterType(shown)).get());
    }
    if (game->SelectCharacterId != m_showCharacterId) {
        m_showCharacterId = game->SelectCharacterId;
        const int ability = TextureCache::AbilityPictureSlot(characters->GetCharacterAbilityType(m_showCharacterId));
        PatchAtlasSprite(*m_atlas, *m_abilitySprite, cache.GetAbilityCache(ability).get());
    }
    const int theme = game->SelectThemeId;
    // For later islands the machine icon stays as it was.
    if (theme <= kLastVendingTheme) {
        const int level = themes->GetCurLevel(static_cast<ThemeType>(theme));
        // Level 0 is left out because it would give the last picture of the island before, or
        // index -1 for island 0.
        if (level > 0 && (theme != m_showThemeId || level != m_showThemeLevel)) {
            m_showThemeId = theme;
            m_showThemeLevel = level;
            // Each island has three consecutive pictures: island 2 at level 3 gives 2 * 3 + 3 - 1
            // = 8.
            PatchAtlasSprite(*m_atlas, *m_vendingSprite, cache.GetVendingCache(theme * 3 + level - 1).get());
        }
    }
}

}  // namespace CustomGame
