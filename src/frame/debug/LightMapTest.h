#pragma once
/// A development component for trying baked light out: two on-screen buttons put its pictures into the
/// scene's lightmap list ("show") or empty the list ("hide"). No scene of the game carries it.
#include <vector>

#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace CustomGame {

class LightMapTest : public Engine::Component {
public:
    /// The light pictures, read from the scene as a list of texture resource paths.
    std::vector<Engine::TexturePtr> greenLightMap;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LoadFields(const Engine::Fields& fields) override;

    /// The GUI pass: the "show" and "hide" buttons.
    void OnGUI();
    /// The scene's lightmaps become this component's records.
    void Show();
    /// The scene has no lightmaps.
    void Hide();

    const std::vector<Engine::LightmapData>& lightMapArray() const { return m_lightMapArray; }

private:
    std::vector<Engine::LightmapData> m_lightMapArray;
};

}  // namespace CustomGame
