#pragma once
// The recycling scroll list, whatever its item type (see BaseScollController<T>): on the node of a
// UI::ScrollRect, it keeps only as many cell objects as fill the visible area (its own rect) plus
// `activePadding` on either side, at most `maxCells` (-1: no limit), and rebinds them to items as the list
// scrolls: a cell that leaves the active area at one end moves to the other end and shows the next item.
// Cells beyond the items (or before the first) stay in place, hidden. Cells are copies of `cellObject` (no
// injection), made through the layout loader: the one set, else the scene container's (a subclass with
// INJECT_METHOD overrides InjectFrom and calls this one's too).
// Positions along the axis run from the list's start: x for a horizontal list (-x when reversed), -y for a
// vertical one (y when reversed); a reversed list starts at the right or at the bottom. The content is
// pinned at its start edge, stretched across the cross axis, with its pivot at its top-left corner.
// Settings (layout data): scrollDirection, scrollReverse, cellObject (a node path), defaultCellSize (200),
// spacing (20), contentPadding {left, right, top, bottom}, activePadding, maxCells (-1).
#include <deque>
#include <memory>
#include "platform/json/Fields.h"

#include "core/Views/View.h"
#include "core/Widgets/Direction.h"
#include "core/Widgets/Scroll/ScrollCellCore.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/inject/Injectable.h"
#include "platform/render/Vector2.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Padding.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace UI {
class LayoutLoader;
}

namespace Tidewell {

class ScrollListCore : public View, public Inject::IInjectable {
public:
    // After every scroll, with the new normalised position.
    Engine::Event<Render::Vector2> OnScroll;

    Direction scrollDirection = Direction::Vertical;
    bool scrollReverse = false;
    UI::ComponentRef<Engine::Node> cellObject;
    float defaultCellSize = 200;
    float spacing = 20;
    UI::Padding contentPadding;
    float activePadding = 0;
    int maxCells = -1;

    // The content sized to the items; with reset every cell is made again from the first item, the list
    // back at its start; without, the cells are rebound where they stand and gaps filled.
    void ReloadData(bool isReset);

    virtual int ItemCount() const = 0;
    // The live cells, in data order.
    std::size_t CellCount() const { return cells.size(); }
    ScrollCellCore* CellAt(std::size_t index) const { return cells.at(index).Get(); }

    // Where cell copies come from (it must outlive the list); the scene container's loader when none is set.
    void SetLayoutLoader(UI::LayoutLoader& loader) { _loader = &loader; }
    void InjectFrom(Inject::Container& container) override;

    JSON_FIELDS(scrollDirection, scrollReverse, cellObject, defaultCellSize, spacing, contentPadding, activePadding,
                maxCells)

protected:
    void Awake() override;

    // Makes the cell for item `index` after the last one (nothing at the maxCells limit).
    virtual void CreateCell(int index);
    // The size of item `index` along the axis.
    virtual float GetCellSize(int index) {
        (void)index;
        return defaultCellSize;
    }
    // Shows item `index` (in range) in the cell.
    virtual void UpdateContent(ScrollCellCore& cell, int index) = 0;
    // The cell component of a copy of the cell template; null when it has none of the right kind.
    virtual ScrollCellCore* FindCell(Engine::Node& copy) const = 0;

    UI::RectTransform* rectTransform = nullptr;
    UI::ScrollRect* scrollRect = nullptr;
    Render::Vector2 scrollPosition;
    std::deque<Engine::Ref<ScrollCellCore>> cells;

private:
    bool Horizontal() const { return scrollDirection == Direction::Horizontal; }
    UI::RectTransform* Content() const;
    ScrollCellCore* MakeCell(UI::RectTransform& content);
    void DropDeadCells();

    void OnScrolled(Render::Vector2 position);
    void ReuseCells(Render::Vector2 delta);
    void FillCells();
    void UpdateCells();
    void UpdateCell(ScrollCellCore& cell, int index);
    void PlaceFirst(ScrollCellCore& cell);
    void PlaceAfter(ScrollCellCore& cell, ScrollCellCore& previous);
    void PlaceBefore(ScrollCellCore& cell, ScrollCellCore& next);
    void Stretch(ScrollCellCore& cell);
    float Extent(ScrollCellCore& cell);

    float HeadEdge();
    float TailEdge();
    float ActiveHeadEdge() const;
    float ActiveTailEdge() const;

    UI::LayoutLoader* _loader = nullptr;
    std::shared_ptr<UI::LayoutLoader> _injectedLoader;
    Engine::Connection _scrolled;
    bool _copyFailureLogged = false;
};

}  // namespace Tidewell
