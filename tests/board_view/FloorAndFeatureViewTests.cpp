/*
 * Tests the views of floors and cell features singly, with no field view around them. A test fills
 * a cell of a 6 x 6 matrix, makes the view from its layout, gives it its helpers with Construct
 * where it has that step, and then its data with Initialize. Oil and route views also report to an
 * overlay shared by all views of their kind, which redraws on a frame, so the UI must be stepped
 * before its map or mesh is read. The last test reaches an emitter through signals and its
 * mediator instead of direct calls.
 */
#include "BoardViewFixture.h"

#include "board/Elements/Floors/Pad.h"
#include "board/Elements/Floors/Strip.h"
#include "board/Elements/Pieces/Oil.h"
#include "board/Elements/Pieces/Spread.h"
#include "board_view/Features/EmitterView.h"
#include "board_view/Features/EmitterViewMediator.h"
#include "board_view/Features/SlotFeatureViews.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Floors/OilView.h"
#include "board_view/Floors/PadView.h"
#include "board_view/Floors/SpreadView.h"
#include "board_view/Floors/StripView.h"
#include "board_view/Overlays/CommonOilView.h"
#include "board_view/Overlays/CommonRouteView.h"
#include "board_view/Overlays/RouteView.h"
#include "board_view/Tiles/TileMap.h"
#include "platform/engine/Resources.h"
#include "platform/inject/Container.h"
#include "platform/tween/TweenManager.h"

namespace Tidewell::Game::Testing {
namespace {

using D = ElementDirection;

// Holds the matrix, the board preview's node and its two overlays. The raw pointers are borrowed
// from the scene and must not be deleted.
class FloorAndFeatureViewTest : public BoardViewTest {
protected:
    FloorAndFeatureViewTest() {
        _field = std::make_shared<SlotMatrix>(Render::Vector2Int{6, 6}, nullptr);
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < 6; ++y) {
                auto slot = std::make_shared<Slot>();
                // Each slot is told its matrix and its coordinates, which must agree with the
                // index it is stored under.
                slot->Field = _field;
                slot->Position = {x, y};
                _field->Item(x, y) = slot;
            }
        }
        // The overlays as the board preview's layout has them, at the origin.
        UI::LayoutResult made = _ui.Loader().Instantiate("Layouts/Board/BoardPreview", _ui.Root().GetScene());
        _board = made.Root();
        // Both lookups are used without a null check, so the layout has to keep these paths and
        // components.
        _oil = _board->Find("Wrapper/Oil")->GetComponent<CommonOilView>();
        _routes = _board->Find("Wrapper/Routes")->GetComponent<CommonRouteView>();
    }
    Slot& At(int x, int y) { return *_field->Item(x, y); }

    // Places the view at its cell's world position and returns the component found on the layout's
    // root. The view is not ready yet: the caller still has to construct and initialise it.
    template <class T>
    T& Make(const std::string& layout, Render::Vector2Int cell) {
        UI::LayoutResult made = _ui.Loader().Instantiate("Layouts/Board/" + layout, *_board->Find("Wrapper/Container"));
        const Render::Vector2 at = FieldViewUtils::ToWorldCoords(cell);
        made.Root()->SetLocalPosition({at.x, at.y, 0});
        return *made.RootComponent<T>();
    }
    // Completes the cell, trap flag included, before the view is initialised from its floor. The
    // overlay is passed in Construct, and the view registers with it by itself.
    OilView& MakeOil(Render::Vector2Int cell, bool trap) {
        At(cell.x, cell.y).TrapLock = trap;
        At(cell.x, cell.y).SetFloor(std::make_shared<Oil>());
        auto& view = Make<OilView>("OilView", cell);
        view.Construct({nullptr, _resources, _oil});
        view.Initialize(dynamic_cast<const Oil&>(*At(cell.x, cell.y).Floor), true);
        return view;
    }

