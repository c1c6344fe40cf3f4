// The recycling scroll list over a real scroll view, and the scroll helpers: the one-finger scroll view,
// the pair snap and the fading scroll bar.
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Widgets/Scroll/AutoScrollView.h"
#include "core/Widgets/Scroll/BaseScollController.h"
#include "core/Widgets/Scroll/ScrollBarHider.h"
#include "core/Widgets/Scroll/TouchScrollRect.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "tests/support/UiHarness.h"

namespace Tidewell {
namespace {

// A cell that remembers the item it shows.
class NumberCell : public BaseScrollCell<int> {
public:
    // Keeps the value last handed over, so a test can compare it with the cell's index and notice
    // a cell that moved without being bound again.
    void UpdateContent(const int& item) override {
        shown = item;
        ++binds;
    }
    // No test uses a negative item, so -1 means the cell has not been bound yet.
    int shown = -1;
    int binds = 0;

    template <class V>
    void Fields(V&) {}
};

// Adds nothing of its own, so the tests exercise the base controller's code with plain ints as
// items.
class NumberList : public BaseScollController<int> {};

// Returns consecutive numbers from `first`: Items(50, 1000) gives 1000 to 1049. With `first` at 0
// an item equals its index; another offset tells a new data set from the old one.
std::vector<int> Items(int count, int first = 0) {
    std::vector<int> items(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) items[static_cast<std::size_t>(i)] = first + i;
    return items;
}

// The options that vary between tests. Tests name single fields or give the first two by position,
// so `direction` and `reverse` must stay first and in this order. The default of -1 for `maxCells`
// sets no limit.
struct ListShape {
    Direction direction = Direction::Vertical;
    bool reverse = false;
    float activePadding = 50;
    int maxCells = -1;
};

// A 400×600 list at the screen's centre; cells 100 along the axis, 20 apart, in 10 units of padding all round.
class ScrollListTest : public ::testing::Test {
protected:
    static constexpr float CellSize = 100;
    static constexpr float Spacing = 20;
    static constexpr int Pad = 10;

    void SetUp() override {
        Engine::Log::SetConsole(false);
        // The cell type is registered before any test calls Build, which puts it on the template.
        ui.Registry().Register<NumberCell>();
    }

    // Creates the template and the list under the UI root and points the fixture's members at
    // them. It must run before any helper that uses `list`, `scroll` or `content`; no items are
    // set yet.
    void Build(const ListShape& shape) {
        const bool horizontal = shape.direction == Direction::Horizontal;
        UI::RectTransform& templateRect = UI::RectTransform::CreateChild(ui.Root(), "CellTemplate");
        templateRect.SetSizeDelta({CellSize, CellSize});
        templateRect.GetNode().AddComponent<UI::Image>();
        templateRect.GetNode().AddComponent<NumberCell>();
        // The template itself stays hidden; the cells that tests inspect belong to the list and
        // switch on when their index is in range.
        templateRect.GetNode().SetActive(false);

        listRect = &UI::RectTransform::CreateChild(ui.Root(), "List");
        listRect->SetSizeDelta({400, 600});
        Engine::Node& node = listRect->GetNode();
        // The node stays inactive until its components and fields are all in place, so the list
        // first becomes active with its whole configuration.
        node.SetActive(false);
        node.AddComponent<UI::Image>();
        node.AddComponent<UI::RectMask>();
        content = &UI::RectTransform::CreateChild(node, "Content");
        scroll = &node.AddComponent<UI::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(horizontal);
        scroll->SetVertical(!horizontal);
        scroll->SetMovementType(UI::MovementType::Clamped);
        list = &node.AddComponent<NumberList>();
        list->scrollDirection = shape.direction;
        list->scrollReverse = shape.reverse;
        // This node must carry a NumberCell, because Cell() casts whatever the list made from it
        // without checking.
        list->cellObject.Set(&templateRect.GetNode());
        list->defaultCellSize = CellSize;
        list->spacing = Spacing;
        list->contentPadding = {Pad, Pad, Pad, Pad};
        list->activePadding = shape.activePadding;
        list->maxCells = shape.maxCells;
        list->SetLayoutLoader(ui.Loader());
        node.SetActive(true);
        ui.Step();
    }

