/*
 * Gives a list cell size and edge accessors on top of its rect transform, which CellRect fetches
 * on first use and keeps. An edge is the anchored position plus the matching side of the local
 * rect, and the setters solve that sum for the position. They therefore move the cell without
 * resizing it, and two setters on the same axis override each other.
 */
#include "core/Widgets/Scroll/ScrollCellCore.h"

#include "platform/engine/Node.h"

namespace Tidewell {

UI::RectTransform& ScrollCellCore::CellRect() {
    if (_rectTransform == nullptr) _rectTransform = &UI::RectTransform::Ensure(GetNode());
    return *_rectTransform;
}

float ScrollCellCore::Width() { return CellRect().SizeDelta().x; }

void ScrollCellCore::SetWidth(float width) { CellRect().SetSizeDelta({width, CellRect().SizeDelta().y}); }

float ScrollCellCore::Height() { return CellRect().SizeDelta().y; }

void ScrollCellCore::SetHeight(float height) { CellRect().SetSizeDelta({CellRect().SizeDelta().x, height}); }

float ScrollCellCore::Left() { return CellRect().AnchoredPosition().x + CellRect().Rect().XMin(); }

// With a local rect from -105 to 105, SetLeft(0) puts the anchored position at x = 105. The y
// position is reset to 0, just as SetTop and SetBottom reset x.
void ScrollCellCore::SetLeft(float value) { CellRect().SetAnchoredPosition({value - CellRect().Rect().XMin(), 0}); }

float ScrollCellCore::Right() { return CellRect().AnchoredPosition().x + CellRect().Rect().XMax(); }

void ScrollCellCore::SetRight(float value) { CellRect().SetAnchoredPosition({value - CellRect().Rect().XMax(), 0}); }

float ScrollCellCore::Top() { return CellRect().AnchoredPosition().y + CellRect().Rect().YMax(); }

void ScrollCellCore::SetTop(float value) { CellRect().SetAnchoredPosition({0, value - CellRect().Rect().YMax()}); }

float ScrollCellCore::Bottom() { return CellRect().AnchoredPosition().y + CellRect().Rect().YMin(); }

void ScrollCellCore::SetBottom(float value) { CellRect().SetAnchoredPosition({0, value - CellRect().Rect().YMin()}); }

void ScrollCellCore::SetAnchors(Render::Vector2 min, Render::Vector2 max) { CellRect().SetAnchors(min, max); }

// Both arguments are insets, positive inwards, hence the minus on the upper offset: (10, 20)
// stores 20 below and -10 above. The x offsets are kept.
void ScrollCellCore::SetOffsetVertical(float top, float bottom) {
    UI::RectTransform& rect = CellRect();
    rect.SetOffsetMin({rect.OffsetMin().x, bottom});
    rect.SetOffsetMax({rect.OffsetMax().x, -top});
}

void ScrollCellCore::SetOffsetHorizontal(float left, float right) {
    UI::RectTransform& rect = CellRect();
    rect.SetOffsetMin({left, rect.OffsetMin().y});
    rect.SetOffsetMax({-right, rect.OffsetMax().y});
}

}  // namespace Tidewell