    // Uses the runtime of the base class's UI, which is already built when this member is
    // initialised and is destroyed after it.
    Tween::TweenManager _tweens{_ui.GetRuntime()};
    std::shared_ptr<Engine::Resources> _resources = std::make_shared<Engine::Resources>(TIDEWELL_CONFIG_DIR);
    std::shared_ptr<SlotMatrix> _field;
    Engine::Node* _board = nullptr;
    CommonOilView* _oil = nullptr;
    CommonRouteView* _routes = nullptr;
};

TEST_F(FloorAndFeatureViewTest, TheOilOutlineFollowsItsViewsAndEmptiesOnceWhenTheLastGoes) {
    auto* tiles = _oil->GetNode().GetComponent<TileMap>();
    OilView& first = MakeOil({1, 1}, false);
    _ui.Step();
    EXPECT_FALSE(_oil->Drawn());  // not before Initialize
    EXPECT_EQ(tiles->Graphics()->Offset(), 0);

    // From here on, views can mark cells. The first view was made too early for that, so it is
    // constructed again and registered by hand; the later ones need no such help.
    _oil->Initialize(*_field);
    first.Construct({nullptr, _resources, _oil});
    _oil->Register(&first);
    OilView& second = MakeOil({2, 1}, false);
    // One left of the board's origin: registered, but marks no cell.
    OilView& outside = MakeOil({0, 0}, false);
    // The overlay goes by the node's position, not by the cell the view was made for. An x of -0.2
    // is column -1 when rounded down; cutting off the fraction would give 0 and wrongly mark (0,
    // 0).
    outside.GetNode().SetLocalPosition({-0.2f, 0.3f, 0});
    _ui.Step();
    EXPECT_TRUE(_oil->Drawn());
    EXPECT_TRUE(_oil->Map().At(1, 1));
    EXPECT_TRUE(_oil->Map().At(2, 1));
    EXPECT_FALSE(_oil->Map().At(0, 0));
    // Two separate squares would have eight corners. The two on the common side are shared, which
    // leaves six.
    EXPECT_EQ(tiles->Graphics()->Offset(), 6);  // the six corners of two cells side by side
    // The view off the board is counted as well: registration and marking a cell are separate
    // things.
    EXPECT_EQ(_oil->Count(), 3u);

    // Removal: every view leaves; the mesh is emptied in the next frame, and left alone after.
    for (OilView* view : {&first, &second, &outside}) _oil->Unregister(view);
    _oil->Unregister(&first);  // absent: nothing happens
    _ui.Step();
    EXPECT_FALSE(_oil->Drawn());
    EXPECT_EQ(tiles->Graphics()->Offset(), 0);
}

TEST_F(FloorAndFeatureViewTest, ATrappedOilGoesInTheSameCallWithoutADestroyAnimation) {
    _oil->Initialize(*_field);
    OilView& trapped = MakeOil({2, 2}, true);
    EXPECT_TRUE(trapped.HasTrap());
    EXPECT_EQ(trapped.MainSkeleton()->AnimationName(), "idle");  // a trapped oil with idles loops "idle"
    EXPECT_EQ(_oil->Count(), 1u);
    int answers = 0;
    // No frame is stepped before the checks, so the answer and the removal from the overlay must
    // both happen inside this call.
    trapped.RemoveElement([&answers] { ++answers; });
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(_oil->Count(), 0u);

    OilView& plain = MakeOil({3, 2}, false);
    // The contrast to the trapped oil: this one moves to the animation layer and answers later, so
    // the count is still 1 on the next line.
    plain.RemoveElement([&answers] { ++answers; });
    EXPECT_EQ(answers, 1);  // after its destroy animation
    EXPECT_EQ(plain.Layer(), FieldViewUtils::Layers::Animation);
    const std::string played = plain.MainSkeleton()->AnimationName();
    // The animation has three variants, and which one plays is not fixed, so the test accepts each
    // of them.
    EXPECT_TRUE(played == "destroy" || played == "destroy2" || played == "destroy3") << played;
    _ui.RunFor(1.0);
    EXPECT_EQ(answers, 2);
}

