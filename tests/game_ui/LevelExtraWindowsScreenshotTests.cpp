// Pictures of the out-of-moves, booster, popup, repeat and restart windows in their main states, drawn
// off-screen at 720x1280 for a look; each must at least show the window over the floor.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "LevelWindowsFixture.h"
#include "board/Tasks/FreeFloorTilesTask.h"
#include "game_ui/LaunchLevelWindowOptions.h"
#include "game_ui/Windows/BoosterIntroWindow.h"
#include "game_ui/Windows/BoosterUnlockedWindow.h"
#include "game_ui/Windows/CompleteLevelPopupWindow.h"
#include "game_ui/Windows/EndMovesSignals.h"
#include "game_ui/Windows/EndMovesWindow.h"
#include "game_ui/Windows/RepeatLevelWindow.h"
#include "game_ui/Windows/RestartLevelWindow.h"
#include "platform/render/Image.h"
#include "tests/support/Shots.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

class LevelExtraWindowsScreenshot : public Testing::LevelWindowsFixture {
protected:
    // Chosen here, before SetUp runs, since these tests need real pixels to save.
    LevelExtraWindowsScreenshot() { drawn = true; }

    // The signals are declared on top of the base scene. The windows under test share this one
    // scene, so the list covers all of them.
    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        LevelWindowsFixture::InstallScene(container, scene);
        container.DeclareSignal<Game::BuyMovesSignal>();
        container.DeclareSignal<Game::RejectMovesBuyingSignal>();
        container.DeclareSignal<Game::MovesUpdateSignal>();
        container.DeclareSignal<Game::AccureMovesScoreSignal>();
    }

    // The picture under the shots folder (TIDEWELL_SHOTS_DIR, else beside the build's assets); the window's
    // middle must differ from the bare floor's colour.
    void Shoot(const std::string& name) {
        const fs::path png = Tidewell::Testing::ShotsFolder() / (name + ".png");
        ASSERT_TRUE(app->SaveScreenshot(png));
        auto saved = Render::Image::Load(png);
        ASSERT_TRUE(saved);
        // Half of 720 by 1280, the centre of the picture.
        const Render::Color32 middle = saved.Value().PixelAt(360, 640);
        // Fails only if all three channels equal the floor's 200, 210, 220. One differing channel
        // is enough to pass, so this shows that something was drawn, not that it looks right.
        EXPECT_FALSE(middle.r == 200 && middle.g == 210 && middle.b == 220) << name;
    }
    // Builds the node path from the type name on top of the stack, so a window must be open and W
    // must be its type. An empty stack or a wrong W leaves nothing valid to return.
    template <class W>
    W& Top() {
        return *Find(std::string("/UI/WindowsManager/") + Manager().StackTypes().back().Name())->GetComponent<W>();
    }
    // Settles after each pop, so a window has finished closing before the next is taken off or a
    // new one is pushed.
    void Clear() {
        while (!StackNames().empty()) {
            PopTop();
            Settle();
        }
    }
    std::shared_ptr<Game::EndMovesWindowOptions> Offer(std::vector<std::string> boosters) {
        Game::MovesShopItem item;
        item.Moves = 5;
        item.Price = 150;
        item.Boosters = std::move(boosters);
        return std::make_shared<Game::EndMovesWindowOptions>(nullptr, item);
    }
    // Works for any options type with LevelData and LevelId. The level data is shared with the
    // running game, not copied.
    template <class O>
    std::shared_ptr<O> Level() {
        auto options = std::make_shared<O>();
        options->LevelData = game->LevelData;
        options->LevelId = "7";
        return options;
    }
};

TEST_F(LevelExtraWindowsScreenshot, TheOutOfMovesWindow) {
    Push<Game::EndMovesWindow>(Offer({"Joker", "Bomb", "Police"}));
    Settle();
    Shoot("end-moves-window-offer");
    Clear();
    Push<Game::EndMovesWindow>(Offer({}));
    Settle();
    Shoot("end-moves-window-moves-only");
    // A score of 150 passes the second star's 100 but not the third's 300, so the warning has
    // stars to show.
    game->LevelSettings.Stars2Score = 100;
    game->LevelSettings.Stars3Score = 300;
    game->Score = 150;
    // Calls the warning directly instead of pressing the refuse button, so no live event has to
    // run. The window is still the one opened without boosters.
    Top<Game::EndMovesWindow>().ShowStarsProgress();
    app->GetRuntime().RunFrames(2);
    Shoot("end-moves-window-star-warning");
    // Replaces the star warning in the same window, hence no Clear between the two pictures.
    Top<Game::EndMovesWindow>().ShowAwardProgress(12, 100);
    app->GetRuntime().RunFrames(2);
    Shoot("end-moves-window-gull-warning");
}

TEST_F(LevelExtraWindowsScreenshot, TheBoosterWindows) {
    auto intro = std::make_shared<Game::BoosterIntroWindowOptions>();
    intro->Type = Game::BoosterType::Joker;
    intro->Amount = 5;
    Push<Game::BoosterIntroWindow>(intro);
    Settle();
    Shoot("booster-intro-window");
    // Empties the stack first, or the intro window would still lie beneath the next one.
    Clear();
    auto unlocked = std::make_shared<Game::BoosterUnlockedWindowOptions>();
    unlocked->Type = Game::BoosterType::Bomb;
    unlocked->Amount = 3;
    Push<Game::BoosterUnlockedWindow>(unlocked);
    Settle();
    Shoot("booster-unlocked-window");
}

TEST_F(LevelExtraWindowsScreenshot, TheLevelCompletePopup) {
    Push<Game::CompleteLevelPopupWindow>();
    // Runs for a fixed time instead of settling, so the picture catches the popup at the same
    // point on each run.
    app->GetRuntime().RunFor(0.7);
    Shoot("complete-level-popup-window");
}

TEST_F(LevelExtraWindowsScreenshot, TheRepeatAndRestartWindows) {
    game->Tasks = {std::make_shared<Game::FreeFloorTilesTask>(5), std::make_shared<Game::FreeFloorTilesTask>(8),
                   std::make_shared<Game::FreeFloorTilesTask>(2)};
    // Moves one of the three tasks forward, so the window has a started task beside two untouched
    // ones.
    game->Tasks[0]->Increase();
    Push<Game::RepeatLevelWindow>(Level<Game::LaunchLevelWindowOptions>());
    Settle();
    Shoot("repeat-level-window");
    Clear();
    // An end time of 0 switches unlimited lives off, which gives the picture where a restart
    // concerns a life. Set explicitly, it doesn't depend on the fixture's player.
    player->InfinityLivesEndTime = 0;
    Push<Game::RestartLevelWindow>(Level<Game::RestartLevelWindowOptions>());
    Settle();
    Shoot("restart-level-window-life");
    Clear();
    // Set before the push, so the window opens with unlimited lives already running and shows its
    // other state.
    player->SetInfinityLivesTime(600);
    Push<Game::RestartLevelWindow>(Level<Game::RestartLevelWindowOptions>());
    Settle();
    Shoot("restart-level-window-unlimited");
}

}  // namespace
}  // namespace Tidewell
