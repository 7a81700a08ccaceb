/*
 * Reposition works in two passes: it counts the eligible children to settle the number of columns,
 * then gives each its cell and records the total size. Both passes must skip the same children
 * (inactive or without a RectTransform), or the cells and contentSize would disagree.
 */
#include "engine/widgets/WidgetGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/RectTransform.h"

namespace Engine {

void WidgetGrid::LoadFields(const Fields& f) {
    f.Read("cellSize", cellSize);
    f.Read("spacing", spacing);
    f.Read("padding", padding);
    int v = static_cast<int>(constraint);
    if (f.ReadEnum("constraint", v, {"Flexible", "FixedColumnCount", "FixedRowCount"}))
        constraint = static_cast<GridConstraint>(v);
    f.Read("constraintCount", constraintCount);
}

void WidgetGrid::Reposition() {
    GameObject& o = gameObject();
    int count = 0;
    for (const auto& c : o.children())
        if (c->activeSelf() && c->GetComponent<RectTransform>()) ++count;
    const int n = std::max(1, constraintCount);
    int columns = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = n;
    } else if (constraint == GridConstraint::FixedRowCount) {
        // Rounded up, and cells still fill row by row, so fewer rows than asked may result: 5
        // children with a count of 4 give 2 columns and 3 rows.
        columns = std::max(1, (count + n - 1) / n);
    } else if (auto* rt = o.GetComponent<RectTransform>()) {
        // One spacing is added because n columns have only n - 1 gaps: width 320, cells of 100 and
        // spacing 10 give 330 / 110 = 3 columns.
        const float width = rt->size().x - padding.x - padding.y + spacing.x;
        columns = std::max(1, static_cast<int>(std::floor(width / (cellSize.x + spacing.x))));
    }
    m_columns = columns;
    int i = 0;
    for (const auto& c : o.children()) {
        if (!c->activeSelf()) continue;
        auto* rt = c->GetComponent<RectTransform>();
        if (!rt) continue;
        const int col = i % columns, row = i / columns;
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->sizeDelta = cellSize;
        // The pivot term moves from the cell's corner to the child's pivot; y is negative because
        // rows go down from the top anchor. With 100-unit cells, no gaps or padding, 3 columns and
        // a centred pivot, child 4 lands at (150, -150).
        rt->anchoredPosition = {padding.x + col * (cellSize.x + spacing.x) + rt->pivot.x * cellSize.x,
                                -(padding.z + row * (cellSize.y + spacing.y) + (1 - rt->pivot.y) * cellSize.y)};
        ++i;
    }
    // With no children both counts are 0 and the content size is the padding alone.
    const int rows = (count + columns - 1) / columns;
    const int usedColumns = std::min(count, columns);
    m_contentSize = {padding.x + padding.y + usedColumns * cellSize.x + std::max(0, usedColumns - 1) * spacing.x,
                     padding.z + padding.w + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

}  // namespace Engine
