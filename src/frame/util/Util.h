#pragma once
/// Helpers shared by every subsystem: resource paths of character and rock templates, guarded animator
/// parameter setters, tag tests, random choices, a few pieces of geometry and easing, the fast square root,
/// screen-to-layout conversion and texture loading. No state.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Engine {
struct Rect;
class Animator;
class Collider;
class GameObject;
class Texture;
class Transform;
}  // namespace Engine

namespace CustomGame {

// data/TagType.h, data/ThemeType.h
enum class TagType : int;
enum class ThemeType : int;

/// A float overlaying the low 32 bits of a 64-bit integer: scratch for QuickSqrt.
union FloatUnionLong {
    float FloatValue;
    std::int64_t LongValue = 0;
};

class Util {
public:
    // Paths and names.
    static std::string GetCharacterPrefabPath(int id);     ///< "Prefab/Character/dino_007"
    static std::string GetEduCharacterPrefabPath(int id);  ///< "Prefab/EduCharacter/dino_007"
    static std::string GetCharacterHeadName(int id);       ///< "007"
    static std::string GetRockPath(const std::string& name, ThemeType type);

    // Animator parameters, by hashed id (GlobalIntConst) or by name. While the animator is not initialised
    // (its object is off) nothing is set and the answer is false.
    static bool AnimatorSetInteger(Engine::Animator& animator, int hashCode, int newState);
    static bool AnimatorSetInteger(Engine::Animator& animator, std::string_view name, int newState);
    static bool AnimatorSetFloat(Engine::Animator& animator, int hashCode, float newState);
    static bool AnimatorSetFloat(Engine::Animator& animator, std::string_view name, float newState);
    static bool AnimatorSetBool(Engine::Animator& animator, int hashCode, bool newState);
    static bool AnimatorSetBool(Engine::Animator& animator, std::string_view name, bool newState);

    /// Whether the object's tag is the TagType's name.
    static bool TagCompare(const Engine::Transform& transform, TagType type);
    static bool TagCompare(const Engine::Collider& collider, TagType type);

    // Random choices, from the game's one source.
    /// One element, each index equally likely. The list must not be empty (an empty one logs and gives T{}).
    template <typename T>
    static T SelectRandomElementToNewList(const std::vector<T>& oldList) {
        if (oldList.empty()) {
            Engine::Log::Error("CustomGame SelectRandomElementToNewList: empty list");
            return T{};
        }
        return oldList[std::size_t(Engine::Random::Exclusive(0, int(oldList.size())))];
    }
    /// number values from min (included) to max (excluded), distinct while the range allows; a range with
    /// fewer values logs an error and repeats values, so the caller still gets number of them.
    static std::vector<int> GenerateRandomIntArray(int min, int max, int number);

    // Geometry and easing.
    static Engine::Quaternion ColliderRotation(Engine::Vector3 colliderPosition, Engine::Vector3 centerPosition);
    /// Smooth step from start to mid until midInRate, then linear from mid to end. At midInRate 1 and rate 1: end.
    static float ParaboleLerp(float start, float end, float mid, float midInRate, float resultRate);
    static float SmoothStep(float from, float to, float t);
    static float QuickSqrt(FloatUnionLong& middle, float number);
    /// A screen position in the layout's centred reference frame (1080x1920, or 1536x2048 on wide screens).
    static Engine::Vector3 RealScreenPosition(Engine::Vector3 objPosition);
    /// The width of a layout 1920 units high on this screen.
    static int GetScaleWidth();

    // Hiding picked objects.
    static void TempHideObj(Engine::GameObject& object);
    static void TempHideObj(Engine::Transform& transform);
    static void TempHideRock(Engine::Transform& transform);

    // Textures. A missing picture is none, without a log line: the texture cache reads numbered pictures
    // until the first missing one.
    /// The picture path + "/" + index.
    static std::shared_ptr<Engine::Texture> CacheTexture(const std::string& path, int index);
    /// RGBA8 pixels, rows top-down; empty when the picture is missing.
    static std::vector<std::uint8_t> CacheTextureColor(const std::string& path, int index);
    static std::vector<std::uint8_t> CacheTextureColor(const Engine::Texture& texture);
    static std::shared_ptr<Engine::Texture> GetTexture(const std::string& path);
    /// Every picture in the folder at path, by file name.
    static std::vector<std::shared_ptr<Engine::Texture>> CacheAllTexture(const std::string& path);
    /// The pixels of every picture in the folder, in the order CacheAllTexture loads them.
    static std::vector<std::vector<std::uint8_t>> CacheAllTextureColor(const std::string& path);

    /// The screen's pixels in the rectangle (pixels from the bottom left) as PNG bytes; empty when nothing
    /// draws (no renderer).
    static std::vector<std::uint8_t> CaptureScreenshot(const Engine::Rect& rect);
    /// The whole screen as PNG bytes.
    static std::vector<std::uint8_t> CaptureScreenshotAll();

    /// The text resource at path read as JSON; null when missing or malformed (logged).
    static std::shared_ptr<const nlohmann::json> GetJsonData(std::string_view path);
    /// The enciphered JSON file at path (the dormant store's format); nullopt when it cannot be read.
    static std::optional<nlohmann::json> GetLocalJsonData(const std::string& path);

    /// The hub's theme colour; the same for every island.
    static Engine::Color GetUiThemeColor(ThemeType type);
    /// Does nothing: no advert is shown from here.
    static void ShowAd() {}
};

}  // namespace CustomGame