    bool Horizontal() const { return list->scrollDirection == Direction::Horizontal; }

    // The cast is unchecked and the index must be below CellCount(). It holds because Build gives
    // the template a NumberCell.
    NumberCell& Cell(std::size_t i) const { return static_cast<NumberCell&>(*list->CellAt(i)); }

    // The start edge of a cell in the running coordinate along the axis.
    float StartEdge(NumberCell& cell) const {
        // Turns the edge where a cell begins into a distance that grows with the index in all four
        // layouts. The cell of index 2 should start at 10 + 2 * 120 = 250: its top is at -250 in a
        // vertical list, and its right edge is at -250 in a reversed horizontal one.
        if (Horizontal()) return list->scrollReverse ? -cell.Right() : cell.Left();
        return list->scrollReverse ? cell.Bottom() : -cell.Top();
    }

    // Every cell sits where its index puts it, in data order, and shows its item when in range.
    void ExpectCellsInOrder(int itemCount) const {
        // Checks the cells the list currently holds, including those outside the data. Index 3
        // must start at 370; index -1 must start at -110 and be hidden. An item count of 0
        // therefore requires every cell to be hidden.
        for (std::size_t i = 0; i < list->CellCount(); ++i) {
            NumberCell& cell = Cell(i);
            if (i > 0) {
                EXPECT_EQ(cell.dataIndex, Cell(i - 1).dataIndex + 1);
            }
            EXPECT_NEAR(StartEdge(cell), Pad + static_cast<float>(cell.dataIndex) * (CellSize + Spacing), 0.01f)
                << "cell " << i << " index " << cell.dataIndex;
            const bool inRange = cell.dataIndex >= 0 && cell.dataIndex < itemCount;
            EXPECT_EQ(cell.GetNode().ActiveSelf(), inRange) << cell.dataIndex;
            // A hidden cell may still hold an older item, so its content is not compared.
            if (inRange) {
                EXPECT_EQ(cell.shown, cell.dataIndex);
            }
        }
    }

    // Moves the list to `fraction` of its way (0 its start, 1 its end) and reports it as the scroll view
    // does in its late update (without drawing a frame for every step).
    void ScrollTo(float fraction) {
        // The normalized position is 1 at the top or right and 0 at the bottom or left. A plain
        // vertical list and a reversed horizontal one start at 1, the other two at 0. For a start
        // of 1, a fraction of 0.3 becomes 1 - 0.3 = 0.7; for a start of 0 it stays 0.3.
        const float start = Horizontal() == list->scrollReverse ? 1.0f : 0.0f;
        const float value = start + (1 - 2 * start) * fraction;
        if (Horizontal()) scroll->SetHorizontalNormalizedPosition(value);
        else scroll->SetVerticalNormalizedPosition(value);
        // The list moves its cells in answer to this event. Without the call they would stay where
        // they were until the next frame.
        scroll->OnValueChanged().Invoke(scroll->NormalizedPosition());
    }

