/*
 * Puts one element of each of seven obstacle kinds through the view factory, first with the
 * level's idles and waves on, then with both off. Rows builds the expectations for one pair of
 * flags, and the test sets the same pair on the game before it calls Create. Each view is checked,
 * disposed and stepped, and must then be either idle in its pool or destroyed. Pooled views are
 * taken out a second time and left out, which the pool counts at the end rely on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/Elements/Pieces/Buoy.h"
#include "board/Elements/Pieces/Iceberg.h"
#include "board/Elements/Pieces/Plague.h"
#include "board/Elements/Pieces/Satellite.h"
#include "board/Elements/Pieces/Shell.h"
#include "board/Elements/Pieces/Turtle.h"
#include "board/Elements/Pieces/Volcano.h"
#include "board_view/Factories/ElementViewFactory.h"
#include "board_view/Obstacles/BuoyView.h"
#include "board_view/Obstacles/IcebergView.h"
#include "board_view/Obstacles/PlagueView.h"
#include "board_view/Obstacles/SatelliteView.h"
#include "board_view/Obstacles/ShellView.h"
#include "board_view/Obstacles/TurtleView.h"
#include "board_view/Obstacles/VolcanoView.h"
#include "tests/board_view/BoardFactoriesFixture.h"

namespace Tidewell::Game::Testing {
namespace {

// One obstacle kind with its expectations. `pooled` says which end Dispose must lead to: an
// inactive view that the factory hands out again, or a destroyed one.
struct Row {
    std::string kind;
    std::function<std::shared_ptr<IElement>()> make;
    std::function<bool(BaseElementView&)> check;  // the view's class and what it was set up from
    bool pooled;
};

// The pointer form of dynamic_cast gives null for a view of another class, so a check tests the
// pointer before it reads anything and a wrong class fails the row instead of crashing.
template <class V>
V* As(BaseElementView& view) {
    return dynamic_cast<V*>(&view);
}

// Reads track 0. A null skeleton is answered here, without reaching State().
std::string Playing(const Skeleton::SkeletonAnimation* skeleton) {
    return skeleton != nullptr ? skeleton->State().CurrentAnimationName(0) : "";
}

// Made with the level's flags as they stand: `idles` and `waves` tell what the views must show.
std::vector<Row> Rows(bool idles, bool waves) {
    // The checks capture this string by value because they are returned inside the rows and run
    // after this local has gone.
    const std::string idle = idles ? "idle" : "";
    return {
        {"buoy", [] { return std::make_shared<Buoy>(3, ElementColor::Yellow); },
         [idle](BaseElementView& v) {
             auto* buoy = As<BuoyView>(v);
             return buoy != nullptr && buoy->Level() == 3 && buoy->Main()->SkinName() == "yellow" &&
                    Playing(buoy->Main()) == idle;
         },
         true},
        {"shell", [] { return std::make_shared<Shell>(ElementDirection::Down, 2); },
         [idle, waves](BaseElementView& v) {
             auto* shell = As<ShellView>(v);
             // A shell's layer includes its level: 800 + 2 gives 802 here.
             return shell != nullptr && shell->Level() == 2 && shell->ElementLayer == 802 &&
                    shell->Waves()->GetNode().ActiveSelf() == waves && Playing(shell->Main()) == idle;
         },
         false},
        {"storm", [] { return std::make_shared<Plague>(); },
         [idles](BaseElementView& v) {
             auto* storm = As<PlagueView>(v);
             // A storm picks one of several idles, so the check asks whether anything is on track
             // 0 and not for a name.
             return storm != nullptr && storm->ElementLayer == 1200 &&
                    (storm->Main()->State().GetCurrent(0) != nullptr) == idles;
         },
         true},
        {"satellite", [] { return std::make_shared<Satellite>(2); },
         [](BaseElementView& v) { return As<SatelliteView>(v) != nullptr && v.ElementLayer == 800; }, false},
        {"volcano", [] { return std::make_shared<Volcano>(1); },
         [idle](BaseElementView& v) {
             auto* volcano = As<VolcanoView>(v);
             return volcano != nullptr && volcano->Level() == 1 && Playing(volcano->Main()) == idle;
         },
         false},
        {"turtle", [] { return std::make_shared<Turtle>(); },
         [idle](BaseElementView& v) {
             auto* turtle = As<TurtleView>(v);
             return turtle != nullptr && Playing(turtle->Main()) == idle;
         },
         false},
        {"iceberg", [] { return std::make_shared<Iceberg>(); },
         [](BaseElementView& v) { return As<IcebergView>(v) != nullptr && v.ElementLayer == 800; }, true},
    };
}

TEST_F(BoardFactories, EachObstacleGetsItsViewSetUpFromTheLevelsFlagsAndThePooledOnesReturnToTheirPools) {
    container.Start();
    auto factory = container.Resolve<BaseElementView::Factory>();
    struct Flags {
        bool idles;
        bool waves;
    };
    for (const Flags flags : {Flags{true, true}, Flags{false, false}}) {
        // Both flags are set before the first Create of the pass, as the views are expected to
        // follow them from their set-up on.
        game->HasIdles = flags.idles;
        game->HasAnimations = flags.waves;
        int x = 0;
        for (const Row& row : Rows(flags.idles, flags.waves)) {
            SCOPED_TRACE(row.kind + (flags.idles ? " with idles" : " without idles"));
            const std::shared_ptr<IElement> element = row.make();
            At(x++, flags.idles ? 0 : 1).SetElement(element);
            BaseElementView& view = factory->Create(element);
            EXPECT_TRUE(row.check(view));
            // Taken before Dispose, because afterwards the plain reference may point to a
            // destroyed view. The Ref tells whether it still exists.
            Engine::Ref<BaseElementView> alive(view);
            view.Dispose();
            Step();
            if (row.pooled) {
                // An ASSERT, since the next lines use `view` and must not run on a destroyed one.
                ASSERT_NE(alive.Get(), nullptr);
                EXPECT_FALSE(view.GetNode().ActiveSelf()) << "back in its pool";
                EXPECT_EQ(&factory->Create(element), &view) << "and taken again";
            } else {
                EXPECT_EQ(alive.Get(), nullptr) << "destroyed";
            }
        }
    }
    // Two passes leave two views out. The first view is taken again and kept, so the second pass
    // finds none free, gets another one, and keeps that as well.
    EXPECT_EQ(container.Resolve<BuoyView::Factory>()->Pool().NumActive(), 2U);
    EXPECT_EQ(container.Resolve<PlagueView::Factory>()->Pool().NumActive(), 2U);
    EXPECT_EQ(container.Resolve<IcebergView::Factory>()->Pool().NumActive(), 2U);
}

}  // namespace
}  // namespace Tidewell::Game::Testing
