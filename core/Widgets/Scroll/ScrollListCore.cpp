/*
 * Lays out the list's cells and recycles them as the content moves. ReloadData sizes the content
 * from the items, then either starts again from an empty deque or rebinds the live cells. Every
 * scroll event enters OnScrolled, which drops dead cells, lets ReuseCells move cells between the
 * ends, and lets FillCells append where room is left. The deque stays in data order, and the edge
 * functions turn positions into distances from the list's start, so the recycling loops need no
 * cases for direction or reversal.
 */
#include "core/Widgets/Scroll/ScrollListCore.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/inject/Container.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell {

namespace {

// A last guard for one scroll event; a list moves far fewer cells than this even on a jump from end to end.
constexpr int MaxMovesPerEvent = 100000;

}  // namespace

// A loader given through SetLayoutLoader before injection wins. The shared pointer keeps the
// container's loader alive for as long as the raw pointer may be used.
void ScrollListCore::InjectFrom(Inject::Container& container) {
    if (_loader != nullptr) return;
    _injectedLoader = container.TryResolve<UI::LayoutLoader>();
    _loader = _injectedLoader.get();
}

UI::RectTransform* ScrollListCore::Content() const { return scrollRect != nullptr ? scrollRect->Content() : nullptr; }

void ScrollListCore::Awake() {
    rectTransform = &UI::RectTransform::Ensure(GetNode());
    scrollRect = GetComponent<UI::ScrollRect>();
    UI::RectTransform* content = Content();
    // Without a content nothing is subscribed, and ReloadData returns early on the same condition.
    if (content == nullptr) {
        Engine::Log::Error("Scroll list {0} has no scroll view with a content", GetNode().Path());
        return;
    }
    if (Horizontal()) {
        if (scrollReverse) content->SetAnchors({1, 0}, {1, 1});
        else content->SetAnchors({0, 0}, {0, 1});
    } else {
        if (scrollReverse) content->SetAnchors({0, 0}, {1, 0});
        else content->SetAnchors({0, 1}, {1, 1});
    }
    // The active edges below measure the content from its top-left corner.
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});
    content->SetSizeDelta({0, 0});
    _scrolled = scrollRect->OnValueChanged().AddListener([this](Render::Vector2 position) { OnScrolled(position); });
}

// Safe to call with no items: the content then takes at least the visible size.
void ScrollListCore::ReloadData(bool isReset) {
    UI::RectTransform* content = Content();
    if (content == nullptr || rectTransform == nullptr) return;
    DropDeadCells();
    const int count = ItemCount();
    float total = 0;
    // Spacing goes only between items: three items of 200 with spacing 20 give 640, before
    // padding.
    for (int i = 0; i < count; ++i) total += GetCellSize(i) + (i > 0 ? spacing : 0);
    const Render::Vector2 visible = rectTransform->Size();
    Render::Vector2 size = content->SizeDelta();
    if (Horizontal()) size.x = std::max(total + static_cast<float>(contentPadding.Horizontal()), visible.x);
    else size.y = std::max(total + static_cast<float>(contentPadding.Vertical()), visible.y);
    content->SetSizeDelta(size);

    if (isReset) {
        for (auto& cell : cells) {
            if (ScrollCellCore* dead = cell.Get()) {
                dead->GetNode().SetActive(false);
                Engine::Destroy(dead->GetNode());
            }
        }
        // Clearing first makes ReuseCells return at once and FillCells begin at item 0 when the
        // event below arrives.
        cells.clear();
        // The content's anchor minimum is also the normalised position of the list's start: y is 1
        // for a vertical list, 0 when reversed; x is 0 for a horizontal one, 1 when reversed.
        scrollRect->SetNormalizedPosition(content->AnchorMin());
        // Raised by hand so that OnScrolled builds the cells even when the position did not
        // change.
        scrollRect->OnValueChanged().Invoke(scrollRect->NormalizedPosition());
    } else {
        UpdateCells();
        FillCells();
    }
}

