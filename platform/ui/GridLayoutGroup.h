#pragma once
// Children in a grid of equal cells (cellSize, spacing between), filled from startCorner along
// startAxis. The column (or row) count is fixed by the constraint, or as many as fit the rect's width
// (Flexible).
// Settings (layout data): padding, childAlignment, cellSize, spacing, startCorner ("UpperLeft",
// "UpperRight", "LowerLeft", "LowerRight"), startAxis ("Horizontal", "Vertical"), constraint
// ("Flexible", "FixedColumnCount", "FixedRowCount"), constraintCount.
#include "platform/json/Enum.h"
#include "platform/ui/JsonCodecs.h"
#include "platform/ui/LayoutGroup.h"

namespace UI {

enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
JSON_ENUM_NAMES(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight)
enum class GridAxis { Horizontal = 0, Vertical = 1 };
JSON_ENUM_NAMES(GridAxis, Horizontal, Vertical)
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
JSON_ENUM_NAMES(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

class GridLayoutGroup : public LayoutGroup {
public:
    Render::Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Render::Vector2 size) { _cellSize = size; }
    Render::Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Render::Vector2 spacing) { _spacing = spacing; }
    GridCorner StartCorner() const { return _startCorner; }
    void SetStartCorner(GridCorner corner) { _startCorner = corner; }
    GridAxis StartAxis() const { return _startAxis; }
    void SetStartAxis(GridAxis axis) { _startAxis = axis; }
    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint) { _constraint = constraint; }
    int ConstraintCount() const { return _constraintCount; }
    // At least 1.
    void SetConstraintCount(int count) { _constraintCount = count < 1 ? 1 : count; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    template <class V>
    void Fields(V& v) {
        LayoutGroup::Fields(v);
        v("cellSize", _cellSize);
        v("spacing", _spacing);
        v("startCorner", _startCorner);
        v("startAxis", _startAxis);
        v("constraint", _constraint);
        v("constraintCount", _constraintCount);
    }

private:
    void SetCellsAlongAxis(int axis);

    Render::Vector2 _cellSize{100, 100};
    Render::Vector2 _spacing;
    GridCorner _startCorner = GridCorner::UpperLeft;
    GridAxis _startAxis = GridAxis::Horizontal;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace UI
