/*
 * Drives the profile-editing window by its own buttons and text field and checks what it shows,
 * what it sends on saving and what it leaves in the player's profile. A test usually fills the
 * profile first and then opens the window, which takes its name and avatar from there. Edits live
 * in the window until the save button is pressed, so popping the window drops them. Pictures come
 * from a local server whose hit count shows which avatar keys cause a request. Those downloads
 * take real time, unlike the rest, so waiting for them sleeps between frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ProfileWindowsFixture.h"
#include "core/Player/PreferencesPlayerRepository.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Widgets/Images/NetworkImage.h"
#include "lobby/Windows/EditProfileWindow.h"
#include "lobby/Windows/EditProfileWindowAvatarButtonView.h"
#include "platform/render/Image.h"
#include "platform/ui/InputField.h"
#include "tests/core/PictureServer.h"

namespace Tidewell {
namespace {

using Meta::EditProfileWindow;
using Meta::EditProfileWindowAvatarButtonView;

// Relative to the windows' root, as Press, Shown and Text expect it. The helpers below that call
// Find put the root in front themselves.
const std::string Avatars = "EditProfileWindow/Content/Avatars/";

class EditProfile : public Testing::ProfileWindowsFixture {
protected:
    // In tests that serve no picture the pointer is null and the reset does nothing.
    void TearDown() override {
        Testing::ProfileWindowsFixture::TearDown();
        server.reset();  // after the application's web client
    }

    // This and the next helpers look their node up on every call and use the result directly, so
    // the window must be open. Don't keep the references past its closing.
    EditProfileWindow& Window() {
        return *Find(std::string(Windows) + "EditProfileWindow")->GetComponent<EditProfileWindow>();
    }
    EditProfileWindowAvatarButtonView& Button(const std::string& name) {
        return *Find(std::string(Windows) + Avatars + name)->GetComponent<EditProfileWindowAvatarButtonView>();
    }
    NetworkImage& MainImage() {
        return *Find(std::string(Windows) + "EditProfileWindow/Content/MainAvatar/Picture")
                    ->GetComponent<NetworkImage>();
    }
    // Empty when no sprite is active, so the comparison fails readably.
    std::string MainSpriteName() {
        auto sprite = MainImage().ActiveSprite();
        return sprite ? sprite->Name() : std::string();
    }
    UI::InputField& NameField() {
        return *Find(std::string(Windows) + "EditProfileWindow/Content/NameField")->GetComponent<UI::InputField>();
    }
    // The built-in avatar buttons in the order they stand.
    std::vector<EditProfileWindowAvatarButtonView*> BuiltIn() {
        std::vector<EditProfileWindowAvatarButtonView*> buttons;
        Engine::Node& grid = *Find(std::string(Windows) + "EditProfileWindow/Content/Avatars");
        for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
            Engine::Node& child = grid.Child(i);
            // The social and Facebook avatars stand in the same grid but do not belong to the
            // built-in set, so they would shift the positions the tests count on.
            if (child.Name() == "FacebookAvatar" || child.Name() == "SocialAvatar") continue;
            buttons.push_back(child.GetComponent<EditProfileWindowAvatarButtonView>());
        }
        return buttons;
    }
    // Runs frames until the picture's download has finished, in real time.
    void WaitForPictures(int requests) {
        // Waits for the requests to reach the server, up to 2000 frames. With none outstanding it
        // ends at once.
        for (int i = 0; i < 2000 && server->Hits("/picture.png") < requests; ++i) {
            app->GetRuntime().RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // These frames always run. They let a received picture be read and shown, and where no
        // request is expected they give a wrong one time to arrive and be counted.
        for (int i = 0; i < 200; ++i) {
            app->GetRuntime().RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::string StoredProfile() { return StoredPreferences()->GetString(PreferencesPlayerRepository::StateKey); }

    // Set only by the tests that need pictures.
    std::unique_ptr<Testing::PictureServer> server;
};

// A solid red square of 4 by 4 pixels, hence the 16 colours. It goes through a real file in the
// given folder and is read back in binary mode, so that no byte is translated on the way.
std::string PngBytes(const std::filesystem::path& folder) {
    const auto file = folder / "picture.png";
    Render::Image image(4, 4, std::vector<Render::Color32>(16, Render::Color32{220, 20, 20, 255}));
    EXPECT_TRUE(image.SavePng(file).Ok());
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Numbers sort by value and stand before the letters: plain text order would put "10" ahead of
// "2". The "(Clone)" ending is cut, so "2(Clone)" becomes "2".
TEST(EditProfileWindowAtlas, BuiltInAvatarsComeInNumericNameOrderWithoutClone) {
    SpriteAtlas atlas{"Avatars", {"10", "2(Clone)", "b", "1", "a(Clone)"}};
    EXPECT_EQ(EditProfileWindow::ExtractSpritesFromAtlas(atlas), (std::vector<std::string>{"1", "2", "10", "a", "b"}));
}

// The default name is only the field's placeholder. The text itself stays empty, so it does not
// count as something the player typed.
TEST_F(EditProfile, WithoutSocialOrFacebookTheNameFieldOffersTheDefaultUserName) {
    player->SelfName = "";
    Open<EditProfileWindow>();
    EXPECT_EQ(Text("EditProfileWindow/Content/NameField/Placeholder"), "User_34EF");
    EXPECT_EQ(NameField().Text(), "");
    EXPECT_FALSE(Shown(Avatars + "FacebookAvatar"));
    EXPECT_FALSE(Shown(Avatars + "SocialAvatar"));
    EXPECT_FALSE(Shown("EditProfileWindow/Content/FacebookButton")) << "the kit has not started";
}

TEST_F(EditProfile, TheBuiltInAvatarsStandInTheirSetsOrderAndOnlyTheChosenOneIsSelected) {
    player->SelfAvatar = "2";
    Open<EditProfileWindow>();
    std::vector<std::string> names;
    for (auto* button : BuiltIn()) names.push_back(button->Image().ActiveSprite()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_TRUE(Window().AvatarButton("2")->Selected());
    EXPECT_EQ(MainSpriteName(), "2");

    // The sixth built-in button is a copy: pressing it selects it alone and shows it large.
    Press(Avatars + "Avatar_6");
    // Both sides come from fresh lookups in the same open window, so comparing pointers is enough.
    // Index 5 is the sixth button.
    for (auto* button : BuiltIn()) EXPECT_EQ(button->Selected(), button == BuiltIn()[5]);
    EXPECT_EQ(Window().UserAvatar(), "6");
    EXPECT_EQ(MainSpriteName(), "6");
    EXPECT_EQ(player->SelfAvatar, "2") << "nothing reaches the profile before the save";
}

// Each case is a full round of opening, choosing an avatar, typing and saving. A name of exactly
// fifty characters passes whole, blanks alone keep the old name, and blanks around a real name are
// kept.
TEST_F(EditProfile, SaveStoresTheNameCutToFiftyCharactersOrKeepsTheStoredOneForABlankName) {
    const std::string fifty(50, 'n');
    struct Case {
        std::string typed, stored;
    };
    // The last name has 30 + 15 + 7 = 52 characters, so two of the seven "ё" go. The letter takes
    // two bytes in UTF-8: a cut at fifty bytes would keep two and a half of them instead of five.
    for (const Case& c : {Case{std::string(60, 'x'), std::string(50, 'x')}, Case{fifty, fifty}, Case{"   ", "Old name"},
                          Case{"", "Old name"}, Case{" Ann ", " Ann "},
                          Case{std::string(30, 'a') + std::string(15, 'b') + "ёёёёёёё",
                               std::string(30, 'a') + std::string(15, 'b') + "ёёёёё"}}) {
        SCOPED_TRACE(c.typed);
        // The previous round saved into this same player, so the name and avatar are put back and
        // the recorded updates emptied before each case.
        player->SelfName = "Old name";
        player->SelfAvatar = "";
        updates.clear();
        Open<EditProfileWindow>();
        Press(Avatars + "Avatar_1");
        NameField().SetText(c.typed);
        Press("EditProfileWindow/SaveButton");
        ASSERT_EQ(updates.size(), 1u);
        EXPECT_EQ(updates[0].Name, c.stored);
        EXPECT_EQ(updates[0].Avatar, "1");
        EXPECT_EQ(player->SelfName, c.stored);
        EXPECT_EQ(player->SelfAvatar, "1");
        // The closing needs time, so the window is looked for only after it has settled.
        Settle();
        EXPECT_EQ(Find(std::string(Windows) + "EditProfileWindow"), nullptr) << "the window closes";
    }
    // The profile was written to the data folder.
    EXPECT_NE(StoredProfile().find(std::string(30, 'a') + std::string(15, 'b')), std::string::npos);
}

// The window is popped without touching the save button, so no update goes out and the old avatar
// stays.
TEST_F(EditProfile, ClosingWithoutSavingDiscardsTheEdit) {
    player->SelfAvatar = "3";
    Open<EditProfileWindow>();
    Press(Avatars + "Avatar_1");
    NameField().SetText("Changed");
    PopTop();
    Settle();
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(player->SelfAvatar, "3");
}

// Only a key that is a full web address may cause a download. An empty key, a schemeless address
// and a local file all show the default picture, and "5" shows the built-in one.
TEST_F(EditProfile, TheLargeAvatarFollowsTheKeyAndFetchesOnlyWebAddresses) {
    server = std::make_unique<Testing::PictureServer>(
        std::map<std::string, Testing::PictureServer::Reply>{{"/picture.png", {PngBytes(data.Path())}}}, "",
        Testing::PictureServer::Reply{});
    const std::string web = server->Url("/picture.png");
    struct Case {
        std::string key;
        int requests;
        std::string sprite;  // the built-in picture shown, or empty for a downloaded one
    };
    // The address of the same picture without a scheme. If the window did fetch it, the server
    // would count the hit.
    const std::string bare = "//127.0.0.1:" + std::to_string(server->Port()) + "/picture.png";
    // The server's count runs on over all cases, so the expected number is summed up as well.
    int requests = 0;
    for (const Case& c : {Case{"", 0, "avatar_default"}, Case{"5", 0, "5"}, Case{bare, 0, "avatar_default"},
                          Case{"file:///etc/hostname", 0, "avatar_default"}, Case{web, 1, ""}}) {
        SCOPED_TRACE(c.key);
        player->SelfAvatar = c.key;
        Open<EditProfileWindow>();
        WaitForPictures(requests + c.requests);
        requests += c.requests;
        EXPECT_EQ(server->Hits("/picture.png"), requests);
        if (c.sprite.empty()) {
            EXPECT_EQ(MainImage().LoadedURL(), web);
        } else {
            EXPECT_EQ(MainSpriteName(), c.sprite);
        }
        PopTop();
        Settle();
    }
}

// A built-in key wins over the social picture. Pressing the social button empties the key, and it
// is this empty key that the save stores.
TEST_F(EditProfile, TheSocialPictureShowsWithAnEmptyKeyAndItsButtonClearsTheKey) {
    server = std::make_unique<Testing::PictureServer>(
        std::map<std::string, Testing::PictureServer::Reply>{{"/picture.png", {PngBytes(data.Path())}}}, "",
        Testing::PictureServer::Reply{});
    player->SocialProfile = SocialProfile{"Mira", "Vale", server->Url("/picture.png"), SocialGender::Female};
    player->SelfAvatar = "4";
    Open<EditProfileWindow>();
    EXPECT_EQ(Text("EditProfileWindow/Content/NameField/Placeholder"), "Mira");
    EXPECT_TRUE(Shown(Avatars + "SocialAvatar"));
    EXPECT_FALSE(Button("SocialAvatar").Selected());
    EXPECT_EQ(MainSpriteName(), "4");

    Press(Avatars + "SocialAvatar");
    EXPECT_EQ(Window().UserAvatar(), "");
    EXPECT_TRUE(Button("SocialAvatar").Selected());
    EXPECT_FALSE(Window().AvatarButton("4")->Selected());
    WaitForPictures(1);
    EXPECT_EQ(MainImage().LoadedURL(), server->Url("/picture.png"));
    Press("EditProfileWindow/SaveButton");
    EXPECT_EQ(player->SelfAvatar, "");
}

TEST_F(EditProfile, TheFacebookButtonShowsOnlyWhileTheKitRunsAndTheAccountIsNotConnected) {
    // The kit has to run before the window opens, or the login button stays hidden as in the first
    // window test.
    StartFacebook();
    Open<EditProfileWindow>();
    EXPECT_TRUE(Shown("EditProfileWindow/Content/FacebookButton"));
    EXPECT_FALSE(Shown(Avatars + "FacebookAvatar"));

    Press("EditProfileWindow/Content/FacebookButton");
    EXPECT_EQ(Facebook().LoginRequests(), (std::vector<std::vector<std::string>>{{"public_profile"}}));

    // The login comes back while the window is open: the edit goes back to the stored profile.
    Press(Avatars + "Avatar_1");
    NameField().SetText("Typed");
    // The test plays the part of the login and fills the profile by hand. This must come before
    // the signal, since the window rereads the profile when the signal is fired.
    player->FacebookId = "10001";
    player->FacebookName = "Mira Vale";
    player->FacebookAvatar = "https://graph.example/10001/picture";
    player->SelfName = "";
    player->SelfAvatar = "";
    Scene().Resolve<FacebookLoggedInSignal>()->Fire();
    EXPECT_FALSE(Shown("EditProfileWindow/Content/FacebookButton"));
    EXPECT_TRUE(Shown(Avatars + "FacebookAvatar"));
    // With an account connected, an empty avatar key means the Facebook picture, so its button is
    // the selected one.
    EXPECT_TRUE(Button("FacebookAvatar").Selected());
    EXPECT_EQ(NameField().Text(), "");
    EXPECT_EQ(Window().UserAvatar(), "");
    EXPECT_EQ(Text("EditProfileWindow/Content/NameField/Placeholder"), "Mira Vale");
    PopTop();
    Settle();

    // Connected before the window opens: no login button.
    Open<EditProfileWindow>();
    EXPECT_FALSE(Shown("EditProfileWindow/Content/FacebookButton"));
    EXPECT_TRUE(Shown(Avatars + "FacebookAvatar"));
}

}  // namespace
}  // namespace Tidewell
