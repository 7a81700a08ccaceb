/*
 * Fills the picture lists in six stages, numbered from 6 down to 1, with at most one picture
 * loaded per call of FirstInit. Two counters carry the progress between calls: the stage, and the
 * pictures still to load in it. The configuration must be read before the first call, since
 * folders and counts come from it. The two poster pictures stand apart and are loaded on request.
 */
#include "services/textures/TextureCache.h"

#include "data/localization/LocalizationManager.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "frame/util/Util.h"

namespace CustomGame {

void TextureCacheConfig::LoadFields(const Engine::Fields& fields) {
    fields.Read("ThemePath", ThemePath);
    fields.Read("ThemePathNum", ThemePathNum);
    fields.Read("ThemeFornoticePath", ThemeFornoticePath);
    fields.Read("ThemeFornoticeNum", ThemeFornoticeNum);
    fields.Read("CharacterPath", CharacterPath);
    fields.Read("CharacterNum", CharacterNum);
    fields.Read("VendingPath", VendingPath);
    fields.Read("VendingNum", VendingNum);
    fields.Read("AbilityPath", AbilityPath);
    fields.Read("AbilityNum", AbilityNum);
    fields.Read("SharePath", SharePath);
    fields.Read("ShareNum", ShareNum);
    fields.Read("PosterPath", PosterPath);
    fields.Read("PosterNum", PosterNum);
    fields.Read("PosterViewPath", PosterViewPath);
    fields.Read("PosterViewNum", PosterViewNum);
    // A key that is missing counts as 0 and so raises no error here.
    for (const char* key :
         {"ThemePathNum", "ThemeFornoticeNum", "CharacterNum", "VendingNum", "AbilityNum", "ShareNum"})
        if (fields.Get(key, 0) < 0) fields.Error(key, "a count of pictures cannot be negative");
}

void TextureCache::LoadFields(const Engine::Fields& fields) {
    CacheConfig.LoadFields(fields.Child("CacheConfig"));
}

Engine::TexturePtr TextureCache::LoadPicture(const std::string& folder, int index) {
    Engine::TexturePtr picture = Util::CacheTexture(folder, index);
    if (!picture)
        Engine::Log::Error("The texture cache's picture {}/{} is missing ({})", folder, index,
                           Engine::Resources::FilePath(folder + "/" + std::to_string(index), ".png"));
    return picture;
}

// With two theme pictures, the first call empties the list and sets m_subStep to 2, the second
// loads picture 0 and the third picture 1, which moves m_initStep from 6 to 5. The call that loads
// the last picture of all still returns false; the next one returns true.
bool TextureCache::FirstInit() {
    if (m_initStep < 1) return true;
    const TextureCacheConfig& c = CacheConfig;
    const std::string* folder = nullptr;
    int count = 0;
    std::vector<Engine::TexturePtr>* list = nullptr;
    std::vector<Engine::TexturePtr>* second = nullptr;  // the abilities keep texture and pixels
    switch (m_initStep) {
        case 6:
            folder = &c.ThemePath, count = c.ThemePathNum, list = &m_themeTextureCacheList;
            break;
        case 5:
            folder = &c.ThemeFornoticePath, count = c.ThemeFornoticeNum, list = &m_themeForenoticeCacheList;
            break;
        case 4:
            folder = &c.CharacterPath, count = c.CharacterNum, list = &m_characterCacheList;
            break;
        case 3:
            folder = &c.VendingPath, count = c.VendingNum, list = &m_vendingCacheList;
            break;
        case 2:
            folder = &c.AbilityPath, count = c.AbilityNum, list = &m_abilityTextureCacheList;
            second = &m_abilityCacheList;
            break;
        default:
            folder = &c.SharePath, count = c.ShareNum, list = &m_shareCacheList;
            break;
    }
    // Zero marks the start of a stage, so the lists are emptied once and not between pictures.
    if (m_subStep == 0) {
        list->clear();
        if (second) second->clear();
        if (count <= 0) {
            // Nothing to load here: the next call goes on with the next stage.
            --m_initStep;
            return false;
        }
        list->reserve(static_cast<std::size_t>(count));
        m_subStep = count;
        return false;
    }
    Engine::TexturePtr picture = LoadPicture(*folder, count - m_subStep);
    // Copied before the move below, which leaves picture empty. A null picture is stored too, so
    // that later pictures keep their index.
    if (second) second->push_back(picture);
    list->push_back(std::move(picture));
    if (--m_subStep == 0) --m_initStep;
    return false;
}

// Both pictures are replaced together from one index, so the small view belongs to the poster.
void TextureCache::InitPosterCache(int index) {
    m_poster = LoadPicture(CacheConfig.PosterPath, index);
    m_posterView = LoadPicture(CacheConfig.PosterViewPath, index);
}

const Engine::TexturePtr& TextureCache::GetLogo() const {
    const bool chinese = LocalizationManager::HasInstance() &&
                         LocalizationManager::Instance().GetLanguageType() == LanguageType::SimpleChinese;
    // Entry 0 is the one GetUrl returns. The access throws when the share list is too short, so
    // stage 1 must have run.
    return m_shareCacheList.at(chinese ? 2 : 1);
}

}  // namespace CustomGame
