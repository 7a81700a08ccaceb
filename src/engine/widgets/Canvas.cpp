/*
 * Walks the object tree once per layout pass, parents before children, and hands each
 * RectTransform its rectangle, matrix, alpha, clip and draw order. LayoutPass sets the scale and
 * treats the root, then Visit recurses with the values inherited from the parent. Active widgets
 * are collected on the way, so the draw list comes out in hierarchy order, with children after
 * their parent.
 */
#include "engine/widgets/Canvas.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetClip.h"
#include "engine/widgets/WidgetGrid.h"
#include "engine/widgets/WidgetSystem.h"

namespace Engine {

namespace {
// Shared by all canvases, so two canvases do not use the same pass number at once.
unsigned g_pass = 0;

Matrix4 LocalMatrix(const Transform& t) {
    Matrix4 m = glm::translate(Matrix4(1.0f), t.localPosition());
    m *= glm::mat4_cast(t.localRotation());
    return glm::scale(m, t.localScale());
}

// The upright box around the four transformed corners. A rotated rectangle grows: a 100x100 square
// turned by 45 degrees gives a box about 141 wide.
WidgetRect Bounds(const Matrix4& m, const WidgetRect& r) {
    WidgetRect out{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vector2 c : {r.min, r.max, Vector2{r.min.x, r.max.y}, Vector2{r.max.x, r.min.y}}) {
        const Vector4 p = m * Vector4(c, 0, 1);
        out.min = glm::min(out.min, Vector2(p));
        out.max = glm::max(out.max, Vector2(p));
    }
    return out;
}
}  // namespace

void Canvas::OnEnable() {
    if (auto* s = WidgetSystem::Current()) s->AddCanvas(*this);
}
void Canvas::OnDisable() {
    if (auto* s = WidgetSystem::Current()) s->RemoveCanvas(*this);
}

void Canvas::LoadFields(const Fields& f) {
    f.Read("sortingOrder", sortingOrder);
}

void Canvas::LayoutPass(Vector2 screenSize) {
    // At least one pixel each way, so the scale below is never zero and can be divided by.
    m_screen = glm::max(screenSize, Vector2{1, 1});
    // The smaller ratio keeps the whole reference frame visible: 1440x1920 gives min(1.33, 1) = 1
    // and a canvas 1440 units wide.
    m_scale = std::min(m_screen.x / kReferenceSize.x, m_screen.y / kReferenceSize.y);
    m_size = m_screen / m_scale;
    m_drawList.clear();
    m_order = 0;
    m_pass = ++g_pass;
    const WidgetRect rootRect{-m_size * 0.5f, m_size * 0.5f};
    GameObject& root = gameObject();
    if (auto* rt = root.GetComponent<RectTransform>()) {
        rt->m_parentRect = rootRect;
        rt->m_rect = rootRect;
        rt->m_canvasMatrix = Matrix4(1.0f);
        rt->m_canvas = this;
        rt->m_drawOrder = m_order++;
        rt->m_worldAlpha = rt->alpha;
        rt->m_hasClip = false;
        rt->m_layoutPass = m_pass;
    }
    const float alpha = root.GetComponent<RectTransform>() ? root.GetComponent<RectTransform>()->alpha : 1.0f;
    if (root.GetComponent<RectTransform>())
        for (const auto& c : root.components())
            if (auto* w = dynamic_cast<Widget*>(c.get()); w && w->IsActiveAndEnabled()) m_drawList.push_back(w);
    // Before the children are visited, so that positions the grid sets count in this same pass.
    if (auto* grid = root.GetComponent<WidgetGrid>(); grid && grid->IsActiveAndEnabled()) grid->Reposition();
    for (const auto& child : root.children())
        if (child->activeSelf()) Visit(*child, rootRect, Matrix4(1.0f), alpha, false, {});
}

// An object without a RectTransform still passes on its transform and the inherited alpha and
// clip, but its children get an empty parent rectangle and its own widgets are not drawn.
void Canvas::Visit(GameObject& object, const WidgetRect& parentRect, const Matrix4& parentMatrix, float parentAlpha,
                   bool hasClip, const WidgetRect& clip) {
    RectTransform* rt = object.GetComponent<RectTransform>();
    WidgetRect rect{};
    if (rt) {
        // Runs before LocalMatrix reads the transform, so that any change it makes there is used
        // at once.
        rt->Layout(parentRect);
        rect = rt->m_rect;
    }
    const Matrix4 matrix = parentMatrix * LocalMatrix(object.transform());
    const float alpha = parentAlpha * (rt ? rt->alpha : 1.0f);
    if (rt) {
        rt->m_canvasMatrix = matrix;
        rt->m_canvas = this;
        rt->m_drawOrder = m_order++;
        rt->m_worldAlpha = alpha;
        rt->m_hasClip = hasClip;
        // The inherited clip, not the object's own: a WidgetClip limits its children only.
        rt->m_clipRect = clip;
        rt->m_layoutPass = m_pass;
    }
    if (rt)
        for (const auto& c : object.components())
            if (auto* w = dynamic_cast<Widget*>(c.get()); w && w->IsActiveAndEnabled()) m_drawList.push_back(w);
    WidgetRect childClip = clip;
    bool childHasClip = hasClip;
    if (auto* mask = object.GetComponent<WidgetClip>(); mask && mask->enabled() && rt) {
        WidgetRect own = Bounds(matrix, rect);
        if (hasClip) {
            own.min = glm::max(own.min, clip.min);
            // Keeps max from falling below min when the two do not overlap: 150..200 inside a clip
            // of 0..100 becomes 150..150, which is empty rather than inverted.
            own.max = glm::max(own.min, glm::min(own.max, clip.max));
        }
        childClip = own;
        childHasClip = true;
    }
    if (auto* grid = object.GetComponent<WidgetGrid>(); grid && grid->IsActiveAndEnabled()) grid->Reposition();
    for (const auto& child : object.children())
        if (child->activeSelf()) Visit(*child, rect, matrix, alpha, childHasClip, childClip);
}

}  // namespace Engine