    UI::UiHarness ui{TIDEWELL_CONFIG_DIR};
    // Built from the runtime inside `ui`, so it must be declared after it; members are destroyed
    // in reverse order, which ends the tweens first.
    Tween::TweenManager tweens{ui.GetRuntime()};
    // These four are plain pointers into the node tree under `ui`. They are null until Build runs,
    // and each further Build replaces them.
    UI::RectTransform* listRect = nullptr;
    UI::RectTransform* content = nullptr;
    UI::ScrollRect* scroll = nullptr;
    NumberList* list = nullptr;
};

TEST_F(ScrollListTest, ContentIsSizedToTheItemsButNeverBelowTheView) {
    Build({});
    list->SetCellData(Items(1000));
    // 100000 for the cells, 19980 for the gaps between them and 20 for the padding make 120000.
    EXPECT_FLOAT_EQ(content->Size().y, 1000 * CellSize + 999 * Spacing + 2 * Pad);
    list->SetCellData(Items(3));
    // Three items need only 300 + 40 + 20 = 360, so the height of the view wins.
    EXPECT_FLOAT_EQ(content->Size().y, 600) << "3 items are shorter than the view";
}

TEST_F(ScrollListTest, EmptyListFillsTheViewWithHiddenCellsOfTheTemplateSize) {
    // Without active padding only the 600 units of the view are filled: starts at 10, 130, 250,
    // 370 and 490 fit, while a sixth cell would start at 610.
    Build({.activePadding = 0});
    list->SetCellData({});
    // Cells start 10 from the top every 120; the last one made starts within the 600 of the view.
    ASSERT_EQ(list->CellCount(), 5u);
    for (std::size_t i = 0; i < list->CellCount(); ++i) {
        EXPECT_FALSE(Cell(i).GetNode().ActiveSelf());
        EXPECT_FLOAT_EQ(Cell(i).Height(), CellSize);
    }
    ExpectCellsInOrder(0);
}

struct ShapeRow {
    const char* name;
    ListShape shape;
};

// Scrolling through 1,000 items in small steps keeps a bounded set of cells, always in place and bound.
TEST_F(ScrollListTest, ThousandItemsScrollThroughWithABoundedCellCount) {
    const std::vector<ShapeRow> rows = {
        {"vertical", {Direction::Vertical, false}},
        {"vertical reversed", {Direction::Vertical, true}},
        {"horizontal", {Direction::Horizontal, false}},
        {"horizontal reversed", {Direction::Horizontal, true}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Removes the previous row's list and template. The step after it lets the destroyed nodes
        // go before new ones are built; until Build returns, the fixture's pointers must not be
        // used.
        ui.Root().DestroyChildren();
        ui.Step();
        Build(row.shape);
        list->SetCellData(Items(1000));
        ui.Step();
        // The limit follows the view's length: a vertical list gets ceil(700 / 120) + 3 = 9 cells,
        // a horizontal one ceil(500 / 120) + 3 = 8.
        const float view = Horizontal() ? 400.0f : 600.0f;
        // The view plus the active padding on both sides, and the partial cells at either end.
        const std::size_t bound = static_cast<std::size_t>(std::ceil((view + 2 * 50) / (CellSize + Spacing))) + 3;
        // The vertical content can travel 120000 - 600 = 119400, so a step covers 298.5 units,
        // about two and a half cells. Single steps thus have to recycle more than one cell.
        const int steps = 400;
        // The second pass starts from cells that have already been recycled in both directions, so
        // an error that builds up between passes would show.
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass);
            for (int step = 1; step <= steps; ++step) {
                ScrollTo(static_cast<float>(step) / steps);
                ASSERT_LE(list->CellCount(), bound) << "step " << step;
            }
            ExpectCellsInOrder(1000);
            // The last cell may stand beyond item 999, where it is hidden, so the check is not for
            // equality.
            EXPECT_GE(Cell(list->CellCount() - 1).dataIndex, 999) << "the last item is reached";
            // Back to the start; cells that pass item 0 wait there hidden.
            for (int step = steps - 1; step >= 0; --step) {
                ScrollTo(static_cast<float>(step) / steps);
                ASSERT_LE(list->CellCount(), bound) << "step " << step;
            }
            ExpectCellsInOrder(1000);
            std::size_t firstShown = 0;
            while (firstShown < list->CellCount() && Cell(firstShown).dataIndex < 0) ++firstShown;
            // Guards the next line: if all cells stood before item 0, the scan would have run past
            // the last one.
            ASSERT_LT(firstShown, list->CellCount());
            EXPECT_EQ(Cell(firstShown).dataIndex, 0);
        }
        // Copies die at the end of a frame; the content then holds just the live cells.
        ui.Step();
        // A cell that was dropped from the list but left in the tree would make the child count
        // larger.
        EXPECT_EQ(content->GetNode().ChildCount(), list->CellCount());
    }
}

TEST_F(ScrollListTest, AFlingPastSeveralCellsMovesThemAllBeforeFilling) {
    Build({});
    list->SetCellData(Items(1000));
    const std::size_t cells = list->CellCount();
    // Half of the 119400 units of travel is 59700, or about 497 cells of 120.
    ScrollTo(0.5f);  // one event, hundreds of cells down
    ExpectCellsInOrder(1000);
    EXPECT_EQ(list->CellCount(), cells) << "moved, not made";
    const float scrolled = content->AnchoredPosition().y;
    // The first cell may start at most one cell and gap (120) below the upper edge of the padded
    // view. At 59700 that is 59700 - 50 + 120 = 59770, so no hole opens above the view.
    EXPECT_LE(-Cell(0).Top(), scrolled - 50 + CellSize + Spacing);
    // The last cell must reach at least the view's lower edge, here 59700 + 600 = 60300.
    EXPECT_GE(-Cell(list->CellCount() - 1).Bottom(), scrolled + 600);
}

TEST_F(ScrollListTest, ReloadWithResetGoesBackToTheStartFromItemZero) {
    Build({});
    list->SetCellData(Items(1000));
    ScrollTo(0.7f);
    // Makes sure the list really left the start: 0.7 of 119400 is 83580, near index 696. Otherwise
    // the checks after the reload would prove nothing.
    ASSERT_GT(Cell(0).dataIndex, 100);
    // The new items start at 1000, so a cell still showing old data cannot pass by chance: index 0
    // must show 1000, not 0.
    list->SetCellData(Items(50, 1000));
    ui.Step();
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.01f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
    EXPECT_EQ(Cell(0).dataIndex, 0);
    EXPECT_EQ(Cell(0).shown, 1000);
    for (std::size_t i = 0; i < list->CellCount(); ++i) EXPECT_EQ(Cell(i).shown, 1000 + Cell(i).dataIndex);
}

TEST_F(ScrollListTest, ReloadWithoutResetRebindsTheCellsInPlace) {
    Build({});
    list->SetCellData(Items(1000));
    ScrollTo(0.3f);
    const int first = Cell(0).dataIndex;
    const float top = Cell(0).Top();
    const std::size_t cells = list->CellCount();
    // New items of the same count, shown where the list stands.
    const_cast<std::vector<int>&>(list->CellData()) = Items(1000, 5000);
    // SetCellData would also return to the start, so the test swaps the items inside the list's
    // own vector and then asks for the reload alone. Passing false keeps the scroll position.
    list->ReloadData(false);
    EXPECT_EQ(Cell(0).dataIndex, first);
    EXPECT_FLOAT_EQ(Cell(0).Top(), top);
    EXPECT_EQ(list->CellCount(), cells);
    // The cell keeps its index but shows the new item, 5000 above the old one.
    EXPECT_EQ(Cell(0).shown, 5000 + first);
}

TEST_F(ScrollListTest, MaxCellsLimitsTheCellsMade) {
    // Three cells end at 10 + 3 * 100 + 2 * 20 = 350, short of the 600 of the view, so it is the
    // limit and not the view that stops the filling.
    Build({.maxCells = 3});
    list->SetCellData(Items(1000));
    EXPECT_EQ(list->CellCount(), 3u);
    ScrollTo(0.2f);
    EXPECT_EQ(list->CellCount(), 3u);
}

TEST_F(ScrollListTest, OnScrollReportsEachScroll) {
    Build({});
    list->SetCellData(Items(100));
    std::vector<float> seen;
    auto subscription = list->OnScroll.Add([&](Render::Vector2 position) { seen.push_back(position.y); });
    scroll->SetVerticalNormalizedPosition(0.5f);  // the scroll view reports it in the frame's late update
    ui.Step();
    // Guards back(), which needs at least one recorded position.
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back(), 0.5f, 1e-3f);
}

