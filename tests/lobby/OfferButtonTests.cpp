/*
 * Follows a timed offer in the real lobby from its start on entry, through the countdown on its
 * button in the right column, to its end by time or by a purchase. EnterAtLevel writes the offer
 * fields of the profile as the game starts, ClockAhead moves the clock, and a run of just over a
 * second lets the button catch up. The same state is checked in three places: the player's Offer
 * and OfferTime, the button's activity and timer text, and the number of slots shown. The last
 * class repeats the scene offscreen and saves pictures of it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "board/GameSignals.h"
#include "commerce/Offers/OfferButtonView.h"
#include "commerce/Offers/OfferSignals.h"
#include "commerce/Offers/OfferWindow.h"
#include "commerce/Offers/OfferWindowOptions.h"
#include "commerce/PurchaseManager.h"
#include "core/Offers/IOffersManager.h"
#include "core/Scenes/LobbySceneOptions.h"
#include "core/Time/IRealTime.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/render/Image.h"
#include "tests/lobby/ScreenPanelFixture.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

// The real lobby with "Config/Offers": a non-payer from level 8 gets the newcomer offer (id 1, a day, once).
class LobbyOffer : public Testing::ScreenPanelFixture {
protected:
    static constexpr const char* Column = "/UI/RightStackButtonsView";
    static constexpr const char* InColumn = "/UI/RightStackButtonsView/Slot0/OfferButtonView";

    void EnterAtLevel(int level, std::vector<int> shown = {}) {
        // No offer is running at the start. The ids in shown count as offers the player has
        // already had, so {1} keeps the newcomer offer from starting again.
        Start([level, shown](Inject::Container& project) {
            Player& p = *project.Resolve<Player>();
            p.Level = level;
            p.ShowingOffers = shown;
            p.Offer = 0;
            p.OfferEndTime = 0;
        });
        ASSERT_TRUE(Loaded("Lobby"));
    }
    // Skips the game clock ahead as the developer shift does.
    void ClockAhead(int seconds) {
        // Adds to the offset already set, so calls within a test add up: 86400 - 5400, then 5400 -
        // 300, then 300 make exactly the offer's day.
        auto clock = Project().Resolve<IRealTime>();
        clock->SetOffset(clock->Offset() + seconds);
    }
    // Packed into the first slot once it has reported, where the scene put it before.
    Offers::OfferButtonView& Button() {
        // Looked up anew on every call, as the node's path changes when it is packed. One of the
        // two paths must exist, since the result is dereferenced without a check.
        Engine::Node* node = Find(InColumn);
        if (node == nullptr) node = Find(std::string(Column) + "/OfferButtonView");
        return *node->GetComponent<Offers::OfferButtonView>();
    }
    std::string Timer() { return Button().TimerLabel().Text(); }
    Offers::OfferWindow* Window() {
        // Null means the window is not open, and tests use it as that check.
        Engine::Node* node = Find("/UI/WindowsManager/OfferWindow");
        return node != nullptr ? node->GetComponent<Offers::OfferWindow>() : nullptr;
    }
    int ShownSlots() {
        int shown = 0;
        // The slots are listed by name, so one added to the column is not counted until it is
        // named here.
        for (const char* slot : {"Slot0", "Slot1", "Slot2", "Slot3", "Slot4", "Slot5", "Slot6"})
            shown += Active(std::string(Column) + "/" + slot) ? 1 : 0;
        return shown;
    }
};

TEST_F(LobbyOffer, AnOfferStartsOnEnteringTheLobbyAndItsButtonCountsDownInTheRightColumn) {
    EnterAtLevel(9);
    EXPECT_EQ(player->Offer, 1);
    EXPECT_EQ(player->ShowingOffers, (std::vector<int>{1}));
    // The 10 seconds allow for the time that has passed since the offer started.
    EXPECT_GT(player->OfferTime(), 86400 - 10);
    EXPECT_TRUE(Project().Resolve<Offers::IOffersManager>()->New());

    // Packed into the first slot, the only one shown; the time reads as the game writes a span.
    ASSERT_NE(Find(InColumn), nullptr);
    EXPECT_TRUE(Button().Active());
    EXPECT_TRUE(Active(std::string(InColumn) + "/Button"));
    EXPECT_EQ(ShownSlots(), 1);
    const auto slot = app->Events().ScreenPointOf(std::string(Column) + "/Slot0");
    const auto button = app->Events().ScreenPointOf(InColumn);
    ASSERT_TRUE(slot && button);
    EXPECT_NEAR(button->x, slot->x, 0.5f);
    EXPECT_NEAR(button->y, slot->y, 0.5f);
    // A full day is written in days and minutes, anything less in hours, minutes and seconds.
    // Either text is right, depending on whether a second has already gone.
    EXPECT_TRUE(Timer().starts_with("23:59:") || Timer() == "1d. 0m.") << Timer();

    // The server clock moves on: within a second the button follows it.
    ClockAhead(86400 - 5400);
    Run(1.1);
    EXPECT_TRUE(Timer().starts_with("1:29:") || Timer() == "1:30:00") << Timer();
    // Leaves 300 s. Below an hour the text drops the hours and pads the minutes to two digits.
    ClockAhead(5400 - 300);
    Run(1.1);
    EXPECT_TRUE(Timer().starts_with("04:") || Timer() == "05:00") << Timer();

    // Out of time: the button leaves the column, the id stays until another offer starts.
    ClockAhead(300);
    Run(1.1);
    EXPECT_FALSE(Button().Active());
    EXPECT_FALSE(Active(std::string(InColumn) + "/Button"));
    EXPECT_EQ(ShownSlots(), 0);
    EXPECT_EQ(player->Offer, 1);
    EXPECT_EQ(player->OfferTime(), 0);
}

TEST_F(LobbyOffer, ThePressOpensTheOfferWindowAndABuyEndsTheOfferAndTakesTheButtonAway) {
    EnterAtLevel(9);
    ASSERT_NE(Find(InColumn), nullptr);
    // The same click is made while the lobby animates and again after the release, so only the
    // animation can account for the first one opening nothing.
    State().Animate();
    Click(std::string(InColumn) + "/Button");
    Run(0.6);
    EXPECT_EQ(Window(), nullptr);
    State().Release();
    Click(std::string(InColumn) + "/Button");
    Run(0.6);
    ASSERT_NE(Window(), nullptr);
    auto options = Window()->OptionsAs<Offers::OfferWindowOptions>();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->OfferId, 1);

    // Asserted ahead of the buy, so a purchase manager that isn't ready shows up here and not as
    // missing coins.
    ASSERT_TRUE(Project().Resolve<Purchasing::PurchaseManager>()->Initialized());
    const int coins = player->HardCurrency();
    Click("/UI/WindowsManager/OfferWindow/BuyButton");
    Frames(4);
    EXPECT_EQ(player->HardCurrency(), coins + 400);
    EXPECT_EQ(player->Offer, 0);
    EXPECT_EQ(player->OfferTime(), 0);
    // The profile has changed within a few frames of the buy; the button gets its second to
    // follow.
    Run(1.1);
    EXPECT_FALSE(Button().Active());
    EXPECT_EQ(ShownSlots(), 0);
    // Gives the window time to close and the animations time to end. A state left animating would
    // make the lobby ignore later presses.
    Run(4);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(State().AnimatedNow());
}

TEST_F(LobbyOffer, AnOfferForAfterALossWaitsForALobbyThatFollowsALostLevel) {
    // The newcomer offer already shown: the rescue offer (from level 12, only after a loss) is next.
    EnterAtLevel(13, {1});
    EXPECT_EQ(player->Offer, 0);
    EXPECT_EQ(ShownSlots(), 0);

    // The won level comes first as the counter-check: the same return to the lobby starts no
    // offer. The default options below leave Win alone, and then offer 2 starts.
    LobbySceneOptions won;
    won.Win = true;
    Lobby().Resolve<Game::SwitchToLobbySignal>()->Fire(won);
    Run(2.5);
    ASSERT_TRUE(Loaded("Lobby"));
    EXPECT_EQ(player->Offer, 0);

    Lobby().Resolve<Game::SwitchToLobbySignal>()->Fire(LobbySceneOptions{});
    Run(2.5);
    ASSERT_TRUE(Loaded("Lobby"));
    EXPECT_EQ(player->Offer, 2);
    EXPECT_TRUE(Active(std::string(InColumn) + "/Button"));
    EXPECT_TRUE(Timer().starts_with("59:") || Timer() == "1:00:00") << Timer();
}

TEST_F(LobbyOffer, AReplacedOfferShowsItsButtonOnTheUpdateSignal) {
    EnterAtLevel(2);
    EXPECT_EQ(player->Offer, 0);
    EXPECT_FALSE(Button().Active());
    // Level 2 is too low for the newcomer offer, so none is running when offer 3 is written
    // straight into the profile. No frame runs between the signal and the checks, so the button
    // must follow within the signal itself.
    player->Offer = 3;
    player->SetOfferTime(7200);
    Lobby().Resolve<Offers::OfferUpdateSignal>()->Fire();
    EXPECT_TRUE(Button().Active());
    EXPECT_EQ(ShownSlots(), 1);
    EXPECT_TRUE(Timer().starts_with("1:59:") || Timer() == "2:00:00") << Timer();
}

TEST_F(LobbyOffer, AStoredOfferTheSettingsDoNotHaveIsDroppedAtStartAndShowsNoButton) {
    {
        // Written before Start, so the game finds it as a stored profile; the inner block ends
        // this store before the game runs. The end time lies far ahead, which leaves the unknown
        // id as the reason for dropping the offer.
        Engine::PreferenceStore stored(data.Path() / "prefs.json");
        ASSERT_TRUE(stored.SetString("user_state", R"({"Level":9,"Offer":9,"OfferEndTime":2000000000})"));
    }
    Start();
    ASSERT_TRUE(Loaded("Lobby"));
    EXPECT_EQ(player->Offer, 0);
    EXPECT_FALSE(Button().Active());
    EXPECT_EQ(ShownSlots(), 0);
}

class LobbyOfferPictures : public LobbyOffer {
protected:
    // Set in the constructor, so it is in place before the test body calls Start.
    LobbyOfferPictures() { target = Render::RenderTarget::Offscreen; }

    // TIDEWELL_LOBBY_PNGS names the folder the pictures are kept in; without it they go to the run's folder.
    fs::path Folder() {
        // A variable that is set but empty counts as unset. Creating a folder that already exists
        // is no error, so calling this twice is fine.
        const char* kept = std::getenv("TIDEWELL_LOBBY_PNGS");
        fs::path folder = kept != nullptr && *kept != '\0' ? fs::path(kept) : data.Path() / "pictures";
        fs::create_directories(folder);
        return folder;
    }
};

TEST_F(LobbyOfferPictures, TheRightColumnWithTheOfferButtonAndTheWindowItOpens) {
    EnterAtLevel(9);
    // Leaves 4000 s, so the picture shows a timer of about 1:06:40.
    ClockAhead(86400 - 4000);
    Run(1.1);
    const fs::path column = Folder() / "lobby-offer-button.png";
    ASSERT_TRUE(app->SaveScreenshot(column));
    // Loading the file back shows that it holds a readable picture and not merely that something
    // was written.
    ASSERT_TRUE(Render::Image::Load(column));
    Click(std::string(InColumn) + "/Button");
    Run(0.8);
    ASSERT_NE(Window(), nullptr);
    const fs::path window = Folder() / "lobby-offer-window.png";
    ASSERT_TRUE(app->SaveScreenshot(window));
    ASSERT_TRUE(Render::Image::Load(window));
}

}  // namespace
}  // namespace Tidewell
