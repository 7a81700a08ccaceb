#pragma once
/// The run's share pictures: the share poster that shows a newly caught dinosaur, and the part of the screen
/// that a caught-dinosaur share sends.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "frame/observers/Singletons.h"
#include "services/textures/UiPosterTexture.h"

namespace CustomGame {

class ShareManager : public PersistentSingleton<ShareManager> {
public:
    /// A dinosaur the player had not found yet joined the queue: the poster shows it.
    void UpdateCharacterTexture(int typeId);
    void UpdateTexture(std::shared_ptr<UiPosterTexture> t) { m_posterTexture = std::move(t); }
    /// The PNG of the screen's centre: 1000 x 1500 reference pixels, 100 above the middle.
    std::vector<std::uint8_t> CaptureCharacterCamera() const;
    /// The rectangle of that capture on a screen of width x height pixels (from the bottom left).
    static Engine::Rect CharacterCaptureRect(float width, float height);

    std::vector<std::uint8_t> GetCurTexutre() const { return m_texture2D->EncodePng(); }
    /// Writes a block (rows top-down) at x = 500 - xOffset - width, yOffset from the bottom.
    bool ReplaceTextureRightConner(const Engine::Texture& colors, int xOffset, int yOffset, int width, int height);

    /// Set by the share pause screen.
    std::shared_ptr<UiPosterTexture> m_posterTexture;

private:
    void OnSingletonAwake() override;

    std::shared_ptr<Engine::Texture> m_texture2D;
    Engine::Rect m_screenShotRect{0, 0, 500, 500};
};

}  // namespace CustomGame
