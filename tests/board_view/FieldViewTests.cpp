/*
 * Drives the field view as a player and the game would: a test lays out cells, calls Show(), and
 * checks what the view built or how it answers. Control comes from two sides. Signals fired
 * through the container reach the view by way of its mediator, and pointer events handed to the
 * view come back out as toggles on ToggleSlotSignal. The game's UI lock count is the state to
 * watch: Show() leaves it at one and GameStartedSignal brings it to zero. Cells have to be filled
 * before Show(), since the board's views are built in the one frame it steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/Elements/Floors/Pad.h"
#include "board/Elements/Pieces/Block.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Container.h"
#include "board/Elements/Pieces/Oil.h"
#include "board/Elements/Pieces/Spread.h"
#include "board_view/FieldViewUtils.h"
#include "core/Localization/LocalizationService.h"
#include "core/Settings/LocalizationSettings.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerEventData.h"
#include "tests/board_view/FieldViewFixture.h"
#include "tests/support/TempFolder.h"

namespace Tidewell::Game::Testing {
namespace {

using D = ElementDirection;
using Toggled = std::pair<Render::Vector2Int, SlotInteractionType>;

// Makes a new chip on each call, so a test that looks up the chip's view later has to keep the
// pointer it put in the cell.
std::shared_ptr<Chip> NewChip(ElementColor color = ElementColor::Red) {
    return std::make_shared<Chip>(D::Down, color, false, false);
}

// The features stand side by side in row 6, one to a column, so that each lookup by cell can match
// just one of them. Pieces and floors sit in lower rows.
TEST_F(FieldViews, SetUpBuildsEveryFeatureAndPieceViewAndRaisesTheInputLockOnce) {
    At(1, 6).Emitter = true;
    At(2, 6).Turn = true;
    At(3, 6).Water = true;
    At(4, 6).TrapLock = true;
    At(4, 6).SetFloor(std::make_shared<Spread>());  // a spread over a lock trap hides the trap
    At(5, 6).Route = true;
    At(6, 6).Exit = true;
    auto chip = NewChip();
    At(1, 1).SetElement(chip);
    At(1, 1).SetFloor(std::make_shared<Oil>());
    // Four colours make a container over 2 x 2 cells. The cell that holds it, (2, 5), is the upper
    // left one: the block spans columns 2 and 3 and rows 4 and 5.
    auto wide =
        std::make_shared<Tidewell::Game::Container>(std::make_shared<std::vector<ElementColor>>(4, ElementColor::Blue));
    At(2, 5).SetElement(wide);
    auto pad = std::make_shared<Pad>();
    At(5, 3).SetFloor(pad);

    FieldView& view = Show();
    EXPECT_EQ(game->UILockCount(), 1);
    EXPECT_EQ(view.Elements().Count(), 2U);
    // The spread, the oil and the pad. The features in row 6 are counted neither here nor among
    // the elements.
    EXPECT_EQ(view.Floors().Count(), 3U);
    EXPECT_NE(view.GetWaterView(&At(3, 6), false), nullptr);
    EXPECT_NE(view.GetRouteView(&At(5, 6)), nullptr);
    ASSERT_NE(view.GetTrapView(&At(4, 6)), nullptr);
    // The hidden trap still has a view; just its spine's node is switched off, so it can be shown
    // again without being built anew.
    EXPECT_FALSE(view.GetTrapView(&At(4, 6))->TrapSpine()->GetNode().ActiveSelf());
    // The piece is placed before the floor under it.
    const auto& children = view.Container()->Children();
    // The result children.size() means "not found". A piece missing from the container therefore
    // fails the comparison below, as no index is greater than that.
    const auto index = [&](const Engine::Node& node) {
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i] == &node) return i;
        return children.size();
    };
    EXPECT_LT(index(view.GetElementView(chip.get(), true)->GetNode()),
              index(view.GetFloorView(At(1, 1).Floor.get(), true)->GetNode()));
    // Pieces and floors over 2 x 2 cells sit at the corner their cells share.
    const Engine::Vector3 corner = view.GetElementView(wide.get(), true)->GetNode().LocalPosition();
    // 3 * 0.78 = 2.34 is the right edge of column 2, and 5 * 0.78 = 3.9 is the lower edge of row
    // 5.
    EXPECT_NEAR(corner.x, 2.34F, 1e-4F);
    EXPECT_NEAR(corner.y, 3.9F, 1e-4F);
    const Engine::Vector3 padAt = view.GetFloorView(pad.get(), true)->GetNode().LocalPosition();
    EXPECT_NEAR(padAt.x, 5 * 0.78F + 0.78F, 1e-4F);
    EXPECT_NEAR(padAt.y, 3 * 0.78F, 1e-4F);
    // The board waits off-screen to the left, then a cell's world position follows the wrapper.
    EXPECT_LT(view.FieldStartPosition().x, view.FieldFinalPosition().x);
    // At rest the board is centred on x = 0: eight tiles of 0.78 are 6.24 wide, so its left edge
    // ends at -3.12.
    EXPECT_FLOAT_EQ(view.FieldFinalPosition().x, -8 * 0.78F / 2);
    const Render::Vector2 cell = view.GridToWorldPosition({1, 1});
    // The centre of column 1 is 1.5 * 0.78 = 1.17 from the board's edge. It is measured from the
    // start position because the board has not slid in yet.
    EXPECT_NEAR(cell.x, view.FieldStartPosition().x + 1.17F, 1e-4F);
    // GetChipView returns the element's own view under another interface, not a second object, and
    // null for a piece that is no chip.
    EXPECT_EQ(view.GetChipView(chip), dynamic_cast<IChipMarkView*>(view.GetElementView(chip.get(), true)));
    EXPECT_EQ(view.GetChipView(wide), nullptr);
}

// A board of zero width and height, to run the building code with no cells to visit.
class EmptyFieldViews : public FieldViews {
public:
    EmptyFieldViews() : FieldViews({0, 0}) {}
};

// With no cells the layout sums must still give a real number, and the lock must still be taken
// and returned. Otherwise input would stay blocked, or the count would be out of step when the
// game starts.
TEST_F(EmptyFieldViews, ABoardOfNoCellsBuildsNothingAndStillTakesTheLock) {
    FieldView& view = Show();
    EXPECT_EQ(game->UILockCount(), 1);
    EXPECT_EQ(view.Elements().Count(), 0U);
    EXPECT_FALSE(std::isnan(view.FieldStartPosition().x));
    Signal<GameStartedSignal>()->Fire();
    EXPECT_EQ(game->UILockCount(), 0);
}

TEST_F(FieldViews, TheMediatorHoldsItsSubscriptionsOnlyWhileItIsRegistered) {
    std::vector<Toggled> toggled;
    Engine::Connection hear = Signal<ToggleSlotSignal>()->Subscribe(
        [&](Render::Vector2Int cell, SlotInteractionType type) { toggled.emplace_back(cell, type); });
    auto chip = NewChip();
    At(2, 2).SetElement(chip);
    FieldView& view = Show();
    // The total shows that no signal was left out; the single listener on the two signals below
    // shows that they were not subscribed to twice.
    EXPECT_EQ(mediator->Subscriptions(), static_cast<std::size_t>(FieldViewMediator::SignalCount));
    EXPECT_EQ(Signal<ElementFallingSignal>()->ListenerCount(), 1U);
    EXPECT_EQ(Signal<ChestsSwitchFinishSignal>()->ListenerCount(), 1U);
    // The view raises its own event and knows nothing of the signal. The mediator passes it on, so
    // the entry in toggled proves that link.
    view.SlotToggle.Raise({2, 2}, SlotInteractionType::PointerDown);
    ASSERT_EQ(toggled.size(), 1U);

    // The scene's container ends first: the mediator is removed, the view stays.
    auto falling = Signal<ElementFallingSignal>();
    // These pointers are taken before Dispose() so that the signals can still be fired and counted
    // without asking an ended container for them.
    auto hints = Signal<ShowHintsSignal>();
    auto touched = Signal<ElementTouchedSignal>();
    auto started = Signal<GameStartedSignal>();
    auto toggle = Signal<ToggleSlotSignal>();
    container.Dispose();
    EXPECT_TRUE(mediator->Unregistered);
    EXPECT_EQ(mediator->Subscriptions(), 0U);
    EXPECT_EQ(falling->ListenerCount(), 0U);
    EXPECT_EQ(hints->ListenerCount(), 0U);
    // Nothing reaches the view any more, and its toggles reach nobody.
    touched->Fire(chip);
    started->Fire();
    // The count would have dropped to 0 had GameStartedSignal still reached the view.
    EXPECT_EQ(game->UILockCount(), 1);
    view.SlotToggle.Raise({2, 2}, SlotInteractionType::PointerUp);
    EXPECT_EQ(toggled.size(), 1U);
}

// Follows one lock count through the ways a move can end. Each step starts from the count the last
// one left, so the order of the blocks matters.
TEST_F(FieldViews, TheInputLockIsBalancedOverAMoveABoosterAndACancelledSwipe) {
    int iterations = 0;
    // Counts the requests for the next game iteration. One is due for each ShowHypeMessageSignal,
    // with or without praise.
    Engine::Connection hear = Signal<RequestGameIterationSignal>()->Subscribe([&] { ++iterations; });
    At(3, 3).SetElement(NewChip());
    FieldView& view = Show();
    ASSERT_EQ(game->UILockCount(), 1);
    Signal<GameStartedSignal>()->Fire();
    EXPECT_EQ(game->UILockCount(), 0);

    // A quiet move: the lock it took is given back at once.
    game->LockUI();
    game->MovePoints = 300;  // equal to the first threshold: no praise
    Signal<ShowHypeMessageSignal>()->Fire();
    EXPECT_EQ(game->UILockCount(), 0);
    EXPECT_EQ(iterations, 1);

    // A booster's move with praise: given back once the praise has played.
    game->LockUI();
    // The booster is announced before its points are. The lock taken above must be returned once,
    // not once for the booster and again for the praise.
    Signal<BoosterApplySignal>()->Fire(BoosterType::Bomb, game->Field->Item(3, 3), nullptr, nullptr);
    game->MovePoints = 301;
    Signal<ShowHypeMessageSignal>()->Fire();
    // 301 is over the first threshold of 300, so praise plays. Until it ends the lock stays and no
    // iteration is requested.
    EXPECT_EQ(game->UILockCount(), 1);
    EXPECT_EQ(iterations, 1);
    // Until() gives up after five seconds without failing, so the count is checked again on the
    // next line.
    Until([&] { return iterations == 2; });
    EXPECT_EQ(iterations, 2);
    EXPECT_EQ(game->UILockCount(), 0);

    // A swipe that never passes the threshold takes nothing; a praise with no lock held takes none below 0.
    const auto* camera = Render::Camera::Main();
    UI::PointerEventData press;
    press.position = camera->WorldToScreen({view.GridToWorldPosition({3, 3}).x, view.GridToWorldPosition({3, 3}).y, 0});
    view.OnPointerDown(press);
    UI::PointerEventData drag = press;
    drag.position.x += 2;
    view.OnDrag(drag);
    view.OnPointerUp(drag);
    game->MovePoints = 0;
    // Zero points count as a quiet move: the third iteration is requested at once, and the lock
    // count, already 0, stays there.
    Signal<ShowHypeMessageSignal>()->Fire();
    EXPECT_EQ(game->UILockCount(), 0);
    EXPECT_EQ(iterations, 3);
}

// Adds pointer input to the fixture: screen points worked out from board points, one helper for
// each handler, and a record of the toggles sent.
class FieldInput : public FieldViews {
public:
    // Shows the board, then fixes the drag threshold at 10 pixels so that the shifts in the tests
    // do not depend on the view's default. The connection is kept in a member so that it outlasts
    // this call.
    FieldView& Ready() {
        FieldView& view = Show();
        view.SetDragThreshold(10);
        hear = Signal<ToggleSlotSignal>()->Subscribe(
            [this](Render::Vector2Int cell, SlotInteractionType type) { toggled.emplace_back(cell, type); });
        return view;
    }
    // The screen point of a board point in cells (3.5, 3.5: cell (3, 3)'s centre) plus a shift in pixels
    // (x right, y down).
    Render::Vector2 Screen(Render::Vector2 cell, Render::Vector2 pixels = {}) const {
        // Cell (0, 0)'s centre is the board point (0.5, 0.5), hence the 0.5 taken off below. For
        // 3.5 the offset is 3 * 0.78 = 2.34 from that centre.
        const Render::Vector2 centre = fieldView->GridToWorldPosition({0, 0});
        const float tile = FieldViewUtils::TileSize.x;
        const Render::Vector2 at = Render::Camera::Main()->WorldToScreen(
            {centre.x + (cell.x - 0.5F) * tile, centre.y + (cell.y - 0.5F) * tile, 0});
        return {at.x + pixels.x, at.y + pixels.y};
    }
    void Down(Render::Vector2 screen) { Send(&FieldView::OnPointerDown, screen); }
    void Drag(Render::Vector2 screen) { Send(&FieldView::OnDrag, screen); }
    void Up(Render::Vector2 screen) { Send(&FieldView::OnPointerUp, screen); }
    void Drop(Render::Vector2 screen) { Send(&FieldView::OnDrop, screen); }
    // Each event gets fresh data that carries just a position. Whatever links a drag or a release
    // to its press must be remembered by the view itself.
    void Send(void (FieldView::*handler)(UI::PointerEventData&), Render::Vector2 screen) {
        UI::PointerEventData data;
        data.position = screen;
        (fieldView->*handler)(data);
    }

    std::vector<Toggled> toggled;
    Engine::Connection hear;
};

TEST_F(FieldInput, APressGivesItsDownAndUpAndAtMostOneSwipeAimedFromThePressedCell) {
    struct Case {
        std::string name;
        std::vector<Render::Vector2> drags;  // pixels from the press
        std::vector<Toggled> expected;
    };
    const Render::Vector2Int c{3, 3};
    // The tap moves 5 pixels, under the threshold of 10, so there is no swipe. The long drag
    // swipes at its first step of 20, and the later steps add nothing, though the release reports
    // the cell it ends over. A drag of 30 up is less than half a tile, so its release is still in
    // (3, 3). A diagonal with equal shifts favours no neighbour, and the swipe names the pressed
    // cell itself.
    const std::vector<Case> cases{
        {"tap", {{4, 3}}, {{c, SlotInteractionType::PointerDown}, {c, SlotInteractionType::PointerUp}}},
        {"long drag right over several cells",
         {{20, 0}, {60, 5}, {120, 10}, {0, -200}},
         {{c, SlotInteractionType::PointerDown},
          {{4, 3}, SlotInteractionType::Swipe},
          {{3, 6}, SlotInteractionType::PointerUp}}},
        {"up the screen is up the board",
         {{0, -30}},
         {{c, SlotInteractionType::PointerDown},
          {{3, 4}, SlotInteractionType::Swipe},
          {{3, 3}, SlotInteractionType::PointerUp}}},
        {"diagonal",
         {{30, 30}},
         {{c, SlotInteractionType::PointerDown}, {c, SlotInteractionType::Swipe}, {c, SlotInteractionType::PointerUp}}},
    };
    // One view serves all the cases, so a press that left state behind would show up in the case
    // after it.
    Ready();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        toggled.clear();
        const Render::Vector2 press = Screen({3.5F, 3.5F});
        Down(press);
        Render::Vector2 last = press;
        for (Render::Vector2 d : one.drags) {
            last = {press.x + d.x, press.y + d.y};
            Drag(last);
        }
        Up(last);
        // A drop is sent after the release too, and the expected lists hold one PointerUp: the
        // second of the two must add nothing.
        Drop(last);
        EXPECT_EQ(toggled, one.expected);
    }
}

TEST_F(FieldInput, NoCellOffTheBoardIsEverSent) {
    Ready();
    // A press off the board, and its drag and release: nothing.
    Down(Screen({-1.5F, 3.5F}));
    Drag(Screen({-1.5F, 3.5F}, {50, 0}));
    Up(Screen({-1.5F, 3.5F}, {50, 0}));
    EXPECT_TRUE(toggled.empty());
    // A swipe outward from an edge cell is dropped; the release beyond the edge ends the press on the edge.
    Down(Screen({0.5F, 2.5F}));
    // The swipe would aim at (-1, 2). It is left out altogether, not moved back to the edge cell
    // as the release is.
    Drag(Screen({0.5F, 2.5F}, {-40, 0}));
    Up(Screen({-0.7F, 2.5F}));
    const std::vector<Toggled> expected{{{0, 2}, SlotInteractionType::PointerDown},
                                        {{0, 2}, SlotInteractionType::PointerUp}};
    EXPECT_EQ(toggled, expected);
    for (const Toggled& each : toggled) {
        EXPECT_GE(each.first.x, 0);
        EXPECT_GE(each.first.y, 0);
        EXPECT_LT(each.first.x, 8);
        EXPECT_LT(each.first.y, 8);
    }
}

}  // namespace
}  // namespace Tidewell::Game::Testing

namespace Tidewell::Game::Testing {
namespace {

// The score labels under the board, in the order they were made.
std::vector<PointsView*> Labels(FieldView& view) {
    // Inactive labels are passed over, so the result holds just those in use at the time of the
    // call.
    std::vector<PointsView*> labels;
    for (Engine::Node* child : view.Container()->Children()) {
        if (auto* label = child->GetComponent<PointsView>(); label != nullptr && child->ActiveSelf())
            labels.push_back(label);
    }
    return labels;
}

// The delay starts at 0.15 seconds and grows by 0.1 with each label on the same cell. The 101
// shows at once but still takes a place in the count, so the label after it, third since the
// touch, waits 0.15 + 2 * 0.1 = 0.35.
TEST_F(FieldViews, LabelsOnOneCellAreStaggeredUntilTheNextTouchAndBigScoresShowAtOnce) {
    FieldView& view = Show();
    const auto cell = game->Field->Item(2, 2);
    auto points = Signal<PointsAccruedSignal>();
    for (int i = 0; i < 3; ++i) points->Fire(100, cell, std::nullopt);
    view.SlotToggle.Raise({0, 0}, SlotInteractionType::PointerDown);
    points->Fire(100, cell, std::nullopt);              // counted from the touch again
    points->Fire(101, cell, std::nullopt);              // big: at once
    Signal<CollectResourceSignal>()->Fire("+2", cell);  // the sixth on this cell since the touch: 0.2 + 0.15
    points->Fire(100, game->Field->Item(5, 5), ElementColor::Red);  // coloured, on its own cell: at once
    const std::vector<PointsView*> labels = Labels(view);
    ASSERT_EQ(labels.size(), 7U);
    const std::vector<double> expected{0.15, 0.25, 0.35, 0.15, 0, 0.35, 0};
    // The value -1 means "not seen yet". A label that never appears keeps it and fails the
    // comparison at the end.
    std::vector<double> shown(labels.size(), -1);
    // No frame has passed since the labels were made, so all the delays run from this one moment.
    const double start = Engine::Time::TimeSinceStart();
    Until([&] {
        bool all = true;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (shown[i] < 0 && labels[i]->Alpha() > 0) shown[i] = Engine::Time::TimeSinceStart() - start;
            all = all && shown[i] >= 0;
        }
        return all;
    });
    // Appearance is noticed just once a frame, so the times are a little late; the tolerance
    // allows for that.
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_NEAR(shown[i], expected[i], 0.025) << "label " << i;
}

// Three columns, each with a chip in row 4 facing down and something different in row 3: a chip
// that falls, a block, and water with no piece on it.
TEST_F(FieldViews, AStoppedPieceBumpsTheFallingPieceOrTheEmptyWaterAheadOfItAndNothingElse) {
    auto stopper = std::make_shared<Chip>(D::Down, ElementColor::Red, false, false);
    auto ahead = std::make_shared<Chip>(D::Down, ElementColor::Blue, false, false);
    auto stuck = std::make_shared<Chip>(D::Down, ElementColor::Green, false, false);
    auto overWater = std::make_shared<Chip>(D::Down, ElementColor::Green, false, false);
    At(1, 4).SetElement(stopper);
    At(1, 3).SetElement(ahead);
    At(4, 4).SetElement(stuck);
    At(4, 3).SetElement(std::make_shared<Block>(D::Down));  // does not fall
    At(6, 4).SetElement(overWater);
    At(6, 3).Water = true;
    FieldView& view = Show();
    auto stop = Signal<StopFallingSignal>();
    // Reads the vertical speed of a piece's body. It is read right after the signal with no frame
    // between, so it is the push itself and not what the spring makes of it later.
    const auto wobble = [&](const IElement* element) { return view.GetElementView(element, true)->BodyVelocity().y; };
    stop->Fire(stopper, nullptr);
    EXPECT_LT(wobble(ahead.get()), 0);  // pushed on down
    stop->Fire(stuck, nullptr);
    EXPECT_EQ(wobble(At(4, 3).Element.get()), 0);
    stop->Fire(overWater, nullptr);
    EXPECT_EQ(view.GetWaterView(&At(6, 3), true)->Water()->AnimationName(), ObstacleView::ActionAnimationName);
}

}  // namespace
}  // namespace Tidewell::Game::Testing

namespace Tidewell::Game::Testing {
namespace {

// Adds the localization service. The bindings are made in the constructor because Show() starts
// the container.
class LocalizedFieldViews : public FieldViews {
public:
    LocalizedFieldViews() {
        auto locales = std::make_shared<LocalizationSettings>();
        locales->DefaultLocale = "en";
        locales->Locales = {{"en", "English"}, {"ru", "Русский"}};
        container.BindInstance(locales);
        container.BindInstance(preferences);
        container.Bind<Localization::LocalizationService>();
    }
    // The service's state is static, so a language loaded here would carry over into later tests
    // if it were not reset.
    ~LocalizedFieldViews() override { Localization::LocalizationService::ResetState(); }

    // Must stay declared before preferences, whose initialiser uses the path. It is also destroyed
    // after it, so the folder outlives the store.
    TestKit::TempFolder folder{"field-view"};
    std::shared_ptr<Engine::PreferenceStore> preferences =
        std::make_shared<Engine::PreferenceStore>(folder.Path() / "prefs.json");
};

TEST_F(LocalizedFieldViews, TheNoMovesNoticeComesInTheLocalesLanguage) {
    FieldView& view = Show();
    auto localization = container.Resolve<Localization::LocalizationService>();
    // Fires the signal and returns the name of the view's last child, which is the popup just
    // added. Popups of earlier calls may still be there, so the position matters.
    const auto notice = [&] {
        Signal<NoMovesSignal>()->Fire();
        const std::vector<Engine::Node*> children = view.GetNode().Children();
        return children.back()->Name();
    };
    localization->LoadLocalizationData("ru");
    EXPECT_EQ(notice(), "NoMovesPopupRu");
    localization->LoadLocalizationData("en");
    EXPECT_EQ(notice(), "NoMovesPopup");
    // The sound is the same in both languages and plays once for each notice.
    EXPECT_EQ(audio->Count(FieldView::NoMovesSoundId), 2);
}

}  // namespace
}  // namespace Tidewell::Game::Testing