void ScrollListCore::OnScrolled(Render::Vector2 position) {
    DropDeadCells();
    Render::Vector2 delta = position - scrollPosition;
    // A reversed list runs through the normalised range the other way; flipping the sign lets
    // ReuseCells read both kinds alike. Only the sign of the delta matters there, not its size.
    if (scrollReverse) delta = delta * -1.0f;
    ReuseCells(delta);
    FillCells();
    // Stored before OnScroll is raised, so a handler that scrolls again gets its delta from this
    // position.
    scrollPosition = position;
    OnScroll.Raise(position);
}

// Moves cells one at a time from the end being left to the end being approached, so a long jump
// steps through the indexes between. With cells of 200, spacing 20, no padding and a visible
// length of 600, three cells cover 0 to 640. Scrolled to 200, the first cell's far edge (200) is
// no longer past the active head, so it becomes item 3 at 660; the next one ends at 420 and stays.
void ScrollListCore::ReuseCells(Render::Vector2 delta) {
    if (cells.empty()) return;
    const bool towardEnd = Horizontal() ? delta.x > 0 : delta.y < 0;
    const bool towardStart = Horizontal() ? delta.x < 0 : delta.y > 0;
    if (towardEnd) {
        for (int moves = 0; moves < MaxMovesPerEvent; ++moves) {
            ScrollCellCore& first = *cells.front();
            // A cell that takes no room would never leave the active area.
            if (Extent(first) + spacing <= 0 || ActiveHeadEdge() < HeadEdge() + Extent(first)) break;
            ScrollCellCore& last = *cells.back();
            // Rebinding the neighbour applies its item's current size before its edge is used to
            // place the moved cell.
            UpdateCell(last, last.dataIndex);
            UpdateCell(first, last.dataIndex + 1);
            PlaceAfter(first, last);
            Stretch(first);
            // Rotating the deque along with the cell keeps data order, on which the edges and the
            // next index depend.
            cells.push_back(cells.front());
            cells.pop_front();
        }
    } else if (towardStart) {
        for (int moves = 0; moves < MaxMovesPerEvent; ++moves) {
            ScrollCellCore& last = *cells.back();
            // The mirror case: the last cell moves once its near edge is at or past the active
            // tail edge.
            if (Extent(last) + spacing <= 0 || ActiveTailEdge() > TailEdge() - Extent(last)) break;
            ScrollCellCore& first = *cells.front();
            UpdateCell(first, first.dataIndex);
            UpdateCell(last, first.dataIndex - 1);
            PlaceBefore(last, first);
            Stretch(last);
            cells.push_front(cells.back());
            cells.pop_back();
        }
    }
}

// Appends cells until the active area is covered. An empty list makes cells too, which UpdateCell
// leaves hidden.
void ScrollListCore::FillCells() {
    if (Content() == nullptr) return;
    if (cells.empty()) CreateCell(0);
    for (int made = 0; made < MaxMovesPerEvent && !cells.empty(); ++made) {
        // Strictly beyond: a cell that would start right at the active tail edge counts as out of the
        // active area (the recycling moves it away), so making it would add a cell on every such scroll.
        const float tail = TailEdge();
        // With a visible length of 600, cells of 200 and spacing 20, the tail goes 200, 420, 640;
        // the loop stops there because 600 is not beyond 660.
        if (ActiveTailEdge() <= tail + spacing) break;
        const std::size_t before = cells.size();
        CreateCell(cells.back()->dataIndex + 1);
        // Ends the loop when no cell was added (the limit, or a failed copy) or when the new one
        // did not advance the tail.
        if (cells.size() == before || TailEdge() <= tail) break;
    }
}