TEST_F(ScrollListTest, ATemplateWithoutACellOfTheItemTypeMakesNoCells) {
    Build({});
    // Must exist before SetCellData, since the message is logged while the list tries to fill
    // itself.
    Engine::LogCapture log(Engine::LogLevel::Error);
    UI::RectTransform& plain = UI::RectTransform::CreateChild(ui.Root(), "Plain");
    list->cellObject.Set(&plain.GetNode());
    list->SetCellData(Items(10));
    EXPECT_EQ(list->CellCount(), 0u);
    // One message for the whole fill, although there are ten items to show.
    EXPECT_EQ(log.Count("cannot make a cell"), 1u);
}

// A second finger neither moves nor ends the first finger's drag.
TEST_F(ScrollListTest, TouchScrollRectFollowsTheFirstFingerOnly) {
    UI::RectTransform& rect = UI::RectTransform::CreateChild(ui.Root(), "Touch");
    rect.SetSizeDelta({400, 400});
    rect.GetNode().AddComponent<UI::Image>();
    UI::RectTransform& inner = UI::RectTransform::CreateChild(rect.GetNode(), "Content");
    // Anchored and pivoted at the top edge, the content starts at y = 0, and its anchored y grows
    // as it moves up. Its 2000 units in a view of 400 leave ample room, so clamping does not
    // affect the numbers below.
    inner.SetAnchors({0, 1}, {1, 1});
    inner.SetPivot({0.5f, 1});
    inner.SetSizeDelta({0, 2000});
    auto& touch = rect.GetNode().AddComponent<TouchScrollRect>();
    touch.SetContent(&inner);
    touch.SetHorizontal(false);
    ui.Step();

    const Render::Vector2 centre = rect.ScreenRect().Center();
    // Makes an event with no travel yet: press and current position are equal. A test moves the
    // finger by changing `position` and passing the same event again.
    auto event = [&](int id, Render::Vector2 at) {
        UI::PointerEventData data;
        data.pointerId = id;
        data.position = at;
        data.pressPosition = at;
        return data;
    };
    auto first = event(0, centre);
    touch.OnBeginDrag(first);
    first.position = centre + Render::Vector2{0, -100};  // up the screen: the content moves up
    touch.OnDrag(first);
    const float dragged = inner.AnchoredPosition().y;
    EXPECT_NEAR(dragged, 100, 0.5f);

    // The second finger goes through the full sequence from press to release, moving 130 down the
    // screen. Had it been followed, the content would have moved back.
    auto second = event(1, centre + Render::Vector2{0, 50});
    touch.OnInitializePotentialDrag(second);
    touch.OnBeginDrag(second);
    second.position = centre + Render::Vector2{0, 180};
    touch.OnDrag(second);
    touch.OnEndDrag(second);
    EXPECT_FLOAT_EQ(inner.AnchoredPosition().y, dragged);
    EXPECT_TRUE(touch.Dragging());
    // The release of pointer 1 must not clear the drag of pointer 0.
    EXPECT_EQ(touch.CurrentPointerId(), 0);
    EXPECT_TRUE(touch.IsDragging());

    // 150 from the point where the drag began, not from the last event, so the content ends at 150
    // and carries no trace of the second finger.
    first.position = centre + Render::Vector2{0, -150};
    touch.OnDrag(first);
    EXPECT_NEAR(inner.AnchoredPosition().y, 150, 0.5f);
    touch.OnEndDrag(first);
    EXPECT_FALSE(touch.Dragging());
    // Another finger may drag now.
    auto third = event(2, centre);
    touch.OnBeginDrag(third);
    EXPECT_EQ(touch.CurrentPointerId(), 2);
    touch.OnEndDrag(third);
}

