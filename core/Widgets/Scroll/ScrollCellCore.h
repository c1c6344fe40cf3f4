#pragma once
// What a recycling scroll list needs of a cell, whatever its item type (see BaseScrollCell<T>): the data
// index it shows (-1 until bound) and its geometry in the list content's local coordinates.
// - Width, Height: its size delta; setting one keeps the other.
// - Left, Right: the anchored x plus the x of its left or right edge; Top, Bottom: the anchored y plus the y
//   of its top or bottom edge. Setting one moves the cell there and resets the other coordinate to 0
//   (the list then stretches the cell across its cross axis).
// - SetOffsetVertical(top, bottom) insets the cell from the top and bottom of its anchors (the horizontal
//   offsets unchanged); SetOffsetHorizontal(left, right) likewise from the left and right.
#include "core/Views/View.h"
#include "platform/render/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell {

class ScrollCellCore : public View {
public:
    int dataIndex = -1;

    // Its rect transform (made when missing).
    UI::RectTransform& CellRect();

    float Width();
    void SetWidth(float width);
    float Height();
    void SetHeight(float height);

    float Left();
    void SetLeft(float value);
    float Right();
    void SetRight(float value);
    float Top();
    void SetTop(float value);
    float Bottom();
    void SetBottom(float value);

    void SetAnchors(Render::Vector2 min, Render::Vector2 max);
    void SetOffsetVertical(float top, float bottom);
    void SetOffsetHorizontal(float left, float right);

private:
    UI::RectTransform* _rectTransform = nullptr;
};

}  // namespace Tidewell
