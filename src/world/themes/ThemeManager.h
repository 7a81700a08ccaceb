#pragma once
/// The island look of a run, the first manager: one theme element per configured pool entry. A run start
/// applies the current island to all of them at once (after the tutorial); a mid-run change applies one
/// element per frame, because each template swap builds a new model for every object of a pool.
#include <memory>
#include <vector>

#include "frame/managers/BaseManager.h"
#include "world/themes/ThemeConfig.h"
#include "world/themes/ThemeElement.h"

namespace CustomGame {

class ThemeManager : public BaseManager {
public:
    ThemeManager() : ThemeManager(ThemeConfig::FromGlobalConfig()) {}
    explicit ThemeManager(ThemeConfig config) : m_config(std::move(config)) {}

    void Awake() override { m_hasInit = false; }
    void Init() override;
    void Update() override {}
    void Reset() override { m_hasInit = false; }

    /// Rebuilds the elements; once the tutorial is over, applies the current island to all of them.
    void FirstUpdateTheme();
    void StartChangeTheme() { m_hasChangeThemeNum = 0; }
    /// Applies the current island to the next element; false once every element is done.
    bool UpdateTheme();

    const std::vector<std::unique_ptr<ThemeElement>>& Elements() const { return m_elementList; }

private:
    ThemeConfig m_config;
    std::vector<std::unique_ptr<ThemeElement>> m_elementList;
    int m_hasChangeThemeNum = 0;
};

}  // namespace CustomGame
