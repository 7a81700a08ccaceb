/*
 * Stateless helpers, many of them thin layers over the engine. Texture loading is built up in
 * stages: GetTexture checks that a picture exists, CacheTexture adds a number to the path, and the
 * colour variants copy the pixels out. The folder variants list the directory instead of counting
 * upwards. The name overloads of the animator setters hash the name and pass on to the hash
 * overloads, where the initialisation test sits.
 */
#include "frame/util/Util.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "data/consts/GlobalStringConst.h"
#include "data/store/DataStoreProcessor.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Host.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace CustomGame {
namespace {
// Pads to three digits, so 7 gives "007" and 42 gives "042"; longer ids stay as they are.
std::string Padded(int id) {
    std::string digits = std::to_string(id);
    if (id < 10) return "00" + digits;
    if (id < 100) return "0" + digits;
    return digits;
}
}  // namespace

std::string Util::GetCharacterPrefabPath(int id) {
    return "Prefab/Character/dino_" + Padded(id);
}
std::string Util::GetEduCharacterPrefabPath(int id) {
    return "Prefab/EduCharacter/dino_" + Padded(id);
}
std::string Util::GetCharacterHeadName(int id) {
    return Padded(id);
}

std::string Util::GetRockPath(const std::string& name, ThemeType type) {
    const int index = static_cast<int>(type);
    // An island without a table entry is logged and yields the bare name, with no folder in front.
    if (index < 0 || index >= int(GlobalStringConst::RockPath.size())) {
        Engine::Log::Error("No rock folder for island {}", index);
        return name;
    }
    return std::string(GlobalStringConst::RockPath[std::size_t(index)]) + name;
}

std::vector<int> Util::GenerateRandomIntArray(int min, int max, int number) {
    std::vector<int> chosen;
    if (number <= 0) return chosen;
    const bool distinct = max - min >= number;
    if (!distinct) Engine::Log::Error("CustomGame GenerateRandomIntArray Error");
    chosen.reserve(std::size_t(number));
    while (int(chosen.size()) < number) {
        const int value = Engine::Random::Exclusive(min, max);
        // Duplicates are drawn again until enough distinct values are found. From 0 to 3, three
        // values are still possible (3 - 0 >= 3), but four are not; without the `distinct` test
        // the loop would then never end.
        if (distinct && std::find(chosen.begin(), chosen.end(), value) != chosen.end()) continue;
        chosen.push_back(value);
    }
    return chosen;
}

// Uses only x and z; height is ignored. The arctangent of a quotient cannot tell opposite
// directions apart: offsets (1, 1) and (-1, -1) in x and z both give -45 degrees. An x offset of 0
// is handled apart to avoid the division, and two equal positions give yaw 0.
Engine::Quaternion Util::ColliderRotation(Engine::Vector3 colliderPosition, Engine::Vector3 centerPosition) {
    const Engine::Vector3 d = centerPosition - colliderPosition;
    float yaw;
    if (d.x != 0)
        yaw = std::atan(-d.z / d.x) * 180.0f / 3.1415927f;
    else
        yaw = d.z > 0 ? -90.0f : (d.z < 0 ? 90.0f : 0.0f);
    return Engine::QuaternionFromEuler({0, yaw, 0});
}

// At t = 0.25 the weight is 0.1875 - 0.03125 = 0.15625, so going from 0 to 100 gives 15.625.
float Util::SmoothStep(float from, float to, float t) {
    t = Engine::Clamp01(t);
    const float s = 3 * t * t - 2 * t * t * t;
    return to * s + from * (1 - s);
}

// With start 0, mid 10, end 4 and midInRate 0.5, a rate of 0.75 is halfway through the second part
// and gives 7. A midInRate of 0 never reaches the first division, because the clamped rate cannot
// be below it.
float Util::ParaboleLerp(float start, float end, float mid, float midInRate, float resultRate) {
    resultRate = Engine::Clamp01(resultRate);
    midInRate = Engine::Clamp01(midInRate);
    if (resultRate < midInRate) return SmoothStep(start, mid, resultRate / midInRate);
    if (midInRate >= 1.0f) return end;  // the whole way was the first half; its end is reached
    const float t = Engine::Clamp01((resultRate - midInRate) / (1 - midInRate));
    return mid + (end - mid) * t;
}

// Estimates the reciprocal square root from the float's bits, refines it with two Newton steps and
// multiplies by number: for 4, about 0.5 * 4 = 2. Zero gives 0, since the estimate stays finite.
// The number must not be negative.
float Util::QuickSqrt(FloatUnionLong& middle, float number) {
    // Clears the upper half first; otherwise the shift below would move a leftover bit into the
    // float's sign position.
    middle.LongValue = 0;
    middle.FloatValue = number;
    middle.LongValue = 0x5F3759DF - (middle.LongValue >> 1);
    float y = middle.FloatValue;
    y = y * (1.5f - 0.5f * number * y * y);
    y = y * (1.5f - 0.5f * number * y * y);
    return y * number;
}

Engine::Vector3 Util::RealScreenPosition(Engine::Vector3 p) {
    const Engine::Vector2 screen = Engine::Input::ScreenSize();
    const int w = std::max(1, int(screen.x)), h = std::max(1, int(screen.y));
    // Integer division makes this true as soon as the width reaches the height.
    const bool wide = w / h >= 1;
    const float refW = wide ? 1536.0f : 1080.0f, refH = wide ? 2048.0f : 1920.0f;
    // On a 1080x1920 screen, (540, 1440) becomes (0, 480): the centre is the origin. The minimum
    // of 1 above keeps a zero-sized screen from dividing by zero.
    return {(p.x / float(w) - 0.5f) * refW, (p.y / float(h) - 0.5f) * refH, 0};
}

