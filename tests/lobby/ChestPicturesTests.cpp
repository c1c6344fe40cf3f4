// The welcome-back window, the moves-chest info window and the lobby's chest panel drawn in the real lobby,
// every named part on screen and clear of the lobby's other buttons; the frames go to the folder
// TIDEWELL_LOBBY_PNGS names, for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Windows/WindowSignals.h"
#include "lobby/Windows/WelcomeBackWindow.h"
#include "lobby/Windows/WelcomeBackWindowOptions.h"
#include "platform/render/Image.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tests/lobby/LobbyFixture.h"
#include "tests/support/DrawnTexts.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

class ChestPictures : public Testing::LobbyFixture {
protected:
    // Set in the constructor so that it is in place before Enter starts the app; the screenshots
    // and drawn texts below need a rendered frame.
    ChestPictures() { target = Render::RenderTarget::Offscreen; }

    void Enter(int moves, int opened) {
        // The profile is set inside Start's callback and not after Start returns, so the lobby's
        // panels are built from these numbers.
        Start([&](Inject::Container&) {
            player->Level = 6;
            player->Moves = moves;
            player->OpenedMovesChests = opened;
        });
        ASSERT_TRUE(Loaded("Lobby"));
    }
    // A missing or hidden node is recorded as a failure without stopping the test, and a missing
    // one gives an empty rectangle, so Picture still goes on to the remaining parts.
    Render::Rect ScreenRect(const std::string& path) {
        Engine::Node* node = app->GetRuntime().Scenes().Find(path);
        EXPECT_TRUE(node != nullptr && node->ActiveInHierarchy()) << path;
        auto* rect = node != nullptr ? node->GetComponent<UI::RectTransform>() : nullptr;
        return rect != nullptr ? UI::Testing::ScreenRectOf(*rect) : Render::Rect{};
    }
    // Every named part lies inside the frame; the frame is kept when asked.
    void Picture(const std::string& file, const std::vector<std::string>& parts) {
        // The frame is always saved to the test's own data folder and read back for its size, so
        // the checks run whether or not a folder for keeping pictures is named.
        const fs::path png = data.Path() / file;
        ASSERT_TRUE(app->SaveScreenshot(png));
        auto frame = Render::Image::Load(png);
        ASSERT_TRUE(frame);
        for (const std::string& part : parts) {
            const Render::Rect rect = ScreenRect(part);
            EXPECT_FALSE(rect.Empty()) << part;
            EXPECT_GE(rect.x, 0) << part;
            EXPECT_GE(rect.y, 0) << part;
            // Touching the edge is allowed: in a frame 720 wide, a part at x 680 with width 40
            // ends at 720 and passes.
            EXPECT_LE(rect.x + rect.width, static_cast<float>(frame.Value().Width())) << part;
            EXPECT_LE(rect.y + rect.height, static_cast<float>(frame.Value().Height())) << part;
        }
        // The failed expectations above do not return, so a frame with a misplaced part is still
        // copied for a look, replacing the one from an earlier run.
        if (const char* keep = std::getenv("TIDEWELL_LOBBY_PNGS"); keep != nullptr && *keep != '\0') {
            fs::create_directories(keep);
            fs::copy_file(png, fs::path(keep) / file, fs::copy_options::overwrite_existing);
        }
    }
};

TEST_F(ChestPictures, TheChestPanelStandsApartFromTheLobbysButtons) {
    // With 30 moves to a chest and one chest opened, 37 - 30 leaves 7, the "7/30" looked for
    // below.
    Enter(37, 1);
    Run(1);
    Picture("lobby-moves-chest.png", {"/UI/MovesChestPanelView/Button", "/UI/MovesChestPanelView/Count"});
    const Render::Rect chest = ScreenRect("/UI/MovesChestPanelView");
    for (const char* other :
         {"/UI/MovesPanelView/PanelButtons/SettingsButton", "/UI/MovesPanelView/PanelButtons/InventoryButton",
          "/UI/MovesPanelView/PanelButtons/BooksButton", "/UI/HealthPanelView",
          "/UI/MovesPanelView/RegionMap/PlayButtonView", "/UI/DownButtonsView"})
        EXPECT_GE(UI::Testing::Apart(chest, ScreenRect(other)), 8) << other;
    // Searches the texts really drawn, not a label's stored string; an empty box means the text
    // was not found.
    const Render::Rect count = UI::Testing::FindText(UI::Testing::DrawnTexts(app->Graphics()), "7/30").box;
    EXPECT_FALSE(count.Empty()) << "the progress is drawn";
}

TEST_F(ChestPictures, TheMovesChestInfoWindow) {
    // Two opened chests account for 60 of the 67 moves, so 7 count towards the third and 30 - 7
    // gives "23 more".
    Enter(67, 2);
    Run(0.5);
    ASSERT_TRUE(app->Events().Click("/UI/MovesChestPanelView/Button"));
    Run(1.5);
    const std::string window = "/UI/WindowsManager/MovesChestInfoWindow";
    Picture("moves-chest-info-window.png", {window + "/Header/Title", window + "/Content/Info",
                                            window + "/Content/Chest/Picture", window + "/Content/Chest/Moves/Count"});
    EXPECT_FALSE(UI::Testing::FindText(UI::Testing::DrawnTexts(app->Graphics()), "23 more").box.Empty());
}

TEST_F(ChestPictures, TheWelcomeBackWindow) {
    Enter(0, 0);
    Run(0.5);
    auto options = std::make_shared<Meta::WelcomeBackWindowOptions>();
    options->InfinityLiveTime = 3600;
    // The window is pushed directly with its options, so the picture does not depend on the lobby
    // deciding to offer it.
    Lobby().Resolve<PushWindowSignal>()->Fire(WindowType<Meta::WelcomeBackWindow>(), options);
    Run(1);
    const std::string window = "/UI/WindowsManager/WelcomeBackWindow";
    Picture("welcome-back-window.png",
            {window + "/Header/Title", window + "/Content/Message", window + "/Content/Gift/Heart",
             window + "/Content/Gift/Time", window + "/Content/Buttons/RejectButton",
             window + "/Content/Buttons/ClaimButton"});
    // Zero lets the heart and the time touch but not overlap.
    EXPECT_GE(UI::Testing::Apart(ScreenRect(window + "/Content/Gift/Heart"), ScreenRect(window + "/Content/Gift/Time")),
              0);
}

}  // namespace
}  // namespace Tidewell
