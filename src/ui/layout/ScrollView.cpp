/*
 * Moves lists so that one entry stands in the centre. ScrollView passes requests to the toolkit's
 * centring component and remembers the last index asked for. CenterOnChild does the movement
 * itself: a drag shifts the container directly, while Goto and the end of a drag merely set a
 * target that Update eases towards. Its positions are the container's x negated, so cell i lies at
 * i times the cell width. Start must run first, as it measures the cells and sets the highest
 * index.
 */
#include "ui/layout/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetCenterOnChild.h"
#include "engine/widgets/WidgetGrid.h"
#include "frame/util/Util.h"

namespace CustomGame {

ScrollView::ScrollView(Engine::GameObject& scroll) : m_scrollView(&scroll) {
    if (scroll.childCount() == 0) return;
    Engine::GameObject* content = scroll.child(0);
    m_centerOnChild = content->GetComponent<Engine::WidgetCenterOnChild>();
    // The entries are taken once, in child order and whether active or not; children added later
    // are not known here.
    for (const auto& entry : content->children()) m_targetTransformArray.emplace_back(entry.get());
}

void ScrollView::Reset() {
    m_curIndex = 0;
    Engine::WidgetCenterOnChild* center = m_centerOnChild.Get();
    if (!center) return;
    center->Recenter();
    if (!m_targetTransformArray.empty()) center->CenterOn(m_targetTransformArray[0].Get());
}

void ScrollView::Goto(int index) {
    if (index == m_curIndex) return;
    // The index is stored before the range check, so one out of range moves nothing but still
    // counts as the last request.
    m_curIndex = index;
    Engine::WidgetCenterOnChild* center = m_centerOnChild.Get();
    if (center && index >= 0 && std::size_t(index) < m_targetTransformArray.size())
        center->CenterOn(m_targetTransformArray[std::size_t(index)].Get());
}

int ScrollView::GetCurTargetOrder() const {
    const Engine::WidgetCenterOnChild* center = m_centerOnChild.Get();
    // Asks the component rather than m_curIndex, so an entry reached by dragging is found too.
    Engine::GameObject* centred = center ? center->centeredObject() : nullptr;
    if (!centred) return 0;
    for (std::size_t i = 0; i < m_targetTransformArray.size(); ++i)
        if (m_targetTransformArray[i].Get() == centred) return static_cast<int>(i);
    return 0;
}

void CenterOnChild::LoadFields(const Engine::Fields& fields) {
    fields.Read("CenterSpeed", CenterSpeed);
    ContainerRect = fields.ComponentOf<Engine::RectTransform>("ContainerRect");
    LayoutGroup = fields.ComponentOf<Engine::WidgetGrid>("LayoutGroup");
    // Kept in the files for the editor; nothing reads them.
    fields.Consume("ScrollView");
    fields.Consume("CenterRect");
}

void CenterOnChild::Start() {
    Engine::WidgetGrid* grid = LayoutGroup.Get();
    if (!grid) return;
    m_containerCellWidth = grid->cellSize.x;
    const int half = Util::GetScaleWidth() / 2;
    // A width of 720 and cells of 300 give 360 - 150 = 210, the room beside a cell centred in that
    // width.
    const float padding = std::trunc(float(half) - m_containerCellWidth * 0.5f);
    grid->padding.x = padding;
    grid->padding.y = padding;
    int entries = 0;
    for (const auto& child : grid->gameObject().children())
        if (child->activeSelf()) ++entries;
    // Counts active children at this moment only. The floor of 0 matters for an empty list, since
    // std::clamp needs its lower bound not to exceed the upper.
    m_maxIndex = std::max(0, entries - 1);
    m_targetPos = m_curPos = 0;
    m_curIndex = m_targetIndex = 0;
    m_draging = false;
}

int CenterOnChild::Clamp(int index) const {
    return std::clamp(index, 0, m_maxIndex);
}

float CenterOnChild::ContainerX() const {
    const Engine::RectTransform* rect = ContainerRect.Get();
    return rect ? rect->anchoredPosition.x : 0;
}

void CenterOnChild::SetContainerX(float x) {
    if (Engine::RectTransform* rect = ContainerRect.Get()) rect->anchoredPosition.x = x;
}

void CenterOnChild::RaiseFinish(int index) {
    // Empty entries are skipped, because calling an empty std::function throws.
    for (std::size_t i = 0; i < Finish.size(); ++i)
        if (Finish[i]) Finish[i](index);
}

void CenterOnChild::Update() {
    if (m_draging) return;
    // Reads the position back from the container, so easing after a drag begins where the finger
    // left it.
    m_curPos = -ContainerX();
    OffsetStep();
}

void CenterOnChild::OffsetStep() {
    // Exact comparison works because the last step assigns the target itself. It also keeps Finish
    // from being raised on every frame at rest.
    if (m_curPos == m_targetPos) return;
    // A gap of 100 shrinks to 70, then 49; below 0.1 the position snaps to the target, which
    // easing alone would only approach.
    m_curPos += (m_targetPos - m_curPos) * 0.3f;
    bool finished = false;
    if (std::abs(m_targetPos - m_curPos) < 0.1f) {
        m_curPos = m_targetPos;
        finished = true;
    }
    SetContainerX(-m_curPos);
    if (finished) {
        // The container and m_curIndex are both up to date before the handlers run, so
        // GetCenterNumber agrees with the index they receive.
        m_curIndex = m_targetIndex;
        RaiseFinish(m_targetIndex);
    }
}

void CenterOnChild::OnBeginDrag(const Engine::PointerEvent&) {
    m_draging = true;
}

void CenterOnChild::OnDrag(const Engine::PointerEvent& e) {
    m_draging = true;
    SetContainerX(ContainerX() + e.delta.x);
}

void CenterOnChild::OnEndDrag(const Engine::PointerEvent&) {
    const float p = -ContainerX();
    int index = 0;
    if (m_containerCellWidth > 0) {
        // Rounds to the nearest cell, halves upwards: with cells of 300, a position of 740 leaves
        // 140 past cell 2 and stays at 2, while 760 leaves 160 and goes to 3. Positions before the
        // first cell or past the last are caught by the clamp.
        const int k = static_cast<int>(p / m_containerCellWidth);
        index = k + (p - float(k) * m_containerCellWidth >= m_containerCellWidth * 0.5f ? 1 : 0);
    }
    index = Clamp(index);
    m_targetIndex = index;
    m_targetPos = m_containerCellWidth * float(index);
    m_draging = false;
}

void CenterOnChild::Goto(int index) {
    // Sets the target alone. During a drag nothing eases, and the end of that drag replaces this
    // target.
    m_targetIndex = Clamp(index);
    m_targetPos = m_containerCellWidth * float(m_targetIndex);
}

void CenterOnChild::QuickGoto(int index) {
    m_curIndex = m_targetIndex = Clamp(index);
    // Current and target positions are made equal, so the next Update has nothing to ease. Finish
    // is raised at once, even if the list was already there.
    m_curPos = m_targetPos = m_containerCellWidth * float(m_targetIndex);
    SetContainerX(-m_curPos);
    RaiseFinish(m_curIndex);
}

void CenterOnChildElement::LoadFields(const Engine::Fields& fields) {
    CenterControl = fields.ComponentOf<CenterOnChild>("CenterControl");
    fields.Read("ElementIndex", ElementIndex);
}

void CenterOnChildElement::OnPointerUp(const Engine::PointerEvent&) {
    // Goto clamps the index, so an ElementIndex beyond the last active cell leads to that last
    // cell.
    if (CenterOnChild* control = CenterControl.Get()) control->Goto(ElementIndex);
}

}  // namespace CustomGame
