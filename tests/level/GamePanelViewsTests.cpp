#include <gtest/gtest.h>

#include <memory>

#include "board_view/Messages/HypeMessageView.h"
#include "board_view/Messages/PointsView.h"
#include "board_view/Messages/PopupMessageView.h"
#include "tests/level/GameSceneFixture.h"

namespace Tidewell::Testing {
namespace {

using GamePanelViews = GameSceneFixture;

// The board view's popups come from the game scene's own templates, injected.
TEST_F(GamePanelViews, TheSceneMakesTheBoardsPopupsFromItsTemplates) {
    Enter(OptionsFor(MakeLevel(3)));
    auto points = Scene().Resolve<Game::PointsView::Factory>();
    Game::PointsView& popup = points->Create();
    popup.Initialize("25");
    popup.Show(false, false, 0);
    EXPECT_EQ(points->NumActive(), 1U);
    Run(0.5);
    EXPECT_EQ(points->NumActive(), 0U);
    EXPECT_EQ(&points->Create(), &popup) << "the pool gives the same popup again";

    Game::HypeMessageView& hype = Scene().Resolve<Game::HypeMessageView::Factory>()->Create();
    ASSERT_NE(hype.Animation(), nullptr);
    EXPECT_TRUE(hype.Animation()->IsValid()) << "its skeleton read";
    bool praised = false;
    hype.Show(1300, [&] { praised = true; });
    Run(1.5);
    EXPECT_TRUE(praised);

    Game::PopupMessageView& english = Scene().Resolve<Game::PopupMessageView::EnglishNoMovesFactory>()->Create();
    Game::PopupMessageView& russian = Scene().Resolve<Game::PopupMessageView::RussianNoMovesFactory>()->Create();
    EXPECT_NE(english.Sprite(), russian.Sprite());
    int ended = 0;
    english.Show([&] { ++ended; });
    russian.Show([&] { ++ended; });
    Run(3);
    EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace Tidewell::Testing