// The numbers here fix the drawing order. A change to one of them can put a floor above or below
// something it used to share the board with correctly.
TEST_F(FloorAndFeatureViewTest, FloorLayersAndAlphas) {
    At(3, 5).SetFloor(std::make_shared<Spread>());
    auto& spread = Make<SpreadView>("SpreadView", {3, 5});
    spread.Construct({nullptr, _resources, nullptr});
    spread.Initialize(dynamic_cast<const Spread&>(*At(3, 5).Floor), true, true);
    EXPECT_EQ(spread.Layer(), 400 + 64);
    spread.SetLayer(465);
    // The waves follow the main layer 100 below it: 465 - 100 = 365. Setting one without the other
    // would pull the two apart.
    EXPECT_EQ(spread.SkeletonWavesAnimation()->SortingOrder(), 365);
    // A trapped spread installed with animation does not spawn; it queues its idles.
    At(2, 2).TrapLock = true;
    At(2, 2).SetFloor(std::make_shared<Spread>());
    auto& trapped = Make<SpreadView>("SpreadView", {2, 2});
    trapped.Construct({nullptr, _resources, nullptr});
    trapped.Initialize(dynamic_cast<const Spread&>(*At(2, 2).Floor), true, true);
    trapped.Install(true);
    EXPECT_NE(trapped.MainSkeleton()->AnimationName(), "spawn");
    // A hint is ignored while the spread is trapped. On the free spread below, both skeletons take
    // up the pointer animation together.
    trapped.Hint();
    EXPECT_NE(trapped.MainSkeleton()->AnimationName(), "pointer");
    spread.Hint();
    EXPECT_EQ(spread.MainSkeleton()->AnimationName(), "pointer");
    EXPECT_EQ(spread.SkeletonWavesAnimation()->AnimationName(), "pointer");

    At(1, 1).SetFloor(std::make_shared<Pad>());
    auto& pad = Make<PadView>("PadView", {1, 1});
    pad.Construct({nullptr, _resources, nullptr});
    pad.Initialize(dynamic_cast<const Pad&>(*At(1, 1).Floor), true);
    // The sum is 502, well above the 464 of the spread.
    EXPECT_EQ(pad.Layer(), 400 + 1 - 10 + 111);
    pad.FreePad();
    EXPECT_EQ(pad.SkeletonAnimation()->AnimationName(), "transition");
    // A pad leaves by FreePad(), not by removal. Asking for removal is an error and throws, even
    // with an empty callback.
    EXPECT_THROW(pad.RemoveElement({}), FloorViewError);

    At(4, 4).SetFloor(std::make_shared<Strip>(2, 1, D::Right));
    auto& strip = Make<StripView>("StripView", {4, 4});
    // A strip has no Construct step here; its floor data is enough.
    strip.Initialize(dynamic_cast<const Strip&>(*At(4, 4).Floor));
    // The strip remembers the alpha it was given and reports it back, but does not pass it to its
    // renderer.
    strip.SetAlpha(0);
    EXPECT_FLOAT_EQ(strip.Alpha(), 0);
    EXPECT_FLOAT_EQ(strip.Renderer()->Alpha(), 1);  // still visible
}

