/*
 * Measures and places children in cells of one size. The Calculate methods turn the child count
 * and the constraint into space requests, and the SetLayout methods apply the result through
 * SetCellsAlongAxis. The horizontal pass sets anchors and sizes; the vertical pass then places the
 * children on both axes. The vertical steps read the rect's current width, so the horizontal
 * layout has to be settled before them.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace UI {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (_constraint == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == GridConstraint::FixedRowCount) {
        // Rounds up, so a part-filled column counts: 7 children in 3 rows give (7 + 2) / 3 = 3
        // columns.
        minColumns = preferredColumns = (count + _constraintCount - 1) / _constraintCount;
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 children have a root of about 3.16, which gives 4
        // columns. The minimum stays at one column because a flexible grid can wrap.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const auto padding = static_cast<float>(GetPadding().Horizontal());
    // Each column brings one spacing, so the last one is taken off again: 3 cells of 100 with
    // spacing 10 need 3 * 110 - 10 = 320, plus the padding.
    SetLayoutInputForAxis(padding + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
                          padding + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x, -1,
                          0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int minRows = 0;
    if (_constraint == GridConstraint::FixedColumnCount) {
        minRows = (count + _constraintCount - 1) / _constraintCount;
    } else if (_constraint == GridConstraint::FixedRowCount) {
        minRows = _constraintCount;
    } else {
        // The rows depend on how many columns fit the width. One spacing is added because the last
        // column needs none: a width of 320 without padding gives (320 + 10) / 110 = 3. The 0.001
        // keeps rounding from losing a column that fits exactly.
        const float width = Self().Rect().width;
        const int columns = std::max(
            1,
            static_cast<int>(std::floor((width - static_cast<float>(GetPadding().Horizontal()) + _spacing.x + 0.001f) /
                                        (_cellSize.x + _spacing.x))));
        minRows = (count + columns - 1) / columns;
    }
    const float space = static_cast<float>(GetPadding().Vertical()) +
                        (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }

void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // The sizes first; the positions need both axes and come with the vertical pass.
        for (RectTransform* child : children) {
            _tracker.Add(this, *child,
                         DrivenProperties::Anchors | DrivenProperties::AnchoredPosition | DrivenProperties::SizeDelta);
            // Both anchors sit at the same upper left point, so the size delta is the child's
            // whole size.
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(_cellSize);
        }
        return;
    }
    const LocalRect rect = Self().Rect();
    int cellsX = 1, cellsY = 1;
    if (_constraint == GridConstraint::FixedColumnCount) {
        cellsX = _constraintCount;
        // Rounds up to take in a part-filled row: 7 children in 3 columns give 2 + 1 = 3 rows.
        if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
    } else if (_constraint == GridConstraint::FixedRowCount) {
        cellsY = _constraintCount;
        if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
    } else {
        auto fit = [](float available, float cell, float spacing) {
            if (cell + spacing <= 0) return INT_MAX;
            // A rect smaller than one cell still gets one, so the divisions by perMainAxis below
            // do not meet a zero from here.
            return std::max(1, static_cast<int>(std::floor((available + spacing + 0.001f) / (cell + spacing))));
        };
        cellsX = fit(rect.width - static_cast<float>(GetPadding().Horizontal()), _cellSize.x, _spacing.x);
        cellsY = fit(rect.height - static_cast<float>(GetPadding().Vertical()), _cellSize.y, _spacing.y);
    }
    // Splits the corner's enum value into right (x) and lower (y) flags: LowerLeft is 2, so x is 0
    // and y is 1. The order of GridCorner's values must keep to this.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int perMainAxis = 0, actualX = 0, actualY = 0;
    if (_startAxis == GridAxis::Horizontal) {
        perMainAxis = cellsX;
        // Shrinks the grid to the cells in use, so that the alignment works on the visible block:
        // 4 children with room for 6 columns count as 4 columns and 1 row.
        actualX = std::clamp(cellsX, 1, std::max(1, count));
        actualY = std::clamp(cellsY, 1, std::max(1, (count + perMainAxis - 1) / perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, std::max(1, count));
        actualX = std::clamp(cellsX, 1, std::max(1, (count + perMainAxis - 1) / perMainAxis));
    }
    const Render::Vector2 required{
        static_cast<float>(actualX) * _cellSize.x + static_cast<float>(actualX - 1) * _spacing.x,
        static_cast<float>(actualY) * _cellSize.y + static_cast<float>(actualY - 1) * _spacing.y};
    const Render::Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = 0, y = 0;
        if (_startAxis == GridAxis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors the index within the used cells to fill from the right; with 3 columns, x = 0
        // becomes 2. The next line does the same from the bottom.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x), _cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y), _cellSize.y);
    }
}

}  // namespace UI