int Util::GetScaleWidth() {
    const Engine::Vector2 screen = Engine::Input::ScreenSize();
    // 1080 / 0.5625 is 1920, so a 1536x2048 screen gives 0.75 * 1920 = 1440.
    return int(screen.x / std::max(1.0f, screen.y) * 1080.0f / 0.5625f);
}

void Util::TempHideObj(Engine::GameObject& object) {
    TempHideObj(object.transform());
}
// Changes only the height relative to the parent and keeps x and z, whereas TempHideRock
// overwrites the whole position.
void Util::TempHideObj(Engine::Transform& t) {
    Engine::Vector3 p = t.localPosition();
    p.y = -100;
    t.SetLocalPosition(p);
}
void Util::TempHideRock(Engine::Transform& t) {
    t.SetPosition({0, -1000, 0});
}

bool Util::AnimatorSetInteger(Engine::Animator& animator, int hashCode, int newState) {
    if (!animator.isInitialized()) return false;
    animator.SetInteger(hashCode, newState);
    return true;
}
// Hashes the name on every call; frequent callers can keep the hash and use the other overload.
bool Util::AnimatorSetInteger(Engine::Animator& animator, std::string_view name, int newState) {
    return AnimatorSetInteger(animator, Engine::Animator::StringToHash(name), newState);
}
bool Util::AnimatorSetFloat(Engine::Animator& animator, int hashCode, float newState) {
    if (!animator.isInitialized()) return false;
    animator.SetFloat(hashCode, newState);
    return true;
}
bool Util::AnimatorSetFloat(Engine::Animator& animator, std::string_view name, float newState) {
    return AnimatorSetFloat(animator, Engine::Animator::StringToHash(name), newState);
}
bool Util::AnimatorSetBool(Engine::Animator& animator, int hashCode, bool newState) {
    if (!animator.isInitialized()) return false;
    animator.SetBool(hashCode, newState);
    return true;
}
bool Util::AnimatorSetBool(Engine::Animator& animator, std::string_view name, bool newState) {
    return AnimatorSetBool(animator, Engine::Animator::StringToHash(name), newState);
}

bool Util::TagCompare(const Engine::Transform& transform, TagType type) {
    return transform.gameObject().CompareTag(GlobalStringConst::GetString(type));
}

bool Util::TagCompare(const Engine::Collider& collider, TagType type) {
    return TagCompare(collider.transform(), type);
}

namespace {
bool PictureExists(const std::string& path) {
    return Engine::Resources::Exists(path, ".png") || Engine::Resources::Exists(path, ".svg");
}
}  // namespace

std::shared_ptr<Engine::Texture> Util::GetTexture(const std::string& path) {
    return PictureExists(path) ? Engine::Assets::LoadTexture(path) : nullptr;
}

std::shared_ptr<Engine::Texture> Util::CacheTexture(const std::string& path, int index) {
    return GetTexture(path + "/" + std::to_string(index));
}

std::vector<std::uint8_t> Util::CacheTextureColor(const Engine::Texture& texture) {
    const std::uint8_t* pixels = texture.data();
    // Four bytes per pixel, copied, so the result does not depend on the texture's lifetime.
    return {pixels, pixels + std::size_t(texture.width()) * std::size_t(texture.height()) * 4};
}

std::vector<std::uint8_t> Util::CacheTextureColor(const std::string& path, int index) {
    const auto texture = CacheTexture(path, index);
    return texture ? CacheTextureColor(*texture) : std::vector<std::uint8_t>{};
}

std::vector<std::shared_ptr<Engine::Texture>> Util::CacheAllTexture(const std::string& path) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : fs::directory_iterator(fs::path(Engine::Resources::Root()) / path, error)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".png" || extension == ".svg"))
            names.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified, and unique removes only neighbouring duplicates, so sorting
    // comes first. Names sort as text: "10" comes before "2".
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());  // a .png beside its .svg
    std::vector<std::shared_ptr<Engine::Texture>> textures;
    // A picture that fails to load is skipped, so later ones move up and an index need not match
    // its place among the names.
    for (const std::string& name : names)
        if (auto texture = Engine::Assets::LoadTexture(path + "/" + name)) textures.push_back(std::move(texture));
    return textures;
}

std::vector<std::vector<std::uint8_t>> Util::CacheAllTextureColor(const std::string& path) {
    std::vector<std::vector<std::uint8_t>> colors;
    for (const auto& texture : CacheAllTexture(path)) colors.push_back(CacheTextureColor(*texture));
    return colors;
}

std::vector<std::uint8_t> Util::CaptureScreenshot(const Engine::Rect& rect) {
    // The draw request must precede the capture; without a host, the renderer is captured as it
    // stands.
    if (Engine::Host* host = Engine::Host::Current()) host->DrawForCapture();
    const Engine::Renderer* renderer = Engine::Renderer::Current();
    if (!renderer) return {};
    const auto picture = renderer->Capture(rect);
    return picture ? picture->EncodePng() : std::vector<std::uint8_t>{};
}

std::vector<std::uint8_t> Util::CaptureScreenshotAll() {
    const Engine::Vector2 screen = Engine::Input::ScreenSize();
    return CaptureScreenshot(Engine::Rect{0, 0, screen.x, screen.y});
}

std::shared_ptr<const nlohmann::json> Util::GetJsonData(std::string_view path) {
    return Engine::Resources::LoadJson(path);
}

std::optional<nlohmann::json> Util::GetLocalJsonData(const std::string& path) {
    return DataStoreProcessor::Load(path, true);
}

Engine::Color Util::GetUiThemeColor(ThemeType) {
    // In bytes this is about 255, 232, 107, fully opaque.
    return {1.0f, 0.9098039f, 0.41960785f, 1.0f};
}

}  // namespace CustomGame
