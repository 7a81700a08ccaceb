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

TextureCache::Picture TextureCache::LoadEncodedPicture(const std::string& folder, int index) {
    const std::string path = folder + "/" + std::to_string(index);
    if (!Engine::Resources::Exists(path, ".png")) return {nullptr, LoadPicture(folder, index), {}};
    const auto text = Engine::Resources::LoadText(path, ".png");
    auto png = std::make_shared<const std::vector<std::uint8_t>>(text ? text->begin() : std::string::const_iterator{},
                                                                 text ? text->end() : std::string::const_iterator{});
    if (!Engine::Texture::DecodePng(*png)) {
        Engine::Log::Error("The texture cache's picture {}/{} cannot be read ({})", folder, index,
                           Engine::Resources::FilePath(path, ".png"));
        return {};
    }
    return {std::move(png), nullptr, {}};
}

Engine::TexturePtr TextureCache::Picture::Get() const {
    if (!png) return decoded;
    if (Engine::TexturePtr held = last.lock()) return held;
    Engine::TexturePtr picture = Engine::Texture::DecodePng(*png);
    last = picture;
    return picture;
}

bool TextureCache::FirstInit() {
    if (m_initStep < 1) return true;
    const TextureCacheConfig& c = CacheConfig;
    const std::string* folder = nullptr;
    int count = 0;
    std::vector<Engine::TexturePtr>* textures = nullptr;  // drawn: kept decoded
    std::vector<Picture>* pictures = nullptr;             // only written into atlases: kept encoded
    switch (m_initStep) {
        case 6:
            folder = &c.ThemePath, count = c.ThemePathNum, textures = &m_themeTextureCacheList;
            break;
        case 5:
            folder = &c.ThemeFornoticePath, count = c.ThemeFornoticeNum, pictures = &m_themeForenoticeCacheList;
            break;
        case 4:
            folder = &c.CharacterPath, count = c.CharacterNum, pictures = &m_characterCacheList;
            break;
        case 3:
            folder = &c.VendingPath, count = c.VendingNum, pictures = &m_vendingCacheList;
            break;
        case 2:
            folder = &c.AbilityPath, count = c.AbilityNum, textures = &m_abilityTextureCacheList;
            break;
        default:
            folder = &c.SharePath, count = c.ShareNum, pictures = &m_shareCacheList;
            break;
    }
    const bool abilities = m_initStep == 2;  // the abilities keep texture and pixels, the same picture
    if (m_subStep == 0) {
        if (textures) textures->clear();
        if (pictures) pictures->clear();
        if (abilities) m_abilityCacheList.clear();
        if (count <= 0) {
            // Nothing to load here: the next call goes on with the next stage.
            --m_initStep;
            return false;
        }
        if (textures) textures->reserve(static_cast<std::size_t>(count));
        if (pictures) pictures->reserve(static_cast<std::size_t>(count));
        m_subStep = count;
        return false;
    }
    const int index = count - m_subStep;
    if (pictures) {
        pictures->push_back(LoadEncodedPicture(*folder, index));
    } else {
        Engine::TexturePtr picture = LoadPicture(*folder, index);
        if (abilities) m_abilityCacheList.push_back(picture);
        textures->push_back(std::move(picture));
    }
    if (--m_subStep == 0) --m_initStep;
    return false;
}

void TextureCache::InitPosterCache(int index) {
    m_poster = LoadPicture(CacheConfig.PosterPath, index);
    m_posterView = LoadPicture(CacheConfig.PosterViewPath, index);
}

Engine::TexturePtr TextureCache::GetLogo() const {
    const bool chinese = LocalizationManager::HasInstance() &&
                         LocalizationManager::Instance().GetLanguageType() == LanguageType::SimpleChinese;
    return m_shareCacheList.at(chinese ? 2 : 1).Get();
}

}  // namespace CustomGame