// A horizontal list of items 210 wide (pairs of 105), made from layout data with the snap and the bar hider.
class ScrollHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        std::string items;
        for (int i = 0; i < 8; ++i) {
            if (i > 0) items += ",";
            // Each raw string ends at the first parenthesis followed by a quote, so the number
            // joins the name: Item0, Item1 and so on. Items start at 0, 105 up to 735 and fill the
            // content's 840 exactly; the view of 420 shows four.
            items += R"({ "name": "Item)" + std::to_string(i) + R"(", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                "pivot": [0, 0.5], "sizeDelta": [105, 100], "anchoredPosition": [)" +
                     std::to_string(i * 105) + R"(, 0] })";
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the loader reads it.
        std::ofstream(folder / "Pairs.json") << R"({
            "name": "Pairs", "sizeDelta": [420, 200],
            "components": {
              "Image": {}, "RectMask": {},
              "ScrollRect": { "content": "Content", "vertical": false, "horizontalScrollbar": "Bar",
                              "movementType": "Clamped", "inertia": false },
              "AutoScrollView": { "_contentParent": "Content", "_scrollBar": "Bar", "_autoScrollDuration": 2 }
            },
            "children": [
              { "name": "Content", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [840, 0],
                "children": [ )" + items + R"( ] },
              { "name": "Bar", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 20],
                "components": { "Image": {}, "Scrollbar": { "handleRect": "Handle" },
                                "ScrollBarHider": { "_scrollRect": "..", "_scrollImage": "", "_scrollHandle": "Handle" } },
                "children": [ { "name": "Handle", "components": { "Image": {} } } ] }
            ] })";
        loader = std::make_unique<UI::LayoutLoader>(folder, ui.Registry());
        auto made = loader->Instantiate("Pairs", ui.Root());
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use the
        // pointers set below.
        ASSERT_TRUE(made) << made.Error();
        pairs = made.Root();
        scroll = pairs->GetComponent<UI::ScrollRect>();
        snap = pairs->GetComponent<AutoScrollView>();
        hider = pairs->Find("Bar")->GetComponent<ScrollBarHider>();
        // Gives the components their first frames, in which the snap makes its first check at
        // rest.
        ui.Step(2);
    }

    UI::RectTransform& ContentRect() const { return *pairs->Find("Content")->GetComponent<UI::RectTransform>(); }

    // Declared first and so destroyed last: the layout folder outlives the loader that reads from
    // it.
    const TestKit::TempFolder folder{"scroll"};
    UI::UiHarness ui{TIDEWELL_CONFIG_DIR};
    Tween::TweenManager tweens{ui.GetRuntime()};
    std::unique_ptr<UI::LayoutLoader> loader;
    Engine::Node* pairs = nullptr;
    UI::ScrollRect* scroll = nullptr;
    AutoScrollView* snap = nullptr;
    ScrollBarHider* hider = nullptr;
};

