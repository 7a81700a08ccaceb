#pragma once
/// Places the active children of its object in cells, row by row from the top left: cell size, spacing,
/// padding, and a constraint on the columns (or rows). Each child is anchored at the top left of the box and
/// sized to its cell. Runs in every layout pass, so padding changes apply at once.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class WidgetGrid : public Component {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    /// Left, right, top, bottom.
    Vector4 padding{0, 0, 0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 1;

    void LoadFields(const Fields& fields) override;
    /// Positions the children now (the layout pass calls it).
    void Reposition();
    /// Columns used by the last Reposition.
    int columns() const { return m_columns; }
    /// Width and height the cells take, padding included.
    Vector2 contentSize() const { return m_contentSize; }

private:
    int m_columns = 1;
    Vector2 m_contentSize{0, 0};
};

}  // namespace Engine
