/*
 * Keeps a 500x500 share picture made once on awakening, passes new dinosaurs on to the poster when
 * there is one, and captures the middle of the screen.
 */
#include "services/platform/ShareManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "frame/util/Util.h"

namespace CustomGame {
namespace {

constexpr int kSideTexture = 500;

}  // namespace

void ShareManager::OnSingletonAwake() {
    m_texture2D = std::make_shared<Engine::Texture>(kSideTexture, kSideTexture, Engine::Color{0, 0, 0, 1});
}

void ShareManager::UpdateCharacterTexture(int typeId) {
    if (m_posterTexture) m_posterTexture->ReplaceTexture(typeId);
}

// One reference pixel is a 1920th of the height, so the width only shifts x. On 1080 x 1920, a is
// 1 and the result is x 40, y 310, 1000 x 1500, whose middle is at 1060 against the screen's 960.
Engine::Rect ShareManager::CharacterCaptureRect(float width, float height) {
    const float a = height / 1920.0f;
    // The origin uses 1300a rather than the height's 1500a: the picture sits 100a above the centre.
    return {(width - 1000 * a) / 2, (height - 1300 * a) / 2, 1000 * a, 1500 * a};
}

std::vector<std::uint8_t> ShareManager::CaptureCharacterCamera() const {
    const Engine::Vector2 screen = Engine::Input::ScreenSize();
    Engine::Rect rect = CharacterCaptureRect(screen.x, screen.y);
    // The size is cut to whole pixels, the origin is not: a height of 1000 gives 520 x 781.
    rect.width = static_cast<float>(static_cast<int>(rect.width));
    rect.height = static_cast<float>(static_cast<int>(rect.height));
    return Util::CaptureScreenshot(rect);
}

bool ShareManager::ReplaceTextureRightConner(const Engine::Texture& colors, int xOffset, int yOffset, int width,
                                             int height) {
    if (colors.width() != width || colors.height() != height) {
        Engine::Log::Error("A {}x{} picture given as {}x{}", colors.width(), colors.height(), width, height);
        return false;
    }
    // A 100 x 50 block with offsets 10 and 20 goes to x 390 and row 430, which leaves 20 rows
    // below it.
    const int x = kSideTexture - xOffset - width;
    const int top = kSideTexture - yOffset - height;  // rows top-down
    if (!m_texture2D->SetPixels(x, top, width, height, colors.data())) {
        Engine::Log::Error("The corner block lies outside the 500x500 share picture");
        return false;
    }
    m_texture2D->Apply();
    return true;
}

}  // namespace CustomGame
