#pragma once
/// The island look of one themed pool: each kind re-skins its pool for a new island by swapping the
/// pool's template, a material or texture, or the start colours of particle systems.
#include <string>
#include <vector>

#include "data/types/ThemeType.h"
#include "world/themes/ThemeConfig.h"

namespace Engine {
class Animator;
class GameObject;
class Light;
}  // namespace Engine

namespace CustomGame {

class PrefabPool;

class ThemeElement {
public:
    explicit ThemeElement(ThemeElementConfig config) : m_config(std::move(config)) {}
    virtual ~ThemeElement() = default;
    virtual void UpdateTheme(ThemeType newTheme) = 0;
    const std::string& Name() const { return m_config.Name; }

protected:
    /// The entry of the list for the island; an entry missing from the configuration is logged, naming it.
    template <typename T>
    const T* Entry(const std::vector<T>& list, int index, const char* listName) const;
    /// The named pool in the spawn pool of the configured type; logged when missing.
    PrefabPool* BindPool(const std::string& name) const;

    ThemeElementConfig m_config;
};

/// Any other name: nothing to re-skin.
class DefaultThemeElement : public ThemeElement {
public:
    using ThemeElement::ThemeElement;
    void UpdateTheme(ThemeType) override {}
};

/// The ground: one shared material, so every placed piece changes at once.
class ShareThemeElement : public ThemeElement {
public:
    explicit ShareThemeElement(ThemeElementConfig config);
    void UpdateTheme(ThemeType newTheme) override;

private:
    PrefabPool* m_pool;
};

/// A template swap per island; `withOutHide` keeps placed objects standing with the new look.
class ChangePrefabThemeElement : public ThemeElement {
public:
    ChangePrefabThemeElement(ThemeElementConfig config, bool withOutHide = false);
    void UpdateTheme(ThemeType newTheme) override;

protected:
    PrefabPool* m_pool;
    bool m_withOutHide;
};

class ChomperThemeElement : public ChangePrefabThemeElement {
public:
    explicit ChomperThemeElement(ThemeElementConfig config) : ChangePrefabThemeElement(std::move(config)) {}
};

class TreeThemeElement : public ChangePrefabThemeElement {
public:
    explicit TreeThemeElement(ThemeElementConfig config) : ChangePrefabThemeElement(std::move(config), true) {}
};

/// The water's material on every pooled object.
class WaterThemeElement : public ThemeElement {
public:
    explicit WaterThemeElement(ThemeElementConfig config);
    void UpdateTheme(ThemeType newTheme) override;

private:
    PrefabPool* m_pool;
};

/// The weather's template, and the scene's light: flickering only at night, and the island's brightness.
class WeatherThemeElement : public ChangePrefabThemeElement {
public:
    explicit WeatherThemeElement(ThemeElementConfig config);
    void UpdateTheme(ThemeType newTheme) override;

private:
    Engine::Light* m_light = nullptr;
    Engine::Animator* m_lightAnimator = nullptr;
};

/// Start colours of particle systems on every pooled object. A part names its child by a path whose steps
/// are names or "#index" ("" is the object itself), and where its colours start in the colour list.
class ParticleColorThemeElement : public ThemeElement {
public:
    struct Part {
        const char* path;
        int colorOffset;
    };
    ParticleColorThemeElement(ThemeElementConfig config, std::vector<Part> parts);
    void UpdateTheme(ThemeType newTheme) override;

protected:
    void Recolour(ThemeType newTheme);
    PrefabPool* m_pool;
    std::vector<Part> m_parts;
};

class RockDeadEffectThemeElement : public ParticleColorThemeElement {
public:
    explicit RockDeadEffectThemeElement(ThemeElementConfig config)
        : ParticleColorThemeElement(std::move(config), {{"rockDeadEffect", 0}}) {}
};

class MammothThemeElement : public ParticleColorThemeElement {
public:
    explicit MammothThemeElement(ThemeElementConfig config)
        : ParticleColorThemeElement(std::move(config), {{"dimianchongzi/rockDeadEffect", 0}}) {}
};

class TombThemeElement : public ParticleColorThemeElement {
public:
    explicit TombThemeElement(ThemeElementConfig config)
        : ParticleColorThemeElement(std::move(config), {{"rockDeadEffect", 0}}) {}
};

class BigBuffEffectThemeElement : public ParticleColorThemeElement {
public:
    explicit BigBuffEffectThemeElement(ThemeElementConfig config)
        : ParticleColorThemeElement(std::move(config), {{"#0", 0}, {"#0/#1", 0}}) {}
};

class CharacterDropWaterThemeElement : public ParticleColorThemeElement {
public:
    explicit CharacterDropWaterThemeElement(ThemeElementConfig config)
        : ParticleColorThemeElement(std::move(config), {{"", 0}, {"#0", 9}, {"#1", 18}}) {}
};

class SplashEffectThemeElement : public ParticleColorThemeElement {
public:
    explicit SplashEffectThemeElement(ThemeElementConfig config)
        : ParticleColorThemeElement(std::move(config), {{"#0", 0}, {"#2", 9}}) {}
};

/// The bull's template swap, then its trail's colour.
class BullThemeElement : public ParticleColorThemeElement {
public:
    explicit BullThemeElement(ThemeElementConfig config)
        : ParticleColorThemeElement(std::move(config), {{"trailing", 0}}) {}
    void UpdateTheme(ThemeType newTheme) override;
};

/// Every rock pool swaps in place to the island's rock of its name.
class RockThemeElement : public ThemeElement {
public:
    explicit RockThemeElement(ThemeElementConfig config);
    void UpdateTheme(ThemeType newTheme) override;

private:
    std::vector<PrefabPool*> m_pools;
};

}  // namespace CustomGame