// Chains every cell to the one before it, starting from the front cell's index. If the cell for
// item 5 died between 4 and 6, the one that showed 6 now shows 5 and closes the gap; changed sizes
// shift the later cells too.
void ScrollListCore::UpdateCells() {
    if (cells.empty()) return;
    UpdateCell(*cells.front(), cells.front()->dataIndex);
    for (std::size_t i = 1; i < cells.size(); ++i) {
        ScrollCellCore& previous = *cells[i - 1];
        ScrollCellCore& cell = *cells[i];
        UpdateCell(cell, previous.dataIndex + 1);
        PlaceAfter(cell, previous);
        Stretch(cell);
    }
}

void ScrollListCore::CreateCell(int index) {
    if (maxCells != -1 && static_cast<int>(cells.size()) >= maxCells) return;
    UI::RectTransform* content = Content();
    if (content == nullptr) return;
    ScrollCellCore* cell = MakeCell(*content);
    if (cell == nullptr) return;
    // The content's anchors name the start edge, so the same values make the cell's coordinates
    // count from the content's start.
    cell->SetAnchors(content->AnchorMin(), content->AnchorMax());
    // Binding sets the size, so it comes before placing, which works from the cell's edges.
    UpdateCell(*cell, index);
    if (cells.empty()) PlaceFirst(*cell);
    else PlaceAfter(*cell, *cells.back());
    Stretch(*cell);
    cells.emplace_back(cell);
}

// Returns null on failure, which ends the filling for that event. Later scrolls try again, so only
// the first failure of a list is logged.
ScrollCellCore* ScrollListCore::MakeCell(UI::RectTransform& content) {
    auto fail = [this](const std::string& why) -> ScrollCellCore* {
        if (!_copyFailureLogged) Engine::Log::Error("Scroll list {0} cannot make a cell: {1}", GetNode().Path(), why);
        _copyFailureLogged = true;
        return nullptr;
    };
    Engine::Node* source = cellObject.Get();
    if (source == nullptr) return fail("no cell template");
    if (_loader == nullptr) return fail("no layout loader");
    UI::LayoutResult copy = _loader->Copy(*source, &content.GetNode());
    if (!copy) return fail(copy.Error());
    ScrollCellCore* cell = FindCell(*copy.Root());
    if (cell == nullptr) {
        // The copy already sits under the content, so an unusable one has to be removed.
        Engine::Destroy(*copy.Root());
        return fail("the template carries no cell of the list's item type");
    }
    return cell;
}

// The loops dereference the cells without a check, so this runs first on every reload and scroll.
void ScrollListCore::DropDeadCells() {
    std::erase_if(cells, [](const Engine::Ref<ScrollCellCore>& cell) { return cell.Get() == nullptr; });
}

// Out of range, the cell is hidden but keeps its index, size and place in the deque, so neighbours
// can still be chained to it and a later move can bring it back into range.
void ScrollListCore::UpdateCell(ScrollCellCore& cell, int index) {
    cell.dataIndex = index;
    if (index >= 0 && index < ItemCount()) {
        const float size = GetCellSize(index);
        if (Horizontal()) cell.SetWidth(size);
        else cell.SetHeight(size);
        UpdateContent(cell, index);
        cell.GetNode().SetActive(true);
    } else {
        cell.GetNode().SetActive(false);
    }
}

// The y axis points up, so a top padding of 10 puts the cell's top at -10, which HeadEdge reads as
// 10.
void ScrollListCore::PlaceFirst(ScrollCellCore& cell) {
    const auto& pad = contentPadding;
    if (Horizontal()) {
        if (scrollReverse) cell.SetRight(-static_cast<float>(pad.right));
        else cell.SetLeft(static_cast<float>(pad.left));
    } else {
        if (scrollReverse) cell.SetBottom(static_cast<float>(pad.bottom));
        else cell.SetTop(-static_cast<float>(pad.top));
    }
}

