/*
 * Turns a set of pictures into one texture plus a list of named rectangles. Load gathers names,
 * files and borders from a JSON description, rasterises each picture and passes them to Build,
 * which packs, copies and sorts them. The sort by name is what FindSprite's binary search rests
 * on, and ReplaceSprite uses that search to overwrite a rectangle in place.
 */
#include "engine/widgets/Atlas.h"

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_rect_pack.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Engine {

// Grows the target until everything fits, then crops it to what was used. Each picture is packed
// with padding on all four sides: 300x100 with padding 2 needs 304x104, fails at 256x256, fits at
// 512x256, and alone ends as a 304x104 texture.
std::shared_ptr<Atlas> Atlas::Build(std::string name, const std::vector<Source>& sources, float scale, int padding) {
    std::vector<stbrp_rect> rects(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // Ties the packed rectangle to its source, whatever order the rectangles are in.
        rects[i].id = static_cast<int>(i);
        rects[i].w = sources[i].picture->width() + 2 * padding;
        rects[i].h = sources[i].picture->height() + 2 * padding;
    }
    int w = 256, h = 256;
    std::vector<stbrp_node> nodes;
    for (;;) {
        // One node per column of the target, which lets stb_rect_pack place at full precision
        // without running out of nodes. The context is set up anew for each size, so a failed try
        // leaves nothing behind.
        nodes.assign(w, stbrp_node{});
        stbrp_context ctx;
        stbrp_init_target(&ctx, w, h, nodes.data(), w);
        if (stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()))) break;
        if (w >= 4096 && h >= 4096) {
            Log::Error("Atlas {}: the pictures do not fit 4096x4096", name);
            return nullptr;
        }
        (w <= h ? w : h) *= 2;
    }
    // The doubling leaves a margin that nothing uses: the picture ends where the packed pictures end.
    int usedW = 1, usedH = 1;
    for (const stbrp_rect& r : rects) {
        usedW = std::max(usedW, r.x + r.w);
        usedH = std::max(usedH, r.y + r.h);
    }
    w = std::min(w, usedW);
    h = std::min(h, usedH);
    auto atlas = std::make_shared<Atlas>();
    atlas->m_name = std::move(name);
    // The gaps are white with zero alpha, so blending across a picture's edge does not darken it.
    // With no sources, usedW and usedH keep their 1 and the texture is 1x1.
    atlas->m_texture = std::make_shared<Texture>(w, h, Color{1, 1, 1, 0});
    atlas->m_texture->name = "Atlas/" + atlas->m_name;
    atlas->m_texture->releaseAfterUpload = true;  // patched by rectangles only, drawn by the interface alone
    for (const stbrp_rect& r : rects) {
        const Source& s = sources[r.id];
        const Texture& pic = *s.picture;
        atlas->m_texture->SetPixels(r.x + padding, r.y + padding, pic.width(), pic.height(), pic.data());
        AtlasSprite sprite;
        sprite.name = s.name;
        sprite.x = r.x + padding;
        sprite.y = r.y + padding;
        sprite.width = pic.width();
        sprite.height = pic.height();
        sprite.border = s.border;
        // Back from pixels to picture units: 128 pixels at scale 2 are 64 units. The border is
        // already in those units and is copied as it is.
        sprite.size = Vector2(pic.width(), pic.height()) / scale;
        atlas->m_sprites.push_back(std::move(sprite));
    }
    std::sort(atlas->m_sprites.begin(), atlas->m_sprites.end(),
              [](const AtlasSprite& a, const AtlasSprite& b) { return a.name < b.name; });
    atlas->m_texture->Apply();
    return atlas;
}

std::shared_ptr<Atlas> Atlas::Load(std::string_view path) {
    // Weak references: the cache does not keep an atlas alive, and an expired entry is loaded
    // again and replaced.
    static std::map<std::string, std::weak_ptr<Atlas>, std::less<>> cache;
    if (auto it = cache.find(path); it != cache.end())
        if (auto a = it->second.lock()) return a;
    auto json = Resources::LoadJson(path);
    if (!json) return nullptr;
    const std::string file = Resources::FilePath(path);
    try {
        const float scale = json->value("scale", 1.0f);
        const int padding = json->value("padding", 2);
        // Sprite name to file (relative to the resource root) and border. The folder fills it
        // first, so that "sprites" can refine what it found.
        std::map<std::string, std::pair<std::string, Vector4>> entries;
        if (json->contains("folder")) {
            const std::string folder = (*json)["folder"].get<std::string>();
            std::error_code ec;
            for (const auto& e : std::filesystem::directory_iterator(Resources::Root() + "/" + folder, ec)) {
                const auto ext = e.path().extension().string();
                if (ext == ".svg" || ext == ".png")
                    entries[e.path().stem().string()] = {folder + "/" + e.path().filename().string(), {}};
            }
            if (ec) Log::Error("{}: cannot read the folder {}", file, folder);
        }
        if (json->contains("sprites"))
            for (const auto& [name, s] : (*json)["sprites"].items()) {
                // Finds the folder's entry or creates one with no file. A sprite that gives only a
                // border thus keeps the folder's picture, and one without a file from either place
                // is reported and skipped below.
                auto& entry = entries[name];
                if (s.contains("file")) entry.first = s["file"].get<std::string>();
                if (s.contains("border")) {
                    const auto b = s["border"].get<std::vector<float>>();
                    if (b.size() != 4) throw std::runtime_error("sprites." + name + ".border: expected 4 numbers");
                    entry.second = {b[0], b[1], b[2], b[3]};
                }
            }
        std::vector<Source> sources;
        for (const auto& [name, entry] : entries) {
            if (entry.first.empty()) {
                Log::Error("{}: sprites.{}: no file", file, name);
                continue;
            }
            auto pic = Texture::LoadFile(Resources::Root() + "/" + entry.first, scale);
            if (!pic) continue;  // logged by the loader
            sources.push_back({name, std::move(pic), entry.second});
        }
        auto atlas = Build(std::string(path), sources, scale, padding);
        // Failures are not cached, so a later call tries again.
        if (atlas) cache[std::string(path)] = atlas;
        return atlas;
    } catch (const std::exception& e) {
        Log::Error("{}: {}", file, e.what());
        return nullptr;
    }
}

// The comparison must agree with the sort in Build. lower_bound gives the first name not less than
// the one sought, hence the final equality test.
const AtlasSprite* Atlas::FindSprite(std::string_view name) const {
    auto it = std::lower_bound(m_sprites.begin(), m_sprites.end(), name,
                               [](const AtlasSprite& s, std::string_view n) { return s.name < n; });
    return it != m_sprites.end() && it->name == name ? &*it : nullptr;
}

// Also false for an unknown name. The size must match exactly because the neighbours lie just
// beyond the padding; only the sprite's own rectangle is uploaded.
bool Atlas::ReplaceSprite(std::string_view name, const Texture& picture) {
    const AtlasSprite* s = FindSprite(name);
    if (!s || s->width != picture.width() || s->height != picture.height()) return false;
    m_texture->SetPixels(s->x, s->y, s->width, s->height, picture.data());
    m_texture->Apply(s->x, s->y, s->width, s->height);
    return true;
}

}  // namespace Engine
