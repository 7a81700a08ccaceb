#pragma once
/// A view into the world. Looks along its transform's +z with +y up (left-handed). Screen positions are
/// pixels from the bottom left of the game's picture (Input::ScreenSize); the camera's rect is the part of the
/// picture it covers, in fractions. Its maths needs no renderer, so rays and visibility work undrawn.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Frustum.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class ProjectionType { Perspective, Orthographic };
/// What the camera does before drawing: paint the gradient sky, fill a colour, clear only depth, or nothing.
enum class ClearFlags { Skybox, SolidColor, DepthOnly, Nothing };

/// A rectangle; in fractions of the picture for a camera's rect, in pixels elsewhere. From the bottom left.
struct Rect {
    float x = 0, y = 0, width = 1, height = 1;
    friend bool operator==(const Rect&, const Rect&) = default;
};

class Camera : public Component {
public:
    ProjectionType projection = ProjectionType::Perspective;
    float fieldOfView = 60;       ///< Vertical, degrees.
    float orthographicSize = 50;  ///< Half the view's height, world units.
    float nearClipPlane = 1;      ///< World units (10 are a metre).
    float farClipPlane = 2000;
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    /// Cameras draw lowest depth first; a later one draws over.
    float depth = 0;
    /// Bit n set: objects on layer n are seen.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    /// Part of the picture, in fractions from the bottom left.
    Rect rect{};

    void OnEnable() override;
    void OnDisable() override;
    void LoadFields(const Fields& fields) override;

    /// The rect in pixels of a picture of the given size (Input::ScreenSize by default).
    Rect PixelRect(Vector2 screenSize) const;
    Rect PixelRect() const;
    /// Width over height of the pixel rect.
    float Aspect() const;

    /// World to view space (+z ahead).
    Matrix4 ViewMatrix() const;
    /// View to GL clip space for an aspect (width over height).
    Matrix4 ProjectionMatrix(float aspect) const;
    Matrix4 ViewProjection(float aspect) const { return ProjectionMatrix(aspect) * ViewMatrix(); }
    Frustum ViewFrustum() const { return Frustum(ViewProjection(Aspect())); }

    /// The ray from the camera through a screen point in pixels.
    Ray ScreenPointToRay(Vector2 pixels) const;
    /// Pixels from the bottom left in x and y; z is the distance ahead of the camera in world units (negative
    /// behind it).
    Vector3 WorldToScreenPoint(Vector3 world) const;

    /// Whether this camera sees a box on a layer (mask and frustum).
    bool Sees(const Bounds& box, int layer) const;
};

}  // namespace Engine