TEST_F(FloorAndFeatureViewTest, RouteViewsFindTheirEndsAndTurnTheirTrack) {
    _routes->Initialize(*_field);
    // A route along row 2 from the board's left edge: (0, 2) Left-Right, (1, 2) Left-Right, (2, 2) Left-Up.
    for (auto [x, directions] :
         {std::pair{0, std::vector{D::Left, D::Right}}, std::pair{1, std::vector{D::Left, D::Right}},
          std::pair{2, std::vector{D::Left, D::Up}}}) {
        // All three cells are made route cells before the first view exists. A view looks at its
        // neighbours to find out whether it is an end, so (1, 2) would be taken for one if (2, 2)
        // were still empty.
        At(x, 2).Route = true;
        At(x, 2).RouteDirections = directions;
    }
    auto make = [&](int x) -> RouteView& {
        auto& view = Make<RouteView>("RouteView", {x, 2});
        view.Construct(_routes);
        view.Initialize(At(x, 2));
        return view;
    };
    RouteView& edge = make(0);
    RouteView& middle = make(1);
    RouteView& bend = make(2);
    EXPECT_TRUE(edge.EndPoint());     // its left side leads off the board
    EXPECT_FALSE(middle.EndPoint());  // both neighbours along it are route cells
    EXPECT_TRUE(bend.EndPoint());     // up leads to a cell off the route
    EXPECT_EQ(edge.Renderer()->SortingOrder(), 398);
    // The turn is applied to the renderer's parent node, so the angle has to be read there and not
    // on the renderer.
    Engine::Node& track = *edge.Renderer()->GetNode().Parent();
    EXPECT_FLOAT_EQ(track.LocalRotation(), 90);  // (Left, Right): the straight piece turned
    // Each call sets the angle outright and does not add to the last one: the results run 90, -90,
    // 180.
    edge.AdjustRoute({D::Down, D::Right});
    EXPECT_FLOAT_EQ(track.LocalRotation(), 90);  // a bend at 90
    edge.AdjustRoute({D::Left, D::Up});
    EXPECT_FLOAT_EQ(track.LocalRotation(), -90);
    edge.AdjustRoute({D::Up, D::Right});
    EXPECT_FLOAT_EQ(track.LocalRotation(), 180);
    // The overlay collects its views on a frame, so its map is not read before this step.
    _ui.Step();
    EXPECT_TRUE(_routes->Drawn());
    // DirectionIn is the first of the cell's two directions. A cell off the route, such as (3, 3)
    // below, keeps None.
    EXPECT_EQ(_routes->Map().At(1, 2)->DirectionIn, D::Left);
    EXPECT_TRUE(_routes->Map().At(0, 2)->EndPoint);
    EXPECT_EQ(_routes->Map().At(3, 3)->DirectionIn, D::None);
}

// Covers the emitter view by direct calls: the turn is fixed at Initialize, and the light follows
// Touch and Release.
TEST_F(FloorAndFeatureViewTest, EmittersTurnToTheirLaunchAndLightOnlyWhileHeld) {
    auto& up = Make<EmitterView>("EmitterView", {1, 5});
    up.Initialize({1, 5}, D::Up);
    // The picture points down at rest, so Down needs no turn and Up needs half a turn.
    EXPECT_FLOAT_EQ(up.GetNode().LocalRotation(), 180);
    auto& down = Make<EmitterView>("EmitterView", {2, 5});
    down.Initialize({2, 5}, D::Down);
    EXPECT_FLOAT_EQ(down.GetNode().LocalRotation(), 0);
    EXPECT_EQ(down.RendererIcon()->SortingOrder(), 401);
    EXPECT_EQ(down.RendererBackground()->SortingOrder(), 400);

    up.Touch(At(2, 5));  // another emitter's cell
    EXPECT_FALSE(up.Active());
    up.Touch(At(1, 5));
    // Touch without a cell lights the emitter whatever its position. Two touches in a row do not
    // add up: the single release below ends both.
    up.Touch();
    EXPECT_TRUE(up.Active());
    _ui.RunFor(0.3);
    // Held, the background fades in to half alpha and not to 1. Active() changes at once, while
    // the alpha needs the 0.3 seconds.
    EXPECT_NEAR(up.RendererBackground()->Alpha(), 0.5f, 1e-3f);
    up.Release(At(4, 4));  // any cell releases
    EXPECT_FALSE(up.Active());
    _ui.RunFor(0.3);
    EXPECT_NEAR(up.RendererBackground()->Alpha(), 0, 1e-3f);
    up.Release();  // not held: nothing
    EXPECT_FALSE(up.Active());
}

