/*
 * Turns a camera's fields and its object's transform into matrices, and from these into rays,
 * screen positions and a visibility test. Results are computed anew on each call, so changed
 * fields take effect at once. Conversions between pixels and the world both go through PixelRect
 * and Aspect, so they agree on the camera's part of the picture.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Fields.h"
#include "engine/platform/Input.h"
#include "engine/render/RenderWorld.h"

namespace Engine {
namespace {
// The order must match ProjectionType, and the next list ClearFlags, because LoadFields casts the
// index to the enum.
const std::vector<std::string_view> kProjectionNames = {"Perspective", "Orthographic"};
const std::vector<std::string_view> kClearNames = {"Skybox", "SolidColor", "DepthOnly", "Nothing"};
}  // namespace

void Camera::OnEnable() {
    if (auto* w = RenderWorld::Current()) w->Add(*this);
}

void Camera::OnDisable() {
    if (auto* w = RenderWorld::Current()) w->Remove(*this);
}

void Camera::LoadFields(const Fields& f) {
    int e = int(projection);
    if (f.ReadEnum("projection", e, kProjectionNames)) projection = ProjectionType(e);
    e = int(clearFlags);
    if (f.ReadEnum("clearFlags", e, kClearNames)) clearFlags = ClearFlags(e);
    f.Read("fieldOfView", fieldOfView);
    f.Read("orthographicSize", orthographicSize);
    f.Read("nearClipPlane", nearClipPlane);
    f.Read("farClipPlane", farClipPlane);
    f.Read("backgroundColor", backgroundColor);
    f.Read("depth", depth);
    std::vector<int> layers;
    if (f.Read("cullingMask", layers)) {
        // The list replaces the mask instead of adding to it: layers 0 and 3 give 1 + 8 = 9.
        cullingMask = 0;
        for (int l : layers)
            if (l >= 0 && l < 32)
                cullingMask |= 1u << l;
            else
                f.Error("cullingMask", "a layer is 0 to 31");
    }
    Vector4 r;
    if (f.Read("rect", r)) rect = {r.x, r.y, r.z, r.w};
}

Rect Camera::PixelRect(Vector2 screen) const {
    return {rect.x * screen.x, rect.y * screen.y, rect.width * screen.x, rect.height * screen.y};
}

Rect Camera::PixelRect() const {
    return PixelRect(Input::ScreenSize());
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    // A rect without height has no ratio; 1 avoids the division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    // Scale is ignored: a camera's view is its position and rotation only.
    const Matrix4 world = glm::translate(Matrix4(1), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(world);
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
    if (projection == ProjectionType::Orthographic) {
        const float h = orthographicSize, w = h * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(Vector2 pixels) const {
    const Rect r = PixelRect();
    // Maps the camera's rect to -1..1: in a rect 1920 wide that starts at 0, x = 1440 gives 0.5.
    // An empty rect gives the centre.
    const Vector2 ndc{r.width > 0 ? (pixels.x - r.x) / r.width * 2 - 1 : 0,
                      r.height > 0 ? (pixels.y - r.y) / r.height * 2 - 1 : 0};
    const Matrix4 inv = glm::inverse(ViewProjection(Aspect()));
    // Depth -1 is the near plane and 1 the far plane, matching the _NO projections. The ray
    // therefore starts on the near plane, not at the camera's position.
    Vector4 nearPoint = inv * Vector4(ndc, -1, 1), farPoint = inv * Vector4(ndc, 1, 1);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {Vector3(nearPoint), glm::normalize(Vector3(farPoint - nearPoint))};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Rect r = PixelRect();
    const Vector3 view = Vector3(ViewMatrix() * Vector4(world, 1));
    Vector4 clip = ProjectionMatrix(Aspect()) * Vector4(view, 1);
    // In perspective w is the distance ahead, so it nears zero beside the camera; the floor avoids
    // dividing by zero. Behind the camera w is negative and x and y come out mirrored, so check z
    // before using them.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const Vector2 ndc{clip.x / w, clip.y / w};
    return {r.x + (ndc.x + 1) * 0.5f * r.width, r.y + (ndc.y + 1) * 0.5f * r.height, view.z};
}

bool Camera::Sees(const Bounds& box, int layer) const {
    // The range test must come first: shifting a 32-bit value by a negative count or by 32 or more
    // is undefined.
    if (layer < 0 || layer > 31 || !(cullingMask & (1u << layer))) return false;
    return ViewFrustum().Intersects(box);
}

}  // namespace Engine
