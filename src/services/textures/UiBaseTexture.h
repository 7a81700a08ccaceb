#pragma once
/// The hub's main atlas: keeps its sprites "character_icon", "ability_icon" and "vending_icon" showing the
/// start dinosaur, the selected dinosaur's ability and the selected island's coin machine.
#include "engine/widgets/Atlas.h"

namespace CustomGame {

class UiBaseTexture {
public:
    explicit UiBaseTexture(Engine::AtlasPtr atlas);
    /// Every frame while the hub's main layer shows: patches what changed, then uploads once.
    void Update();

private:
    Engine::AtlasPtr m_atlas;
    const Engine::AtlasSprite* m_characterSprite = nullptr;
    const Engine::AtlasSprite* m_abilitySprite = nullptr;
    const Engine::AtlasSprite* m_vendingSprite = nullptr;
    int m_selectCharacterId = -1;
    int m_showCharacterId = -1;
    int m_showThemeId = -1;
    int m_showThemeLevel = -1;
};

}  // namespace CustomGame
