#pragma once
/// Helpers shared by every subsystem: resource paths of character and rock templates, random choices, a few
/// pieces of geometry and easing, the fast square root and screen-to-layout conversion. No state.
#include <cstdint>
#include <string>
#include <vector>

#include "data/ThemeType.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Engine {
class Transform;
class GameObject;
}  // namespace Engine

namespace CustomGame {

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

    /// The hub's theme colour; the same for every island.
    static Engine::Color GetUiThemeColor(ThemeType type);
};

}  // namespace CustomGame
