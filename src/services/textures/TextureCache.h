#pragma once
/// The pictures that the 2D screens write into fixed atlas rectangles as the player's choices change (island
/// icons and previews, dinosaur portraits, coin machines, ability signs, share pictures, the share poster).
/// They are loaded at start-up one per call, so that the loading screen keeps moving. Picture i of a folder is
/// the resource folder/i ("Texture/Theme/0" is assets/Texture/Theme/0.png).
#include <memory>
#include <string>
#include <vector>

#include "data/types/BuffType.h"
#include "engine/render/Texture.h"
#include "frame/observers/Singletons.h"

namespace CustomGame {

struct TextureCacheConfig {
    std::string ThemePath;
    int ThemePathNum = 0;
    std::string ThemeFornoticePath;
    int ThemeFornoticeNum = 0;
    std::string CharacterPath;
    int CharacterNum = 0;
    std::string VendingPath;
    int VendingNum = 0;
    std::string AbilityPath;
    int AbilityNum = 0;
    std::string SharePath;
    int ShareNum = 0;
    std::string PosterPath;
    int PosterNum = 0;  ///< not read
    std::string PosterViewPath;
    int PosterViewNum = 0;  ///< not read

    void LoadFields(const Engine::Fields& fields);
};

class TextureCache : public PersistentSingleton<TextureCache> {
public:
    /// "CacheConfig": {"ThemePath": ..., "ThemePathNum": ..., ...}.
    void LoadFields(const Engine::Fields& fields) override;

    /// One step of the staged loading; true once every stage is done. A stage takes its count + 1 calls; a
    /// stage of no pictures takes one.
    bool FirstInit();
    /// The share poster to show next (0 to 4), and its small view.
    void InitPosterCache(int index);

    // Entry i of a list; i must be below its count. A picture that could not be loaded is null.
    const Engine::TexturePtr& GetThemeTextureCache(int i) const { return m_themeTextureCacheList.at(Index(i)); }
    const Engine::TexturePtr& GetThemeForenoticeCache(int i) const { return m_themeForenoticeCacheList.at(Index(i)); }
    const Engine::TexturePtr& GetCharacterCache(int i) const { return m_characterCacheList.at(Index(i)); }
    const Engine::TexturePtr& GetVendingCache(int i) const { return m_vendingCacheList.at(Index(i)); }
    const Engine::TexturePtr& GetAbilityCache(int i) const { return m_abilityCacheList.at(Index(i)); }
    const Engine::TexturePtr& GetAbilityTextureCache(int i) const { return m_abilityTextureCacheList.at(Index(i)); }
    /// The ability sign of a dinosaur's ability: picture type - 1, and the shield of the god ability in the
    /// slot that the slowing buff, which no dinosaur carries, leaves free.
    static int AbilityPictureSlot(BuffType ability) {
        return ability == BuffType::GlobalGodBuff ? static_cast<int>(BuffType::SpeedDownBuff) - 1
                                                  : static_cast<int>(ability) - 1;
    }
    const Engine::TexturePtr& GetPoster() const { return m_poster; }
    const Engine::TexturePtr& GetPosterViewCache() const { return m_posterView; }
    const Engine::TexturePtr& GetUrl() const { return m_shareCacheList.at(0); }
    /// The Chinese logo in Chinese, else the English one.
    const Engine::TexturePtr& GetLogo() const;

    int InitStep() const { return m_initStep; }
    int SubStep() const { return m_subStep; }

    TextureCacheConfig CacheConfig;

private:
    void OnSingletonAwake() override {
        m_initStep = 6;
        m_subStep = 0;
    }
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    /// Picture index of folder; null and a data error when it is missing.
    static Engine::TexturePtr LoadPicture(const std::string& folder, int index);

    // Pixel caches: each picture's pixels, read once (the texture's own pixels, never drawn).
    std::vector<Engine::TexturePtr> m_themeForenoticeCacheList, m_characterCacheList, m_vendingCacheList,
        m_abilityCacheList, m_shareCacheList;
    // Texture caches: drawn as they are.
    std::vector<Engine::TexturePtr> m_themeTextureCacheList, m_abilityTextureCacheList;
    Engine::TexturePtr m_poster, m_posterView;
    int m_initStep = 6;
    int m_subStep = 0;
};

}  // namespace CustomGame
