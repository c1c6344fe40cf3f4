// Every completion the moving piece and decorator views are handed is answered once, after the piece left
// the registry, whether the work runs to its end or the view is hidden or destroyed on the way.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/Elements/Decorators/BoxDecorator.h"
#include "board/Elements/Decorators/DirtDecorator.h"
#include "board/Elements/Decorators/RopeDecorator.h"
#include "board/Elements/Dummies/EscortDummy.h"
#include "board/Elements/Pieces/Artifact.h"
#include "board/Elements/Pieces/ArtifactExit.h"
#include "board/Elements/Pieces/Barge.h"
#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Destroyer.h"
#include "board/Elements/Pieces/Escort.h"
#include "board_view/Obstacles/ArtifactExitView.h"
#include "board_view/Obstacles/ArtifactView.h"
#include "board_view/Obstacles/BargeView.h"
#include "board_view/Obstacles/BoxDecoratorView.h"
#include "board_view/Obstacles/DestroyerView.h"
#include "board_view/Obstacles/DirtDecoratorView.h"
#include "board_view/Obstacles/EscortDummyView.h"
#include "board_view/Obstacles/EscortView.h"
#include "board_view/Obstacles/RopeDecoratorView.h"
#include "board_view/Pieces/ChipView.h"
#include "platform/engine/Ref.h"
#include "tests/board_view/PieceViewFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using Action = BaseElementView::Action;

// What the test does to the view right after its work has started: leave it alone, destroy its
// node, or hide it.
enum class Cut { None, Destroyed, Hidden };

// Making the view and starting its work are separate functions, so that the test can take a weak
// reference and register the view between the two. The completion reaches run by value, and each
// runner moves it on into the view.
struct Case {
    std::string name;
    std::function<BaseElementView&(PieceViews&)> make;
    std::function<void(BaseElementView&, Action)> run;
};

// The layout, element and flags are captured by value because the function outlives this call and
// is called once per cut, each call building a fresh view from the same unchanged arguments.
template <class View, class Element, class... Flags>
std::function<BaseElementView&(PieceViews&)> Plain(std::string layout, Element element, Flags... flags) {
    // The return type has to be spelled out: deduced from the return statement it would be View by
    // value, not a reference to the view living in the world.
    return [=](PieceViews& world) -> BaseElementView& {
        auto& view = world.Make<View>(layout);
        view.Initialize(element, flags...);
        return view;
    };
}

// A decorator around a chip's view, made first as the factory does.
template <class View, class Element, class... Flags>
std::function<BaseElementView&(PieceViews&)> Wrapping(std::string layout, Element element, Flags... flags) {
    return [=](PieceViews& world) -> BaseElementView& {
        auto& chip = world.Make<ChipView>("ChipView");
        chip.Initialize(Chip(ElementDirection::Down, ElementColor::Green, false, false), true, true);
        auto& view = world.Make<View>(layout);
        // The chip is initialized and handed over before the decorator's own Initialize, so the
        // decorator already has its piece when it sets itself up.
        view.SetElementView(&chip);
        view.Initialize(element, flags...);
        return view;
    };
}

