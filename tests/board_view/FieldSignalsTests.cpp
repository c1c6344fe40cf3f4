/*
 * Fires the board view's signals one by one on a small board and checks that the field view reacts
 * and that the completion comes as often and as late as it should. Cases() is a table whose rows
 * hold functions for the board, the firing and the final check, together with the kind of
 * completion expected. The one parameterized test runs a row in a fixed order: lay the board, Show
 * the field, fire, wait for the answer, let more frames pass, then check. Pieces that the firing
 * step adds therefore have no view from the set-up, and state that may fade quickly is checked
 * inside the firing step, as the final check comes at least 30 frames later.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Elements/Decorators/RopeDecorator.h"
#include "board/Elements/Floors/Pad.h"
#include "board/Elements/Pieces/Block.h"
#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Chest.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Elements/Pieces/Oil.h"
#include "board/Elements/Pieces/Police.h"
#include "board/Elements/Pieces/Spread.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Floors/PadView.h"
#include "board_view/Pieces/BlockView.h"
#include "board_view/Pieces/BombView.h"
#include "board_view/Pieces/ChestView.h"
#include "board_view/Pieces/ChipView.h"
#include "board_view/Pieces/PieceArt.h"
#include "tests/board_view/FieldViewFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using D = ElementDirection;

// When a signal's completion is due.
enum class Due {
    None,    // it carries none, or the handler never calls it
    AtOnce,  // within the firing
    After,   // `seconds` after the firing (within two frames)
    Later,   // once, some frames later
    Once,    // once, within the firing or later, as the view's own animation goes
};

// One board view signal: the board it needs, how it is fired with a completion, when that completion is due,
// and what the view shows for it.
struct SignalCase {
    std::string name;
    std::function<void(FieldViews&)> lay;
    std::function<void(FieldViews&, const Action&)> fire;
    Due due = Due::None;
    double seconds = 0;
    std::function<void(FieldViews&)> check;
};

// Lets GoogleTest print a row by its name; without it a failure would show the row as raw bytes.
// It has to stay in the namespace of SignalCase to be found.
std::ostream& operator<<(std::ostream& out, const SignalCase& c) { return out << c.name; }

// Colour and direction are fixed, red and down, so a row that changes either can tell the new
// state from the old.
std::shared_ptr<Chip> NewChip(bool mark = false) {
    return std::make_shared<Chip>(D::Down, ElementColor::Red, false, mark);
}

// The piece in a cell, as its class.
template <class T = IElement>
std::shared_ptr<T> Piece(FieldViews& w, int x, int y) {
    // Gives null for an empty cell and also for a piece of another class.
    return std::dynamic_pointer_cast<T>(w.At(x, y).Element);
}
// Looks the view up by the piece now in the cell, so after a move it finds the view that belongs
// to the new cell's piece. With false a missing view comes back as null.
BaseElementView* ViewOf(FieldViews& w, int x, int y) {
    return w.fieldView->GetElementView(w.At(x, y).Element.get(), false);
}
std::string Playing(Skeleton::SkeletonAnimation* skeleton) { return skeleton ? skeleton->AnimationName() : ""; }

void AChip(FieldViews& w) { w.At(3, 3).SetElement(NewChip()); }

// A view spawns for a piece put on the board after the set-up.
void Place(FieldViews& w, Render::Vector2Int cell, std::shared_ptr<IElement> element) {
    w.At(cell.x, cell.y).SetElement(std::move(element));
}

// Runs while the tests are registered, before a fixture exists, which is why the rows hold
// functions that take the fixture instead of ready pieces and views.
std::vector<SignalCase> Cases() {
    return {
        {"01 ElementReplace", AChip,
         [](FieldViews& w, const Action& done) {
             // Read first, because Place puts the bomb into the same cell and the old chip could
             // no longer be reached through it. The shared pointer also keeps the chip alive for
             // the signal.
             auto old = Piece(w, 3, 3);
             auto fresh = std::make_shared<Bomb>(D::Down, false);
             Place(w, {3, 3}, fresh);
             w.Signal<ElementReplaceSignal>()->Fire(old, fresh, done);
         },
         Due::Later, 0,
         [](FieldViews& w) {
             EXPECT_EQ(w.fieldView->Elements().Count(), 1U);
             EXPECT_NE(dynamic_cast<BombView*>(ViewOf(w, 3, 3)), nullptr);
         }},
        {"02 ElementFalling", AChip,
         [](FieldViews& w, const Action& done) {
             // Held here so that the chip survives the moment when neither cell contains it.
             auto chip = Piece(w, 3, 3);
             w.At(3, 3).SetElement(nullptr);
             Place(w, {3, 2}, chip);
             w.Signal<ElementFallingSignal>()->Fire(chip, done);
         },
         Due::Later, 0,
         [](FieldViews& w) {
             const Engine::Vector3 at = ViewOf(w, 3, 2)->GetNode().LocalPosition();
             EXPECT_NEAR(at.y, FieldViewUtils::ToWorldCoords({3, 2}).y, 1e-3F);
         }},
        {"03 ElementEmit", nullptr,
         [](FieldViews& w, const Action& done) {
             auto chip = NewChip();
             Place(w, {1, 7}, chip);
             w.Signal<ElementEmitSignal>()->Fire(chip, false, done);
         },
         Due::After, 0.225, [](FieldViews& w) { EXPECT_FLOAT_EQ(ViewOf(w, 1, 7)->GetNode().LocalScale().x, 1); }},
        {"03 ElementEmit silent", nullptr,
         [](FieldViews& w, const Action& done) {
             auto chip = NewChip();
             Place(w, {1, 7}, chip);
             w.Signal<ElementEmitSignal>()->Fire(chip, true, done);
         },
         Due::AtOnce, 0, [](FieldViews& w) { EXPECT_NE(ViewOf(w, 1, 7), nullptr); }},
        {"04 FigureRemoving",
         [](FieldViews& w) {
             w.At(2, 2).SetElement(NewChip());
             w.At(3, 2).SetElement(NewChip());
         },
         [](FieldViews& w, const Action& done) {
             // Both chips are taken before their cells are overwritten. Two views go and the bonus
             // gets one, which leaves the single view that the check counts.
             std::vector<std::shared_ptr<Chip>> chips{Piece<Chip>(w, 2, 2), Piece<Chip>(w, 3, 2)};
             auto bonus = std::make_shared<Bomb>(D::Down, false);
             Place(w, {2, 2}, bonus);
             w.At(3, 2).SetElement(nullptr);
             w.Signal<FigureRemovingSignal>()->Fire(chips, bonus, nullptr, done);
         },
         Due::Later, 0, [](FieldViews& w) { EXPECT_EQ(w.fieldView->Elements().Count(), 1U); }},
        {"05 MatchRemoving", AChip,
         [](FieldViews& w, const Action&) {
             w.Signal<MatchRemovingSignal>()->Fire({Piece(w, 3, 3)}, w.game->Field->Item(3, 3));
         },
         Due::None, 0, [](FieldViews& w) { EXPECT_EQ(w.audio->Count(FieldView::MatchSoundId), 1); }},
        {"06 GameFinishing win", nullptr,
         [](FieldViews& w, const Action& done) { w.Signal<GameFinishingSignal>()->Fire(true, done); }, Due::After, 0.3,
         [](FieldViews& w) {
             EXPECT_EQ(w.audio->Count(FieldView::CollectAllSoundId), 1);
             EXPECT_EQ(w.audio->Count(FieldView::CompletedJingleSoundId), 1);
         }},
        {"06 GameFinishing loss", nullptr,
         [](FieldViews& w, const Action& done) { w.Signal<GameFinishingSignal>()->Fire(false, done); }, Due::AtOnce, 0,
         [](FieldViews& w) { EXPECT_EQ(w.audio->Count(FieldView::CollectAllSoundId), 0); }},
        {"07 ElementRemoving", AChip,
         [](FieldViews& w, const Action& done) {
             auto chip = Piece(w, 3, 3);
             // The completion is wrapped to look at the registry at the moment of the answer. The
             // chip itself stays in its cell, so it is the view that must be gone, not the piece.
             w.Signal<ElementRemovingSignal>()->Fire(chip, false, RemoveElementOptions{}, [&w, chip, done] {
                 EXPECT_EQ(w.fieldView->GetElementView(chip.get(), false), nullptr);  // gone before the answer
                 done();
             });
         },
         Due::Later, 0, [](FieldViews& w) { EXPECT_EQ(w.fieldView->Elements().Count(), 0U); }},
        {"08 ElementSpawn", nullptr,
         [](FieldViews& w, const Action& done) {
             auto chip = NewChip();
             Place(w, {5, 5}, chip);
             w.Signal<ElementSpawnSignal>()->Fire(chip, true, done);
         },
         Due::Once, 0, [](FieldViews& w) { EXPECT_NE(ViewOf(w, 5, 5), nullptr); }},
        {"09 FloorRemoving",
         [](FieldViews& w) {
             // The lock is set before the oil that covers it, both before Show, so the field
             // starts with the lock hidden under a floor.
             w.At(4, 4).TrapLock = true;
             w.At(4, 4).SetFloor(std::make_shared<Oil>());
         },
         [](FieldViews& w, const Action& done) {
             // Holding the floor keeps the pointer valid for the lookup inside the completion,
             // which may run some frames later.
             auto floor = w.At(4, 4).Floor;
             w.Signal<FloorRemovingSignal>()->Fire(floor, [&w, floor, done] {
                 EXPECT_EQ(w.fieldView->GetFloorView(floor.get(), false), nullptr);
                 done();
             });
             // The lock under the oil shows at once.
             EXPECT_TRUE(w.fieldView->GetTrapView(&w.At(4, 4))->TrapSpine()->GetNode().ActiveSelf());
         },
         Due::Once, 0, [](FieldViews& w) { EXPECT_EQ(w.fieldView->Floors().Count(), 0U); }},
        {"10 FloorSpawn", nullptr,
         [](FieldViews& w, const Action&) {
             auto oil = std::make_shared<Oil>();
             w.At(4, 4).SetFloor(oil);
             w.Signal<FloorSpawnSignal>()->Fire(oil);
         },
         Due::None, 0, [](FieldViews& w) { EXPECT_EQ(w.fieldView->Floors().Count(), 1U); }},
        {"11 ElementsSwapping",
         [](FieldViews& w) {
             w.At(3, 3).SetElement(NewChip());
             w.At(4, 3).SetElement(NewChip());
         },
         [](FieldViews& w, const Action& done) {
             // Both pieces are read before either is placed, otherwise the second read could
             // return the piece that has just been moved there.
             auto a = Piece(w, 3, 3), b = Piece(w, 4, 3);
             Place(w, {3, 3}, b);
             Place(w, {4, 3}, a);
             w.Signal<ElementsSwappingSignal>()->Fire({a, b}, false, done);
         },
         Due::Later, 0,
         [](FieldViews& w) {
             EXPECT_EQ(w.audio->Count(FieldView::SwapSoundId), 1);
             // The piece now in (4, 3) came from (3, 3), so its view has to have travelled one
             // cell to the right.
             EXPECT_NEAR(ViewOf(w, 4, 3)->GetNode().LocalPosition().x, FieldViewUtils::ToWorldCoords({4, 3}).x, 1e-3F);
         }},
        {"12 BombElementRemoving", [](FieldViews& w) { w.At(3, 3).SetElement(std::make_shared<Bomb>(D::Down, false)); },
         [](FieldViews& w, const Action& done) {
             // The list of cells includes the bomb's own and an empty one. The callback that takes
             // an int does nothing in this row, so what is counted is the final completion.
             w.Signal<BombElementRemovingSignal>()->Fire(
                 Piece<Bomb>(w, 3, 3), {{3, 3}, {3, 4}}, [](int) {}, done);
         },
         Due::Later, 0, [](FieldViews& w) { EXPECT_EQ(w.fieldView->Elements().Count(), 0U); }},
        {"13 BombElementDisappearing",
         [](FieldViews& w) { w.At(3, 3).SetElement(std::make_shared<Bomb>(D::Down, false)); },
         [](FieldViews& w, const Action& done) {
             // The same bomb goes without any cells to hit; its view must be removed all the same.
             w.Signal<BombElementDisappearingSignal>()->Fire(Piece<Bomb>(w, 3, 3), done);
         },
         Due::Later, 0, [](FieldViews& w) { EXPECT_EQ(w.fieldView->Elements().Count(), 0U); }},
        {"14 PoliceElementRemoving",
         [](FieldViews& w) { w.At(3, 3).SetElement(std::make_shared<Police>(D::Down, false)); },
         [](FieldViews& w, const Action& done) {
             w.Signal<PoliceElementRemovingSignal>()->Fire(
                 Piece<Police>(w, 3, 3), {3, 7}, [](int) {}, done);
         },
         Due::Later, 0, [](FieldViews& w) { EXPECT_EQ(w.fieldView->Elements().Count(), 0U); }},
        {"15 JokerElementRemoving",
         [](FieldViews& w) { w.At(3, 3).SetElement(std::make_shared<Joker>(D::Down, false)); },
         [](FieldViews& w, const Action& done) {
             // The answer may not come within the firing, since the joker's view has to play out
             // and leave the registry first.
             w.Signal<JokerElementRemovingSignal>()->Fire(Piece<Joker>(w, 3, 3), ElementColor::Red, false, done);
         },
         Due::Later, 0, [](FieldViews& w) { EXPECT_EQ(w.fieldView->Elements().Count(), 0U); }},
        {"16 BoosterApply", AChip,
         [](FieldViews& w, const Action& done) {
             // The same counter goes in for both callbacks, so a call of either one would raise
             // the count and break Due::None.
             w.Signal<BoosterApplySignal>()->Fire(BoosterType::Bomb, w.game->Field->Item(3, 3), done, done);
         },
         Due::None, 0, nullptr},
        {"17 ElementRecolor", AChip,
         [](FieldViews& w, const Action& done) {
             // As in the replace row, the old chip is read before the new one takes its cell.
             // After 0.6 s one view must be left, fully opaque, with no trace of the fade between
             // the two.
             auto old = Piece(w, 3, 3);
             auto fresh = std::make_shared<Chip>(D::Down, ElementColor::Green, false, false);
             Place(w, {3, 3}, fresh);
             w.Signal<ElementRecolorSignal>()->Fire(old, fresh, done);
         },
         Due::After, 0.6,
         [](FieldViews& w) {
             EXPECT_EQ(w.fieldView->Elements().Count(), 1U);
             EXPECT_FLOAT_EQ(ViewOf(w, 3, 3)->Alpha(), 1);
         }},
        {"18 ElementRedirect", AChip,
         [](FieldViews& w, const Action&) { w.Signal<ElementRedirectSignal>()->Fire(Piece(w, 3, 3), D::Left); },
         Due::None, 0,
         [](FieldViews& w) {
             // The chip was made facing down, so finding the left skeleton proves that the view
             // changed its art and not just the piece its direction.
             auto* chip = dynamic_cast<ChipView*>(ViewOf(w, 3, 3));
             EXPECT_EQ(chip->Main()->SkeletonDataAsset(),
                       PieceArt::Skeleton(w.resources.get(), "Skeletons/Board/ChipLeft"));
         }},
        {"19 StopFalling", AChip,
         [](FieldViews& w, const Action& done) { w.Signal<StopFallingSignal>()->Fire(Piece(w, 3, 3), done); },
         Due::Once, 0, nullptr},
        {"20 HideElement", AChip,
         [](FieldViews& w, const Action&) { w.Signal<HideElementSignal>()->Fire(Piece(w, 3, 3)); }, Due::None, 0,
         [](FieldViews& w) { EXPECT_FALSE(ViewOf(w, 3, 3)->IsActive()); }},
        {"21 PointsAccrued", nullptr,
         [](FieldViews& w, const Action&) {
             w.Signal<PointsAccruedSignal>()->Fire(50, w.game->Field->Item(2, 2), std::nullopt);
             // Counted inside the firing step, before a frame has passed, because the popup
             // belongs to a pool and may have gone back by the time of the final check.
             EXPECT_EQ(w.container.Resolve<PointsView::Factory>()->NumActive(), 1U);
         },
         Due::None, 0, nullptr},
        {"22 CollectResource", nullptr,
         [](FieldViews& w, const Action&) {
             w.Signal<CollectResourceSignal>()->Fire("+1", w.game->Field->Item(2, 2));
             EXPECT_EQ(w.container.Resolve<PointsView::Factory>()->NumActive(), 1U);
         },
         Due::None, 0, nullptr},
        {"23 FreePad", [](FieldViews& w) { w.At(2, 2).SetFloor(std::make_shared<Pad>()); },
         [](FieldViews& w, const Action&) { w.Signal<FreePadSignal>()->Fire(w.At(2, 2).Floor); }, Due::None, 0,
         [](FieldViews& w) { EXPECT_EQ(w.audio->Count(PadView::whaleGoalSoundId), 1); }},
        {"24 ElementTouched", AChip,
         [](FieldViews& w, const Action&) { w.Signal<ElementTouchedSignal>()->Fire(Piece(w, 3, 3)); }, Due::None, 0,
         [](FieldViews& w) { EXPECT_EQ(w.audio->Count(ChipView::TouchSoundId), 1); }},
        {"25 ShowHypeMessage", nullptr,
         [](FieldViews& w, const Action& done) {
             // The relay's answer is the next main iteration.
             auto hear = std::make_shared<Engine::Connection>();
             *hear = w.Signal<RequestGameIterationSignal>()->Subscribe([hear, done] {
                 done();
                 hear->Disconnect();
             });
             w.game->MovePoints = 900;
             w.Signal<ShowHypeMessageSignal>()->Fire();
         },
         Due::Later, 0, nullptr},
        {"26 NoMoves", nullptr, [](FieldViews& w, const Action&) { w.Signal<NoMovesSignal>()->Fire(); }, Due::None, 0,
         [](FieldViews& w) { EXPECT_EQ(w.audio->Count(FieldView::NoMovesSoundId), 1); }},
        {"27 StartBraking", AChip,
         [](FieldViews& w, const Action&) {
             auto chip = Piece(w, 3, 3);
             // A view at rest would have no speed to brake from, so it is given the top speed
             // before the signal.
             w.fieldView->GetElementView(chip.get(), true)->Velocity = w.settings->MaxVelocity;
             w.Signal<StartBrakingSignal>()->Fire(chip, 2);
             // Checked right after the firing, since the braking may be over when the final check
             // runs.
             EXPECT_TRUE(ViewOf(w, 3, 3)->Braking());
         },
         Due::None, 0, nullptr},
        {"28 StopBraking", AChip,
         [](FieldViews& w, const Action&) {
             auto chip = Piece(w, 3, 3);
             BaseElementView& view = *w.fieldView->GetElementView(chip.get(), true);
             view.Velocity = w.settings->MaxVelocity;
             view.Brake(2);
             // ASSERT_TRUE leaves this lambda alone, not the test: if the view is not braking the
             // signal stays unfired and the test goes on to its count and check.
             ASSERT_TRUE(view.Braking());
             w.Signal<StopBrakingSignal>()->Fire(chip);
         },
         Due::None, 0, [](FieldViews& w) { EXPECT_FALSE(ViewOf(w, 3, 3)->Braking()); }},
        {"29 MatchVelocity",
         [](FieldViews& w) {
             w.At(3, 3).SetElement(std::make_shared<Bomb>(D::Down, false));
             w.At(3, 4).SetElement(NewChip());
         },
         [](FieldViews& w, const Action&) { w.Signal<MatchVelocitySignal>()->Fire(Piece(w, 3, 3), Piece(w, 3, 4)); },
         Due::None, 0,
         [](FieldViews& w) { EXPECT_FLOAT_EQ(ViewOf(w, 3, 4)->EffectiveMass(), ViewOf(w, 3, 3)->Mass()); }},
        {"30 StartDisappearing", AChip,
         [](FieldViews& w, const Action&) {
             w.Signal<StartDisappearingSignal>()->Fire(Piece(w, 3, 3));
             // The animation is looked for on track 1, so what plays on track 0 is of no interest
             // here.
             EXPECT_EQ(dynamic_cast<ChipView*>(ViewOf(w, 3, 3))->Main()->State().CurrentAnimationName(1),
                       ChipView::DisappearAnimationName);
         },
         Due::None, 0, nullptr},
        {"31 SwitchBlockElement", [](FieldViews& w) { w.At(3, 3).SetElement(std::make_shared<Block>(D::Down)); },
         [](FieldViews& w, const Action&) { w.Signal<SwitchBlockElementSignal>()->Fire(Piece(w, 3, 3)); }, Due::None, 0,
         [](FieldViews& w) {
             EXPECT_EQ(Playing(dynamic_cast<BlockView*>(ViewOf(w, 3, 3))->Main()), BlockView::ActionAnimationName);
         }},
        {"32 ElementTrap",
         [](FieldViews& w) {
             // The trap is set before the chip, both before Show, so the field has a trap view
             // when the signal comes.
             w.At(3, 3).TrapSleep = true;
             w.At(3, 3).SetElement(NewChip());
         },
         [](FieldViews& w, const Action&) { w.Signal<ElementTrapSignal>()->Fire(Piece(w, 3, 3), nullptr); }, Due::None,
         0,
         [](FieldViews& w) {
             EXPECT_EQ(Playing(w.fieldView->GetTrapView(&w.At(3, 3))->TrapSpine()), TrapView::ActionFoamAnimationName);
         }},
        {"33 SwitchTrappedElement", nullptr,
         [](FieldViews& w, const Action&) {
             // No decorator view is made yet: the handler's lookup reports the decorator.
             auto rope = std::make_shared<RopeDecorator>();
             // The exception passes out of Fire and is caught here, so the row goes on to its
             // normal end with a count of 0.
             EXPECT_THROW(w.Signal<SwitchTrappedElementSignal>()->Fire(NewChip(), rope), std::logic_error);
         },
         Due::None, 0, nullptr},
        {"34 RemoveMark", [](FieldViews& w) { w.At(3, 3).SetElement(NewChip(true)); },
         [](FieldViews& w, const Action&) { w.Signal<RemoveMarkSignal>()->Fire(Piece(w, 3, 3)); }, Due::None, 0,
         [](FieldViews& w) {
             EXPECT_FALSE(dynamic_cast<ChipView*>(ViewOf(w, 3, 3))->Mark()->GetNode().ActiveInHierarchy());
             EXPECT_EQ(w.container.Resolve<SeagullView::Factory>()->Pool().NumActive(), 1U);
         }},
        {"35 ShowField", nullptr,
         [](FieldViews& w, const Action& done) {
             // ShowField has no completion of its own, so the counter listens to the signal that
             // reports the end. It subscribes before firing so as not to miss an early answer.
             auto hear = std::make_shared<Engine::Connection>(w.Signal<FieldShownSignal>()->Subscribe(done));
             w.Signal<ShowFieldSignal>()->Fire();
             // Keeps the connection beyond this lambda, as the answer is due 0.45 s later.
             w.keep.push_back(hear);
         },
         Due::After, 0.45,
         [](FieldViews& w) {
             EXPECT_NEAR(w.fieldView->Wrapper()->WorldPosition().x, w.fieldView->FieldFinalPosition().x, 1e-4F);
             EXPECT_EQ(w.audio->Count(FieldView::AppearGameFieldSoundId), 1);
         }},
        {"36 ShowElements",
         [](FieldViews& w) {
             // Four chips side by side go with the 4 in the due time: 4 * 0.05 + 0.01 = 0.21 s.
             // Changing the number here means changing it there.
             for (int x = 0; x < 4; ++x) w.At(x, 1).SetElement(NewChip());
         },
         [](FieldViews& w, const Action& done) {
             w.keep.push_back(std::make_shared<Engine::Connection>(w.Signal<ElementsShownSignal>()->Subscribe(done)));
             w.Signal<ShowElementsSignal>()->Fire();
         },
         Due::After, 4 * 0.05 + 0.01, nullptr},
        {"37 ShowDecorators", AChip,
         [](FieldViews& w, const Action& done) {
             w.keep.push_back(std::make_shared<Engine::Connection>(w.Signal<DecoratorsShownSignal>()->Subscribe(done)));
             w.Signal<ShowDecoratorsSignal>()->Fire();
         },
         Due::After, 0.01, nullptr},
        {"38 ShowHints",
         [](FieldViews& w) {
             // This layout yields four hints. The number appears both in the due time, 0.5 + 4 *
             // 0.05 + 0.01 = 0.71 s, and in the count of hint sounds, so a changed layout has to
             // change both.
             w.At(2, 5).SetFloor(std::make_shared<Pad>());  // its right neighbour is empty
             w.At(2, 4).SetElement(NewChip());
             w.At(3, 4).SetElement(NewChip());
             w.At(6, 6).SetFloor(std::make_shared<Spread>());
         },
         [](FieldViews& w, const Action& done) {
             w.keep.push_back(std::make_shared<Engine::Connection>(w.Signal<HintsShownSignal>()->Subscribe(done)));
             w.Signal<ShowHintsSignal>()->Fire();
         },
         Due::After, 0.5 + 4 * 0.05 + 0.01,
         [](FieldViews& w) { EXPECT_EQ(w.audio->Count(FieldView::HintSoundlId), 4); }},
        {"39 GameStarted", nullptr, [](FieldViews& w, const Action&) { w.Signal<GameStartedSignal>()->Fire(); },
         Due::None, 0, [](FieldViews& w) { EXPECT_EQ(w.game->UILockCount(), 0); }},
        {"40 TaskCollectAll",
         [](FieldViews& w) {
             w.At(4, 4).TrapLock = true;
             w.At(4, 4).SetFloor(std::make_shared<Spread>());  // hides the lock
         },
         [](FieldViews& w, const Action& done) {
             // The completion is passed but not called in this row. The effect to look for is the
             // cell's lock, which the floor had hidden and which must show after the signal.
             w.Signal<TaskCollectAllSignal>()->Fire(nullptr, {}, {w.game->Field->Item(4, 4)}, done);
         },
         Due::None, 0,
         [](FieldViews& w) {
             EXPECT_TRUE(w.fieldView->GetTrapView(&w.At(4, 4))->TrapSpine()->GetNode().ActiveSelf());
         }},
        {"41 ChestsSwitchFinish",
         [](FieldViews& w) {
             w.At(3, 3).SetElement(std::make_shared<Chest>(1));
             w.game->ChestsSlots = {w.game->Field->Item(3, 3)};
         },
         [](FieldViews& w, const Action&) {
             // The signal carries no data, so the new level is written to the chest beforehand.
             // The view still shows level 1 until the signal makes it take the sprite for level 2.
             Piece<Chest>(w, 3, 3)->Level = 2;
             w.Signal<ChestsSwitchFinishSignal>()->Fire();
         },
         Due::None, 0,
         [](FieldViews& w) {
             auto* chest = dynamic_cast<ChestView*>(ViewOf(w, 3, 3));
             EXPECT_EQ(chest->Renderer()->GetSprite(), PieceArt::Sprite(chest->SpriteName(2)));
         }},
    };
}

// FieldViews is already a test fixture, so the parameter comes in through WithParamInterface
// rather than through a second fixture base.
class FieldSignals : public FieldViews, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(FieldSignals, EachSignalReachesItsHandlerAndItsCompletionComesOnceAtItsTime) {
    const SignalCase& c = GetParam();
    // The board has to be laid before Show, which makes the views for what is on it; pieces placed
    // later get theirs through a signal.
    if (c.lay) c.lay(*this);
    Show();
    int calls = 0;
    // Negative means not yet answered, so that the time of the first call is kept even if a second
    // one follows.
    double at = -1;
    const double start = Engine::Time::TimeSinceStart();
    c.fire(*this, [&] {
        ++calls;
        if (at < 0) at = Engine::Time::TimeSinceStart() - start;
    });
    // Looks at the count before any frame passes. None and Once are left out: None is settled by
    // the final count, and Once allows an answer on either side of this point.
    if (c.due == Due::AtOnce) {
        EXPECT_EQ(calls, 1);
    } else if (c.due == Due::After || c.due == Due::Later) {
        EXPECT_EQ(calls, 0) << "answered within the firing";
    }
    // Stops at the first answer or at the limit of 3, so a missing completion ends in a failed
    // count instead of an endless wait. A row that has already answered does not wait.
    if (c.due != Due::None) Until([&] { return calls > 0; }, 3);
    // Gives a second answer the time to arrive, and an unwanted first one in the rows that expect
    // none.
    Step(30);
    EXPECT_EQ(calls, c.due == Due::None ? 0 : 1);
    if (c.due == Due::After) {
        // The margin covers the frame in which the answer falls: for 0.225 s anything from 0.2 s
        // to 0.25 s passes.
        EXPECT_NEAR(at, c.seconds, 0.025);
    }
    // Comes after the extra frames, so a row can check here just what lasts: final positions, view
    // counts, sounds played.
    if (c.check) c.check(*this);
}

// GoogleTest accepts letters, digits and underscores in a test name and wants each name unique, so
// the rest is dropped: "06 GameFinishing win" becomes "06GameFinishingwin". Two rows must
// therefore differ in more than spaces.
INSTANTIATE_TEST_SUITE_P(Table, FieldSignals, ::testing::ValuesIn(Cases()), [](const auto& each) {
    std::string name;
    for (char ch : each.param.name)
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    return name;
});

}  // namespace
}  // namespace Tidewell::Game::Testing