TEST_F(ScrollHelpersTest, AtTheStartNothingLiesLeftOfTheViewAndNoSnapStarts) {
    EXPECT_TRUE(snap->Blocked()) << "it looked once";
    EXPECT_FALSE(snap->ScrollInProcess());
}

TEST_F(ScrollHelpersTest, ASnapStartsWhenAPairLiesLeftOfTheViewAndADragCompletesIt) {
    // Scrolled 150 in, item 0 lies 150 left of the view's edge (item 2 starts at 210, still in view).
    ContentRect().SetAnchoredPosition({-150, 0});
    ui.Step(2);  // the scroll bar moves past 0.01: the next rest check runs
    ASSERT_TRUE(snap->ScrollInProcess());
    // The content can travel 840 - 420 = 420, so 150 units in is about 0.357, less whatever the
    // snap has moved so far.
    const Render::Vector2 before = scroll->NormalizedPosition();
    ui.Step(3);
    EXPECT_TRUE(snap->ScrollInProcess()) << "a slow snap (2 s)";
    // Starting a drag makes the snap jump to its target instead of running out its two seconds;
    // the frame after it applies this.
    snap->DragStart();
    ui.Step();
    EXPECT_FALSE(snap->ScrollInProcess()) << "completed at once";
    // Item 0 at 0 lies 150 out (more than half a pair): toward its right, 105 - 2 in, of the 840 content.
    EXPECT_NEAR(scroll->NormalizedPosition().x, (0 + 105 - 2) / 840.0f, 1e-3f);
    EXPECT_NE(scroll->NormalizedPosition().x, before.x);
    snap->DragEnd();
}

TEST_F(ScrollHelpersTest, ScrollBarFadesAtRestAndShowsWhenTheListMoves) {
    auto* handle = pairs->Find("Bar/Handle")->GetComponent<UI::Image>();
    EXPECT_TRUE(hider->IsVisible());
    // Long enough for both the wait at rest and the fade to finish, since the handle must be fully
    // transparent afterwards.
    ui.RunFor(1.5);
    EXPECT_FALSE(hider->IsVisible());
    EXPECT_NEAR(handle->Alpha(), 0, 1e-3f);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    ui.Step();
    // Visibility switches within one frame, while the handle's alpha needs the fade below to reach
    // 1.
    EXPECT_TRUE(hider->IsVisible());
    ui.RunFor(0.3);
    EXPECT_NEAR(handle->Alpha(), 1, 1e-3f);
}

}  // namespace
}  // namespace Tidewell