std::vector<Case> Cases() {
    // Calling remove gives a runner that holds its own copy of the options, so remove({}) stands
    // for a removal with no source while remove(blast) and remove(pass) carry one.
    auto remove = [](RemoveElementOptions options) {
        return [options](BaseElementView& view, Action done) { view.RemoveElement(false, options, std::move(done)); };
    };
    auto fall = [](BaseElementView& view, Action done) {
        view.StartMove();
        view.MoveToPointWithAcceleration({0, -2.34F}, std::move(done));
    };
    // The landing starts from a view that never began to move, so an answer must come even when
    // there is no movement to end.
    auto land = [](BaseElementView& view, Action done) { view.StopMove(ElementDirection::Down, std::move(done)); };
    auto spawn = [](BaseElementView& view, Action done) { view.SpawnElement(true, std::move(done)); };
    RemoveElementOptions blast;
    // Copies of the options share this one bomb through the shared pointer, so the source stays
    // alive as long as a runner may still use it.
    blast.Source = std::make_shared<Bomb>(ElementDirection::Down, false);
    RemoveElementOptions pass;
    pass.Source = std::make_shared<Destroyer>(ElementDirection::Down);

    const auto artifact = Plain<ArtifactView>("ArtifactView", Artifact(ElementDirection::Down), true, true);
    const auto exitArtifact =
        Plain<ArtifactExitView>("ArtifactExitView", ArtifactExit(ElementDirection::Left), true, true);
    const auto barge = Plain<BargeView>("BargeView", Barge(ElementDirection::Down), true, true);
    const auto destroyer = Plain<DestroyerView>("DestroyerView", Destroyer(ElementDirection::Up), true, true);
    const auto head = Plain<EscortView>("EscortView", Escort(ElementDirection::Right), true);
    const auto car = Plain<EscortDummyView>("EscortDummyView", EscortDummy(ElementDirection::Right), true);
    const auto rope = Wrapping<RopeDecoratorView>("RopeDecoratorView", RopeDecorator(2, false), true, true);
    // No chip is set here, which covers a peel where the rope has no inner piece to turn to.
    const auto bareRope = Plain<RopeDecoratorView>("RopeDecoratorView", RopeDecorator(1, false), true, true);
    const auto dirt = Wrapping<DirtDecoratorView>("DirtDecoratorView", DirtDecorator(true), true);
    const auto box = Plain<BoxDecoratorView>("BoxDecoratorView", BoxDecorator(ElementColor::Red), true, true);

    return {
        {"artifact removal", artifact, remove({})},
        {"artifact fall", artifact, fall},
        {"artifact landing", artifact, land},
        {"exit artifact removal", exitArtifact, remove({})},
        {"barge removal", barge, remove({})},
        {"barge fall", barge, fall},
        {"barge landing", barge, land},
        {"destroyer step", destroyer, fall},
        {"destroyer stop", destroyer, land},
        {"destroyer removal", destroyer, remove({})},
        {"escort head removal", head, remove({})},
        {"escort car removal", car, remove({})},
        {"escort car fall", car, fall},
        {"rope peel", rope, remove({})},
        {"rope blast", rope, remove(blast)},
        {"rope without a piece, peeled", bareRope, remove({})},
        {"rope spawn", rope, spawn},
        {"dirt wash", dirt, remove({})},
        {"dirt blast", dirt, remove(blast)},
        {"dirt spawn", dirt, spawn},
        {"box removal", box, remove({})},
        {"box under a destroyer", box, remove(pass)},
        {"box spawn", box, spawn},
    };
}

// There are 23 cases and three cuts, so 69 views are made, with keys 1 to 69. A fresh key for each
// keeps a late answer from one run out of the counts of another.
TEST_F(PieceViews, MovingAndDecoratorViewsAnswerEachCompletionOnceAfterTheirEntryIsGone) {
    int key = 0;
    for (const Case& each : Cases()) {
        for (Cut cut : {Cut::None, Cut::Destroyed, Cut::Hidden}) {
            SCOPED_TRACE(each.name + (cut == Cut::None ? "" : cut == Cut::Destroyed ? ", destroyed" : ", hidden"));
            ++key;
            BaseElementView& view = each.make(*this);
            // Some removals finish within run and may take the view with them, so from here on the
            // view is reached through this reference, which yields null once it is gone.
            Engine::Ref<BaseElementView> alive(view);
            // Registration has to come before run, because an answer can arrive inside that call
            // and the registry notes at that moment whether the entry is still there.
            registry.Add(key, view);
            each.run(view, registry.Wrap(key));
            if (BaseElementView* still = alive.Get()) {
                if (cut == Cut::Destroyed) Engine::Destroy(still->GetNode());
                if (cut == Cut::Hidden) still->Hide();
            }
            // Time goes on after a cut too, so that a leftover animation or movement has the
            // chance to answer a second time and be caught.
            Physics(150);
            // A count of 0 means the completion was lost, which would leave its caller waiting; 2
            // means that both the cut and the work answered.
            EXPECT_EQ(registry.answers[key], 1);
            EXPECT_FALSE(registry.registeredAtAnswer[key]);
            if (BaseElementView* still = alive.Get()) {
                // A view that survives, such as one that has landed or was hidden, must not keep a
                // completion it could still answer later.
                EXPECT_EQ(still->PendingCompletions(), 0U);
            }
        }
    }
}

}  // namespace
}  // namespace Tidewell::Game::Testing
