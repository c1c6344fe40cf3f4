/*
 * Opens each window on the full application with drawing switched on, then checks that chosen
 * elements lie inside the captured frame. Each test sets the state the window should display,
 * opens it with Open, which lets the show finish, and hands a file name and element paths to
 * Picture. The position checks run on each call, while writing the PNG depends on the environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ProfileWindowsFixture.h"
#include "lobby/Windows/EditProfileWindow.h"
#include "lobby/Windows/LocaleWindow.h"
#include "lobby/Windows/SettingsWindow.h"
#include "platform/render/Image.h"
#include "platform/ui/EventSystem.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

// The three windows drawn at 720×1280; written as PNGs into the folder named by TIDEWELL_LOBBY_PNGS.
class ProfileWindowsPicture : public Testing::ProfileWindowsFixture {
protected:
    // Set in the constructor because GoogleTest runs SetUp afterwards, so the flag is already in
    // place when the application is made.
    ProfileWindowsPicture() { drawn = true; }

    // Every named element's centre is on screen, and the frame is saved when asked.
    void Picture(const std::string& file, const std::vector<std::string>& elements) {
        // The frame supplies the bounds: at 720 wide, a centre at x = 720 fails and one at 719
        // passes.
        Render::Image frame = app->Graphics().System().CaptureFrame();
        for (const std::string& element : elements) {
            auto point = UI::EventSystem::Current()->ScreenPointOf(std::string(Windows) + element);
            // A path that gives no point ends Picture here, so the remaining elements go unchecked
            // and no PNG is written.
            ASSERT_TRUE(point) << element;
            EXPECT_GT(point->x, 0) << element;
            EXPECT_LT(point->x, frame.Width()) << element;
            EXPECT_GT(point->y, 0) << element;
            EXPECT_LT(point->y, frame.Height()) << element;
        }
        if (const char* folder = std::getenv("TIDEWELL_LOBBY_PNGS")) {
            fs::create_directories(folder);
            ASSERT_TRUE(app->SaveScreenshot(fs::path(folder) / file));
        }
    }
};

TEST_F(ProfileWindowsPicture, SettingsWindow) {
    // Muted before the window opens, so the window is built with this setting already made.
    Audio().SetMuteMusic(true);
    Open<Meta::SettingsWindow>();
    Picture("settings-window.png",
            {"SettingsWindow/Content/Sound/Effects", "SettingsWindow/Content/Sound/Music",
             "SettingsWindow/Content/Language/LocaleButton", "SettingsWindow/Content/ProfileButton",
             "SettingsWindow/Content/Links/RateButton", "SettingsWindow/Content/Links/SupportButton",
             "SettingsWindow/Content/Id/CopyButton", "SettingsWindow/CloseButton"});
}

TEST_F(ProfileWindowsPicture, EditProfileWindow) {
    // The kit and the player's name and avatar are set before Open, so the window finds them when
    // it is shown.
    StartFacebook();
    player->SelfName = "Mira";
    player->SelfAvatar = "3";
    Open<Meta::EditProfileWindow>();
    Picture("edit-profile-window.png",
            {"EditProfileWindow/Content/NameField", "EditProfileWindow/Content/Avatars/Avatar_1",
             "EditProfileWindow/Content/Avatars/Avatar_8", "EditProfileWindow/Content/FacebookButton",
             "EditProfileWindow/SaveButton"});
}

TEST_F(ProfileWindowsPicture, LocaleWindow) {
    Open<Meta::LocaleWindow>();
    Picture("locale-window.png",
            {"LocaleWindow/Content/Languages/Language_en", "LocaleWindow/Content/Languages/Language_ru"});
}

}  // namespace
}  // namespace Tidewell