TEST_F(FloorAndFeatureViewTest, TurnsAndTraps) {
    auto& turn = Make<TurnView>("TurnView", {1, 1});
    // An angle of 30 is set so that "left alone" can be told from "set to 0".
    turn.GetNode().SetLocalRotation(30);  // the template's own
    turn.Initialize(D::Down);
    EXPECT_FLOAT_EQ(turn.GetNode().LocalRotation(), 30);
    turn.AdjustTurn(D::Left);
    // The new angle replaces the template's: -90, not 30 - 90 = -60.
    EXPECT_FLOAT_EQ(turn.GetNode().LocalRotation(), -90);

    // A lock trap under an oil starts hidden; shown again, it idles.
    At(3, 3).TrapLock = true;
    At(3, 3).SetFloor(std::make_shared<Oil>());
    auto& covered = Make<TrapView>("TrapView", {3, 3});
    covered.Construct(_resources);
    covered.Initialize(0, At(3, 3));
    EXPECT_FALSE(covered.TrapSpine()->GetNode().ActiveSelf());
    // The node is active again straight away; the idle animation is checked after 5.5 seconds,
    // when it has had time to begin.
    covered.ShowTrap();
    EXPECT_TRUE(covered.TrapSpine()->GetNode().ActiveSelf());
    _ui.RunFor(5.5);
    EXPECT_EQ(covered.TrapSpine()->AnimationName(), "idle");
    covered.Spawn();  // a lock trap's animation stays
    EXPECT_EQ(covered.TrapSpine()->AnimationName(), "idle");

    // The other kind of trap, in a cell with no floor over it. Unlike the lock trap, it does play
    // an animation on Spawn().
    At(4, 3).TrapSleep = true;
    auto& sleep = Make<TrapView>("TrapView", {4, 3});
    sleep.Construct(_resources);
    sleep.Initialize(1, At(4, 3));
    sleep.Spawn();
    EXPECT_EQ(sleep.TrapSpine()->AnimationName(), "spawn_foam");
    sleep.HideTrap();
    EXPECT_FALSE(sleep.TrapSpine()->GetNode().ActiveSelf());
}

// The same emitter behaviour as above, but through the mediator and the three signals it listens
// to.
TEST_F(FloorAndFeatureViewTest, TheEmitterLightsOnItsOwnPressAndDimsOnAnyMoveEndOrRelease) {
    // A container of its own with just these three signals. They are declared before Start() and
    // before the mediator is injected.
    Inject::Container container;
    container.DeclareSignal<PrepareElementEmitSignal>();
    container.DeclareSignal<CancelElementEmitSignal>();
    container.DeclareSignal<MoveMadeFinishSignal>();
    container.Start();
    UI::InstantiateOptions options;
    // The mediator is added before the node is activated, so it is part of the emitter from the
    // start.
    options.beforeActivate = [](Engine::Node& root) { root.AddComponent<EmitterViewMediator>(); };
    UI::LayoutResult made = _ui.Loader().Instantiate("Layouts/Board/EmitterView", _ui.Root().GetScene(), options);
    auto& emitter = *made.RootComponent<EmitterView>();
    // The emitter gets its cell before any signal is fired, because it compares that cell with the
    // one each press names.
    emitter.Initialize({2, 5}, D::Down);
    Inject::InjectNode(container, *made.Root());
    // Two frames let the injected mediator come up before the first signal.
    _ui.Step(2);
    auto prepare = container.Resolve<PrepareElementEmitSignal>();
    prepare->Fire(_field->Item(3, 5));  // another emitter
    EXPECT_FALSE(emitter.Active());
    prepare->Fire(_field->Item(2, 5));
    EXPECT_TRUE(emitter.Active());
    // The move ended at (0, 0), far from the emitter, and it still goes dark: the cell in this
    // signal makes no difference.
    container.Resolve<MoveMadeFinishSignal>()->Fire(_field->Item(0, 0));
    EXPECT_FALSE(emitter.Active());
    // Lit once more, as the move's end has put it out; otherwise the cancel below would have
    // nothing to show.
    prepare->Fire(_field->Item(2, 5));
    container.Resolve<CancelElementEmitSignal>()->Fire();
    EXPECT_FALSE(emitter.Active());
}

}  // namespace
}  // namespace Tidewell::Game::Testing
