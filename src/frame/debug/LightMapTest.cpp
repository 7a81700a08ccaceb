/*
 * Loads textures by path, wraps them as lightmap records in Awake, and swaps those records in and
 * out of the active render settings from two buttons drawn while the component is enabled.
 */
#include "frame/debug/LightMapTest.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/widgets/ImmediateGui.h"

namespace CustomGame {

using namespace Engine;

namespace {
/// The buttons' size and their margin from the picture's top left, pixels.
constexpr float kButtonWidth = 200, kButtonHeight = 80, kMargin = 10;
}  // namespace

// The records are built only here, so later changes to greenLightMap do not reach Show.
void LightMapTest::Awake() {
    m_lightMapArray.clear();
    m_lightMapArray.reserve(greenLightMap.size());
    for (const TexturePtr& t : greenLightMap) m_lightMapArray.push_back({t});
}

void LightMapTest::OnEnable() {
    // The callback captures this, so OnDisable has to remove it.
    ImmediateGui::Add(*this, [this] { OnGUI(); });
}

void LightMapTest::OnDisable() {
    ImmediateGui::Remove(*this);
}

void LightMapTest::OnGUI() {
    // y grows upwards: on a picture 1080 high, "show" spans 990 to 1070 and "hide" 900 to 980.
    const float top = Input::ScreenSize().y - kMargin;
    if (ImmediateGui::Button({kMargin, top - kButtonHeight, kButtonWidth, kButtonHeight}, "show")) Show();
    if (ImmediateGui::Button({kMargin, top - 2 * kButtonHeight - kMargin, kButtonWidth, kButtonHeight}, "hide")) Hide();
}

void LightMapTest::Show() {
    RenderSettings::ActiveMutable().lightmaps = m_lightMapArray;
}

void LightMapTest::Hide() {
    // Only the scene's list is emptied; m_lightMapArray keeps its records for the next Show.
    RenderSettings::ActiveMutable().lightmaps.clear();
}

void LightMapTest::LoadFields(const Fields& f) {
    std::vector<std::string> paths;
    // An absent field leaves the list as it was. A path that fails to load is reported and
    // skipped, so later textures move up one index.
    if (!f.Read("greenLightMap", paths)) return;
    greenLightMap.clear();
    for (const std::string& path : paths) {
        if (TexturePtr t = Assets::LoadTexture(path))
            greenLightMap.push_back(std::move(t));
        else
            f.Error("greenLightMap", "no texture \"" + path + "\"");
    }
}

}  // namespace CustomGame
