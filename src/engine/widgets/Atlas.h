#pragma once
/// A sprite atlas: interface pictures (SVG or PNG) packed into one texture, each a named rectangle with
/// nine-slice borders. Described by "Atlas/<name>" (assets/Atlas/<name>.json):
///     {"scale": 1, "padding": 2, "folder": "Ui",
///      "sprites": {"panel": {"file": "Ui/panel.svg", "border": [l, b, r, t]}}}
/// "folder" takes every .svg and .png in that assets folder, named by file stem; "sprites" adds or refines
/// entries. "scale" rasterises the pictures larger; a sprite's size and borders stay in picture units.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

struct AtlasSprite {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  ///< Atlas pixels, rows from the top.
    Vector4 border{0, 0, 0, 0};               ///< Left, bottom, right, top, in picture units.
    Vector2 size{0, 0};                       ///< In picture units (reference units when drawn 1:1).
};

class Atlas {
public:
    struct Source {
        std::string name;
        TexturePtr picture;
        Vector4 border{0, 0, 0, 0};
    };

    /// Packs pictures (scale: picture pixels per unit). Null and an error when they do not fit 4096x4096.
    static std::shared_ptr<Atlas> Build(std::string name, const std::vector<Source>& sources, float scale = 1,
                                        int padding = 2);
    /// The atlas of a resource path, cached while anyone holds it. Null (logged) when missing or malformed.
    static std::shared_ptr<Atlas> Load(std::string_view path);

    const std::string& name() const { return m_name; }
    const TexturePtr& texture() const { return m_texture; }
    /// Null when the atlas has no sprite of that name.
    const AtlasSprite* FindSprite(std::string_view name) const;
    const std::vector<AtlasSprite>& sprites() const { return m_sprites; }
    /// Writes a picture over a sprite's rectangle (sizes must match); false when they do not.
    bool ReplaceSprite(std::string_view name, const Texture& picture);

private:
    std::string m_name;
    TexturePtr m_texture;
    std::vector<AtlasSprite> m_sprites;  // sorted by name
};

using AtlasPtr = std::shared_ptr<Atlas>;

}  // namespace Engine