// Vertical example with spacing 20: a previous bottom at -200 puts this top at -220; reversed, a
// previous top at 200 puts this bottom at 220.
void ScrollListCore::PlaceAfter(ScrollCellCore& cell, ScrollCellCore& previous) {
    if (Horizontal()) {
        if (scrollReverse) cell.SetRight(previous.Left() - spacing);
        else cell.SetLeft(previous.Right() + spacing);
    } else {
        if (scrollReverse) cell.SetBottom(previous.Top() + spacing);
        else cell.SetTop(previous.Bottom() - spacing);
    }
}

void ScrollListCore::PlaceBefore(ScrollCellCore& cell, ScrollCellCore& next) {
    if (Horizontal()) {
        if (scrollReverse) cell.SetLeft(next.Right() + spacing);
        else cell.SetRight(next.Left() - spacing);
    } else {
        if (scrollReverse) cell.SetTop(next.Bottom() - spacing);
        else cell.SetBottom(next.Top() + spacing);
    }
}

// Has to follow the Place methods, since setting an edge resets the cross-axis coordinate.
void ScrollListCore::Stretch(ScrollCellCore& cell) {
    const auto& pad = contentPadding;
    if (Horizontal()) cell.SetOffsetVertical(static_cast<float>(pad.top), static_cast<float>(pad.bottom));
    else cell.SetOffsetHorizontal(static_cast<float>(pad.left), static_cast<float>(pad.right));
}

float ScrollListCore::Extent(ScrollCellCore& cell) { return Horizontal() ? cell.Width() : cell.Height(); }

// Distance from the list's start to the near edge of the first cell: a top at -220 gives 220.
float ScrollListCore::HeadEdge() {
    const auto& pad = contentPadding;
    if (cells.empty()) {
        if (Horizontal()) return static_cast<float>(scrollReverse ? pad.right : pad.left);
        return static_cast<float>(scrollReverse ? pad.bottom : pad.top);
    }
    ScrollCellCore& first = *cells.front();
    if (Horizontal()) return scrollReverse ? -first.Right() : first.Left();
    return scrollReverse ? first.Bottom() : -first.Top();
}

// Distance from the list's start to the far edge of the last cell: a bottom at -640 gives 640.
float ScrollListCore::TailEdge() {
    const auto& pad = contentPadding;
    if (cells.empty()) {
        if (Horizontal()) return static_cast<float>(scrollReverse ? pad.left : pad.right);
        return static_cast<float>(scrollReverse ? pad.top : pad.bottom);
    }
    ScrollCellCore& last = *cells.back();
    if (Horizontal()) return scrollReverse ? -last.Left() : last.Right();
    return scrollReverse ? last.Top() : -last.Bottom();
}

// How far the list is scrolled, less the active padding, so it is negative at the start when there
// is padding. Reversed and vertical, a content 1000 high rests at y 1000 (scrolled 0), and y 700
// means scrolled 300.
float ScrollListCore::ActiveHeadEdge() const {
    const UI::RectTransform* content = Content();
    if (content == nullptr) return 0;
    const Render::Vector2 position = content->AnchoredPosition();
    const Render::Vector2 size = content->Size();
    float scrolled;
    if (Horizontal()) scrolled = scrollReverse ? size.x + position.x : -position.x;
    else scrolled = scrollReverse ? size.y - position.y : position.y;
    return scrolled - activePadding;
}

// The scrolled distance plus the visible length and the padding: scrolled 300 with 600 visible and
// padding 50, the active area runs from 250 to 950.
float ScrollListCore::ActiveTailEdge() const {
    const UI::RectTransform* content = Content();
    if (content == nullptr || rectTransform == nullptr) return 0;
    const Render::Vector2 position = content->AnchoredPosition();
    const Render::Vector2 size = content->Size();
    const Render::Vector2 visible = rectTransform->Size();
    float scrolled;
    if (Horizontal()) scrolled = scrollReverse ? size.x + position.x : -position.x;
    else scrolled = scrollReverse ? size.y - position.y : position.y;
    return scrolled + (Horizontal() ? visible.x : visible.y) + activePadding;
}

}  // namespace Tidewell
