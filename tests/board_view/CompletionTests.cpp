/*
 * Drives the board's piece views through removals, falls, swaps, spawns and drives, and checks
 * that the completion handed to a view is answered exactly once, after its registry entry has
 * gone. A table of cases gives two callables a row, one that builds an initialised view and one
 * that starts its work, and the first test crosses that table with the ways of cutting work short.
 * The order matters there: the view is registered under a fresh key, its completion wrapped, the
 * work started, the cut made at once, and the answers read only after physics has run. The second
 * test checks where a removed view ends up, in its pool or destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/Elements/Dummies/BlockDummy.h"
#include "board/Elements/Dummies/ContainerDummy.h"
#include "board/Elements/Dummies/RandomContainerDummy.h"
#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Charge.h"
#include "board/Elements/Pieces/Chest.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Container.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Elements/Pieces/Police.h"
#include "board/Elements/Pieces/RandomContainer.h"
#include "board_view/Pieces/BlockDummyView.h"
#include "board_view/Pieces/BombView.h"
#include "board_view/Pieces/ChargeView.h"
#include "board_view/Pieces/ChestView.h"
#include "board_view/Pieces/ChipView.h"
#include "board_view/Pieces/ContainerDummyView.h"
#include "board_view/Pieces/ContainerView.h"
#include "board_view/Pieces/JokerView.h"
#include "board_view/Pieces/PoliceView.h"
#include "board_view/Pieces/RandomContainerDummyView.h"
#include "board_view/Pieces/RandomContainerView.h"
#include "board_view/ViewPool.h"
#include "tests/board_view/PieceViewFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using Action = BaseElementView::Action;

// How a piece's work is cut short, if at all, right after it was handed its completion.
enum class Cut { None, Destroyed, Hidden, ReturnedToPool };

// The words follow the case's name in the trace, so a failure reads "chip fall, destroyed". With
// no default in the switch, a compiler that warns about unhandled enumerators can point at a new
// Cut that has no words yet.
const char* Name(Cut cut) {
    switch (cut) {
        case Cut::None:
            return "to its end";
        case Cut::Destroyed:
            return "destroyed";
        case Cut::Hidden:
            return "hidden";
        case Cut::ReturnedToPool:
            return "returned to its pool";
    }
    // Reached only by a value outside the enumerators; running off the end of a function that
    // returns a value would be undefined.
    return "?";
}

// The test framework builds a new fixture for each test, so pools are shared by all the cases of
// one test but not between tests.
class Completions : public PieceViews {
public:
    using Pool = ViewPool<BaseElementView, BaseElementView>;

    // A pooled view from a pool of its layout.
    template <class T>
    T& Pooled(const std::string& layout) {
        // Each call adds a pool of its own, so `pools.back()` is the pool of the view made last,
        // which both tests rely on. The layout is captured by copy because the pool keeps the
        // factory after this call has returned.
        auto& pool = pools.emplace_back(
            std::make_unique<Pool>([this, layout]() -> BaseElementView& { return Make<T>(layout); }));
        // The downcast holds because this pool's factory makes nothing but T.
        return static_cast<T&>(pool->Spawn());
    }

    // Held by pointer so that a pool stays at its address when the vector grows.
    std::vector<std::unique_ptr<Pool>> pools;
};

// One row of the table. `run` sees only the base view, so a row whose work needs the concrete type
// casts back to what its own `make` built.
struct Case {
    std::string name;
    // Must be true only when `make` goes through Pooled: the cut that returns a view hands it to
    // the newest pool, which for any other view would be a pool it never came from.
    bool pooled = false;
    // Makes and initialises the view.
    std::function<BaseElementView&(Completions&)> make;
    // Starts the work; `onWaveExplode` counts blasts where the view reports one.
    std::function<void(BaseElementView&, Action, std::function<void(int)>)> run;
    // Compared only when the work runs to its end. Zero is a check too: the hint bomb and the hint
    // police are given the callback and must not call it.
    int waves = 0;  // blasts reported on the way to its end
};

// The rows capture by value throughout, so they stay valid after the helpers and locals here are
// gone.
std::vector<Case> Cases() {
    // Works in two stages: `chip(true)` fixes the hint flag and returns the maker that a row
    // stores. The return type is spelled out because a deduced one would be a ChipView by value,
    // not a reference to the pooled view.
    auto chip = [](bool hint) {
        return [hint](Completions& world) -> BaseElementView& {
            auto& view = world.Pooled<ChipView>("ChipView");
            view.Initialize(Chip(ElementDirection::Down, ElementColor::Blue, hint, true), true, true);
            return view;
        };
    };
    auto joker = [](bool hint) {
        return [hint](Completions& world) -> BaseElementView& {
            auto& view = world.Pooled<JokerView>("JokerView");
            view.Initialize(Joker(ElementDirection::Down, hint), true);
            return view;
        };
    };
    auto bomb = [](bool hint) {
        return [hint](Completions& world) -> BaseElementView& {
            auto& view = world.Pooled<BombView>("BombView");
            view.Initialize(Bomb(ElementDirection::Down, hint), true);
            return view;
        };
    };
    auto police = [](bool hint) {
        return [hint](Completions& world) -> BaseElementView& {
            auto& view = world.Pooled<PoliceView>("PoliceView");
            view.Initialize(Police(ElementDirection::Right, hint));
            return view;
        };
    };
    // The flag goes straight to RemoveElement as its first argument, true in the "without
    // animation" row. The blast callback is dropped, so rows using this leave `waves` at 0.
    auto remove = [](bool ignore) {
        return [ignore](BaseElementView& view, Action done, const std::function<void(int)>&) {
            view.RemoveElement(ignore, {}, std::move(done));
        };
    };
    // StartMove comes before the target is given. The drop of 2.34 is three times the 0.78 of the
    // swap below, and the police drive's 3.9 is five times it.
    auto fall = [](BaseElementView& view, Action done, const std::function<void(int)>&) {
        view.StartMove();
        view.MoveToPointWithAcceleration({0, -2.34F}, std::move(done));
    };
    auto swap = [](BaseElementView& view, Action done, const std::function<void(int)>&) {
        view.MoveToPointWithVelocity({0.78F, 0}, 5, std::move(done), true);
    };
    auto spawn = [](BaseElementView& view, Action done, const std::function<void(int)>&) {
        view.SpawnElement(true, std::move(done));
    };
    // Wraps a maker written out in its row, with the reference return type kept so that the view
    // itself is passed on.
    auto made = [](auto makeView) {
        return [makeView](Completions& world) -> BaseElementView& { return makeView(world); };
    };
    // One list serves both container rows; each maker holds its own share of it, which keeps it
    // alive once this function returns.
    const auto colors = std::make_shared<std::vector<ElementColor>>(
        std::vector<ElementColor>{ElementColor::Red, ElementColor::Green, ElementColor::Cyan, ElementColor::Orange});

    std::vector<Case> cases{
        {"chip removal", true, chip(false), remove(false)},
        {"chip removal without animation", true, chip(false), remove(true)},
        {"hint chip removal", true, chip(true), remove(false)},
        {"chip fall", true, chip(false), fall},
        {"chip swap", true, chip(false), swap},
        {"chip spawn", true, chip(false), spawn},
        {"joker removal", true, joker(false),
         [](BaseElementView& view, Action done, const std::function<void(int)>&) {
             // The joker passed here carries the same hint flag as the one the view was
             // initialised with, as in the other joker, bomb and police rows.
             static_cast<JokerView&>(view).RemoveJokerElement(Joker(ElementDirection::Down, false), ElementColor::Green,
                                                              false, std::move(done));
         }},
        {"joker removal without animation", true, joker(false),
         [](BaseElementView& view, Action done, const std::function<void(int)>&) {
             // No colour is given here, and the flag that is false in the row above is true.
             static_cast<JokerView&>(view).RemoveJokerElement(Joker(ElementDirection::Down, false), std::nullopt, true,
                                                              std::move(done));
         }},
        {"hint joker removal", true, joker(true),
         [](BaseElementView& view, Action done, const std::function<void(int)>&) {
             static_cast<JokerView&>(view).RemoveJokerElement(Joker(ElementDirection::Down, true), std::nullopt, false,
                                                              std::move(done));
         }},
        {"joker fall", true, joker(false), fall},
        {"bomb explosion", true, bomb(false),
         [](BaseElementView& view, Action done, std::function<void(int)> wave) {
             // The 1 that closes this row is its `waves`: exactly one blast is expected, and
             // before the completion.
             static_cast<BombView&>(view).RemoveBombElement(Bomb(ElementDirection::Down, false), {}, std::move(wave),
                                                            std::move(done));
         },
         1},
        {"hint bomb removal", true, bomb(true),
         [](BaseElementView& view, Action done, std::function<void(int)> wave) {
             static_cast<BombView&>(view).RemoveBombElement(Bomb(ElementDirection::Down, true), {}, std::move(wave),
                                                            std::move(done));
         }},
        {"bomb leaving", true, bomb(false),
         [](BaseElementView& view, Action done, const std::function<void(int)>&) {
             static_cast<BombView&>(view).DisappearBombElement(Bomb(ElementDirection::Down, false), std::move(done));
         }},
        {"bomb spawn", true, bomb(false), spawn},
        {"police drive", true, police(false),
         [](BaseElementView& view, Action done, std::function<void(int)> wave) {
             static_cast<PoliceView&>(view).RemovePoliceElement(Police(ElementDirection::Right, false), {3.9F, 0},
                                                                std::move(wave), std::move(done));
         },
         1},
        {"hint police drive", true, police(true),
         [](BaseElementView& view, Action done, std::function<void(int)> wave) {
             static_cast<PoliceView&>(view).RemovePoliceElement(Police(ElementDirection::Right, true), {3.9F, 0},
                                                                std::move(wave), std::move(done));
         }},
        {"police spawn", true, police(false), spawn},
        {"container removal", false, made([colors](Completions& world) -> BaseElementView& {
             auto& view = world.Make<ContainerView>("ContainerView");
             view.Initialize(Container(colors));
             return view;
         }),
         remove(false)},
        {"random container removal", false, made([colors](Completions& world) -> BaseElementView& {
             auto& view = world.Make<RandomContainerView>("RandomContainerView");
             view.Initialize(RandomContainer(colors));
             return view;
         }),
         remove(false)},
        {"container cell removal", false, made([](Completions& world) -> BaseElementView& {
             auto& view = world.Make<ContainerDummyView>("ContainerDummyView");
             view.Initialize(ContainerDummy());
             return view;
         }),
         remove(false)},
        {"random container cell removal", false, made([](Completions& world) -> BaseElementView& {
             auto& view = world.Make<RandomContainerDummyView>("RandomContainerDummyView");
             view.Initialize(RandomContainerDummy());
             return view;
         }),
         remove(false)},
        {"barrier retraction", false, made([](Completions& world) -> BaseElementView& {
             auto& view = world.Make<BlockDummyView>("BlockDummyView");
             view.Initialize(BlockDummy(ElementDirection::Right), false, 3);
             return view;
         }),
         remove(false)},
        {"chest removal", false, made([](Completions& world) -> BaseElementView& {
             auto& view = world.Make<ChestView>("ChestView");
             view.Initialize(Chest(2));
             return view;
         }),
         remove(false)},
        {"charge removal", false, made([](Completions& world) -> BaseElementView& {
             auto& view = world.Make<ChargeView>("ChargeView");
             view.Initialize(Charge(ElementDirection::Down, 1));
             return view;
         }),
         remove(false)},
        {"charge fall", false, made([](Completions& world) -> BaseElementView& {
             auto& view = world.Make<ChargeView>("ChargeView");
             view.Initialize(Charge(ElementDirection::Down, 2));
             return view;
         }),
         fall},
    };
    return cases;
}

// Pooled rows run four times, the others three.
TEST_F(Completions, EveryViewAnswersEachCompletionOnceAfterItsEntryIsGoneAlsoWhenCutShort) {
    int key = 0;
    for (const Case& each : Cases()) {
        for (Cut cut : {Cut::None, Cut::Destroyed, Cut::Hidden, Cut::ReturnedToPool}) {
            if (cut == Cut::ReturnedToPool && !each.pooled) continue;
            SCOPED_TRACE(each.name + ", " + Name(cut));
            // The registry lives through the whole test, so a reused key would add one run's
            // answers to another's.
            ++key;
            BaseElementView& view = each.make(*this);
            // The plain reference may dangle once the node is destroyed; this one gives null
            // instead, so it is asked before the view is touched again.
            Engine::Ref<BaseElementView> alive(view);
            registry.Add(key, view);
            int blasts = 0;
            // Stays at -1 until the completion is answered, so a row with no blasts, which expects
            // 0, cannot pass by never being answered.
            int blastsBeforeAnswer = -1;
            const int answered = key;
            Action done = registry.Wrap(key);
            // Notes the blast count at the moment of the answer, then passes it on to the
            // registry's wrapper. It refers to locals of this iteration, so the work must have
            // ended before the loop body does.
            Action observed = [&, done] {
                blastsBeforeAnswer = blasts;
                done();
            };
            each.run(view, observed, [&blasts](int) { ++blasts; });
            if (cut == Cut::Destroyed) Engine::Destroy(view.GetNode());
            if (cut == Cut::Hidden) view.Hide();
            // Work that ended inside `run` may already have sent the view back or destroyed it.
            // The checks go in this order so that a dead view is not read and one already inactive
            // is not despawned a second time.
            if (cut == Cut::ReturnedToPool && alive.Get() != nullptr && view.GetNode().ActiveSelf())
                pools.back()->Despawn(view);
            // Has to outlast the longest work in the table, since uncut runs must have answered by
            // now.
            Physics(150);
            // Exactly 1 catches a lost answer (0) as well as a repeated one (2).
            EXPECT_EQ(registry.answers[answered], 1);
            EXPECT_FALSE(registry.registeredAtAnswer[answered]);
            // A cut may fall before or after a blast, so the count is settled only for work left
            // to finish.
            if (cut == Cut::None) {
                EXPECT_EQ(blasts, each.waves);
                EXPECT_EQ(blastsBeforeAnswer, each.waves) << "the blast comes before the end";
            }
            // A view may rightly be gone by now, but one that survives must hold no leftover
            // completion that could fire during its next use.
            if (BaseElementView* still = alive.Get()) {
                EXPECT_EQ(still->PendingCompletions(), 0U);
            }
        }
    }
}

TEST_F(Completions, RemovedPooledViewsGoBackToTheirPoolsAndOthersAreDestroyed) {
    auto& chip = Pooled<ChipView>("ChipView");
    chip.Initialize(Chip(ElementDirection::Down, ElementColor::Red, false, false), true, true);
    // A null completion is passed on purpose of the check: removal has to finish and return the
    // view with nobody waiting for it.
    chip.RemoveElement(false, {}, nullptr);
    Physics(100);
    EXPECT_EQ(pools.back()->NumActive(), 0U);
    EXPECT_EQ(pools.back()->NumInactive(), 1U);
    EXPECT_FALSE(chip.GetNode().ActiveSelf());
    // Compares addresses, so a pool that made a second view instead of reusing the idle one would
    // fail.
    EXPECT_EQ(&pools.back()->Spawn(), &chip) << "the same view serves the next chip";

    // Made without a pool, so its removal has to end in destruction.
    auto& chest = Make<ChestView>("ChestView");
    chest.Initialize(Chest(1));
    // Taken before the removal, because afterwards `chest` itself can no longer be asked.
    Engine::Ref<ChestView> alive(chest);
    chest.RemoveElement(false, {}, nullptr);
    Physics(3);
    EXPECT_EQ(alive.Get(), nullptr);
}

}  // namespace
}  // namespace Tidewell::Game::Testing
