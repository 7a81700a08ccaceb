/*
 * Builds the theme list from the global configuration, keeping the entries in file order and
 * reporting a bad field through the JsonFields object of its own entry.
 */
#include "world/themes/ThemeConfig.h"

#include <nlohmann/json.hpp>

#include "data/config/GameGlobalConfig.h"
#include "data/config/JsonFields.h"
#include "frame/util/NameTable.h"

namespace CustomGame {

ThemeConfig ThemeConfig::FromGlobalConfig() {
    JsonFields root(GameGlobalConfig::Instance().GlobalThemeConfig(), std::string(GameGlobalConfig::kResourcePath),
                    "/GlobalThemeConfig");
    ThemeConfig config;
    const nlohmann::json& list = root.GetArray("ChangeObjectList");
    for (std::size_t i = 0; i < list.size(); ++i) {
        JsonFields f = root.ChildAt(list, "ChangeObjectList", i);
        ThemeElementConfig e;
        e.Name = f.GetString("Name");
        const std::string type = f.GetString("Type");
        const auto objectType = EnumFromName<ObjectType>(type);
        // The next line dereferences objectType, so this relies on Fail throwing and not
        // returning.
        if (!objectType) f.Fail("Type", "no ObjectType \"" + type + "\"");
        e.Type = *objectType;
        e.NameList = f.GetStringArray("NameList");
        e.MaterialList = f.GetStringArray("MaterialList");
        e.TextureList = f.GetStringArray("TextureList");
        e.Prefab = f.GetStringArray("Prefab");
        const nlohmann::json& colors = f.GetArray("Color");
        for (const nlohmann::json& c : colors) {
            // The size is checked before c[0] to c[2] are read. Alpha is optional: [1, 0.5, 0]
            // becomes 1, 0.5, 0 with alpha 1, while a list of two or five numbers is refused.
            if (!c.is_array() || (c.size() != 3 && c.size() != 4)) f.Fail("Color", "each colour is [r, g, b(, a)]");
            e.Color.push_back(
                {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c.size() == 4 ? c[3].get<float>() : 1.0f});
        }
        f.Finish();
        config.ChangeObjectList.push_back(std::move(e));
    }
    root.Finish();
    return config;
}

}  // namespace CustomGame
