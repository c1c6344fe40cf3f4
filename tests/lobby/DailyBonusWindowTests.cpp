// The daily-bonus window in the real lobby: the cards of the bag (the seventh with its two slots), the
// points bar and its prizes, the collection from the press to the flights and the additional reward's
// window, and a picture of it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "commerce/Fly/FlyCoinChainView.h"
#include "commerce/Fly/FlyObjectView.h"
#include "commerce/Rewards/RewardWindow.h"
#include "commerce/Rewards/RewardWindowOptions.h"
#include "core/Settings/ApplicationSettings.h"
#include "lobby/DailyBonus/DailyBonusSevenRewardView.h"
#include "lobby/DailyBonus/DailyBonusWindow.h"
#include "lobby/DailyBonus/DailyBonusWindowMediator.h"
#include "lobby/DailyBonus/DailyBonusWindowOptions.h"
#include "platform/render/Image.h"
#include "tests/lobby/ScreenPanelFixture.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;
using Meta::DailyBonusWindow;

// Where the window stands in the scene tree while it is open. A null Find on this path is how the
// tests tell that it has closed.
constexpr const char* WindowPath = "/UI/WindowsManager/DailyBonusWindow";

// Lives are given in seconds of endless lives: 3600 shows on a card as "1h". A zero amount or an
// empty list leaves that part out of the reward.
DailyBonus::Reward Reward(int coins, int lives, std::vector<std::string> boosters) {
    DailyBonus::Reward reward;
    reward.HardCurrency = coins;
    reward.InfinityLives = lives;
    reward.Boosters = std::move(boosters);
    return reward;
}

// An image without a sprite gives an empty name, so a comparison fails with a readable message
// instead of a null access.
std::string SpriteName(const UI::Image& image) {
    auto sprite = image.Sprite();
    return sprite ? sprite->Name() : "";
}

class DailyBonusWindowTest : public Testing::ScreenPanelFixture {
protected:
    // The edit runs inside Start's callback, on the settings held by the project container, so the
    // lobby is already built from the changed values. Settings the window depends on belong here.
    // The player's day and points are set after Enter and before Open.
    void Enter(std::function<void(ApplicationSettings&)> edit = {}) {
        Start([edit](Inject::Container& project) {
            if (edit) edit(*project.Resolve<ApplicationSettings>());
        });
        ASSERT_TRUE(Loaded("Lobby"));
    }

    // Opens the window as the lobby would: the player's bag and day.
    DailyBonusWindow& Open(const DailyBonus* bag = nullptr) {
        // The day comes from the player even when a bag is passed in, so a test must set
        // DailyBonusCurrentDay before it calls Open. The half second after the signal gives the
        // window time to appear at its path.
        auto options = std::make_shared<Meta::DailyBonusWindowOptions>();
        options->DailyBonuses = bag != nullptr ? *bag : *player->GetDailyBonuses();
        options->CurrentDay = player->DailyBonusCurrentDay;
        Lobby().Resolve<PushWindowSignal>()->Fire(WindowType<DailyBonusWindow>(), options);
        Run(0.5);
        Engine::Node* node = Find(WindowPath);
        EXPECT_NE(node, nullptr);
        return *node->GetComponent<DailyBonusWindow>();
    }
    // Closing takes time, so each pass fires one pop and runs half a second, until the path is
    // free. With no window open it does nothing.
    void CloseAll() {
        while (Find(WindowPath) != nullptr) {
            Lobby().Resolve<PopWindowSignal>()->Fire(WindowType<DailyBonusWindow>());
            Run(0.5);
        }
    }
};

// Each case opens a fresh window on a bag whose last reward is the one under test. The slots fill
// in the order coins, lives, boosters. Three jokers split into one for the first slot and the
// remaining two for the second, hence "x1" and "x2".
TEST_F(DailyBonusWindowTest, TheSeventhCardFillsItsTwoSlotsInOrder) {
    Enter();
    struct Case {
        const char* what;
        DailyBonus::Reward reward;
        std::string first, firstIcon, second, secondIcon;  // empty second: the slot stays hidden
        std::vector<const char*> flights;                  // per filled slot
    };
    // In the last case four things compete for two slots. The coins take the first, and the bomb,
    // listed after the joker, is what the second ends up showing, so neither the lives nor the
    // joker is seen.
    const Case cases[] = {
        {"three jokers",
         Reward(0, 0, {"Joker", "Joker", "Joker"}),
         "x1",
         "joker",
         "x2",
         "joker",
         {"booster", "booster"}},
        {"coins and a bomb", Reward(50, 0, {"Bomb"}), "x50", "coin", "x1", "bomb", {"coins", "booster"}},
        {"a bomb and a joker", Reward(0, 0, {"Bomb", "Joker"}), "x1", "bomb", "x1", "joker", {"booster", "booster"}},
        {"one joker", Reward(0, 0, {"Joker"}), "x1", "joker", "", "", {"booster"}},
        {"lives alone", Reward(0, 3600, {}), "1h", "heart_infinity", "", "", {"lives"}},
        {"coins, lives and two types: the second slot keeps the last",
         Reward(150, 3600, {"Joker", "Bomb"}),
         "x150",
         "coin",
         "x1",
         "bomb",
         {"coins", "booster"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DailyBonus bag;
        bag.Id = 5;
        // The other days get a plain ten coins, so a difference between the cases can only come
        // from the seventh card.
        bag.Rewards.assign(DailyBonus::Days, Reward(10, 0, {}));
        bag.Rewards.back() = c.reward;
        // Days count from zero: 6 is the card that reads "Day 7".
        player->DailyBonusCurrentDay = 6;
        DailyBonusWindow& window = Open(&bag);
        ASSERT_EQ(window.Cards(), 7u);
        // Only the last card has two slots and so its own view type. The cast gives null for an
        // ordinary card, and the assertion stops the test before the pointer is used.
        auto* seventh = dynamic_cast<Meta::DailyBonusSevenRewardView*>(&window.Card(6));
        ASSERT_NE(seventh, nullptr);
        EXPECT_EQ(seventh->DayText().Text(), "Day 7");
        // This list holds the filled slots only, so its size is checked before anything is
        // indexed: one joker gives one view, coins and a bomb give two.
        const auto& views = seventh->GetBoostersViews();
        ASSERT_EQ(views.size(), c.flights.size());
        EXPECT_EQ(views[0]->Amount().Text(), c.first);
        EXPECT_EQ(SpriteName(views[0]->Image()), c.firstIcon);
        EXPECT_EQ(seventh->SecondBooster().GetNode().ActiveSelf(), !c.second.empty());
        if (!c.second.empty()) {
            EXPECT_EQ(views[1], &seventh->SecondBooster());
            EXPECT_EQ(views[1]->Amount().Text(), c.second);
            EXPECT_EQ(SpriteName(views[1]->Image()), c.secondIcon);
        }
        for (std::size_t i = 0; i < views.size(); ++i) {
            // The kind is read from what the view carries, coins first, then lives, and a booster
            // when it has neither. For coins and a bomb this yields "coins" at index 0 and
            // "booster" at index 1.
            const std::string kind = views[i]->HardCurrency >= 1 ? "coins"
                                     : views[i]->InfinityLives   ? "lives"
                                                                 : "booster";
            EXPECT_EQ(kind, c.flights[i]) << i;
        }
        // The next case finds its window by the same path, so this one must be gone first.
        CloseAll();
    }
}

// With the current day at 2, cards 0 and 1 are past, card 2 is today and the rest are still to
// come. Only the past ones are at half alpha, and only today's has its own sorting and its shine.
TEST_F(DailyBonusWindowTest, PastCardsAreDimmedTodayStandsOutAndTheBarShowsThePoints) {
    Enter([](ApplicationSettings& settings) {
        settings.DailyBonusesAdditionalPoints = {7, 14};
        // The first prize has four items but three kinds, coins, Bomb and Joker. The two jokers
        // share a column, which is why its grid has three.
        settings.DailyBonusesAdditionals = {Reward(100, 0, {"Bomb", "Joker", "Joker"}), Reward(0, 0, {"Police"})};
    });
    player->DailyBonusCurrentDay = 2;
    player->DailyBonusCurentPoints = 6;
    DailyBonusWindow& window = Open();
    // The first six cards only; the seventh is a different view and has its own test above.
    for (std::size_t j = 0; j < 6; ++j) {
        SCOPED_TRACE(j);
        Meta::DailyBonusDayCardView& card = window.Card(j);
        EXPECT_EQ(card.DayText().Text(), "Day " + std::to_string(j + 1));
        EXPECT_FLOAT_EQ(card.DayText().Alpha(), j < 2 ? 0.5f : 1.0f);
        EXPECT_FLOAT_EQ(card.GetBoostersViews()[0]->Image().Alpha(), j < 2 ? 0.5f : 1.0f);
        auto* canvas = card.GetNode().GetComponent<UI::Canvas>();
        EXPECT_EQ(canvas->OverrideSorting(), j == 2);
        EXPECT_EQ(Active(std::string(WindowPath) + "/Content/Cards/Day" + std::to_string(j + 1) + "/Shine"), j == 2);
    }
    Meta::DailyBonusAdditionalView& bar = window.PointsBar();
    // The bar is measured against the highest threshold: 14 - 6 = 8 points are missing, so it
    // stands at 1 - 8/14, about 0.43.
    EXPECT_FLOAT_EQ(bar.Bar().Value(), 1 - 8.0f / 14);
    ASSERT_EQ(bar.Thresholds(), 2u);
    // Coins and two booster types: three columns, narrow margins; one booster: one column, wide margins.
    EXPECT_EQ(bar.Grid(0).ConstraintCount(), 3);
    EXPECT_EQ(bar.Grid(0).GetPadding().left, 15);
    EXPECT_EQ(bar.Grid(0).GetPadding().right, 5);
    EXPECT_EQ(bar.Grid(1).ConstraintCount(), 1);
    EXPECT_EQ(bar.Grid(1).GetPadding().left, 25);
    EXPECT_EQ(bar.Grid(1).GetPadding().right, 25);
    const std::string track = std::string(WindowPath) + "/Content/DailyBonusAdditionalView/Track/";
    // Six points are one short of the first threshold, 7, so the marker still shows its number and
    // a closed gift.
    EXPECT_TRUE(Active(track + "Marker0/Points"));
    EXPECT_FALSE(Active(track + "Marker0/ArrowIcon"));
    EXPECT_TRUE(Active(track + "Marker0/Gift"));
    EXPECT_FALSE(Active(track + "Marker0/GiftOpened"));
    EXPECT_EQ(Find(track + "Marker1/Points")->GetComponent<UI::Label>()->Text(), "14");
    // The third marker has no threshold: it keeps its place, and nothing reads past the list.
    EXPECT_FALSE(Active(std::string(WindowPath) + "/Content/DailyBonusAdditionalView/Templates/HardCurRewardView"));
}

// Follows one collection in time: press, shake, flight, bar movement, then the grant, the closing
// and the offer of the additional reward. The steps share one clock, so a changed duration in an
// early step shifts the later checks.
TEST_F(DailyBonusWindowTest, CollectingFliesTheArrowFillsTheBarTakesTheBonusOnceAndOffersTheAdditionalReward) {
    Enter([](ApplicationSettings& settings) {
        settings.DailyBonusesAdditionalPoints = {7, 14, 21};
        settings.DailyBonusesAdditionals = {Reward(100, 0, {}), Reward(0, 0, {"Bomb"}), Reward(0, 600, {})};
        // Index 3 is the day the player stands on, so these 40 coins are what the press must
        // grant.
        settings.DailyBonuses[0].Rewards[3] = Reward(40, 0, {});
    });
    player->DailyBonusCurrentDay = 3;
    player->DailyBonusCurentPoints = 6;
    // Later checks compare against this starting balance, so they hold whatever number of coins
    // the profile begins with.
    const int coins = player->HardCurrency();
    std::vector<Push> windows;
    // Subscribed before Open, so the first record is the daily-bonus window itself and the second
    // is the reward window.
    Engine::Connection pushed = Lobby().Resolve<PushWindowSignal>()->Subscribe(
        [&](WindowTypeKey type, const std::shared_ptr<WindowOptions>& options) {
            windows.push_back({type, options});
        });
    DailyBonusWindow& window = Open();
    Meta::DailyBonusAdditionalView& bar = window.PointsBar();
    const std::string button = std::string(WindowPath) + "/Bottom/CollectButton";

    Click(button);
    // If the second press counted, the day would end at 5 and the gain at 80 coins instead of 4
    // and 40.
    Click(button);  // one press per window
    EXPECT_FALSE(window.CollectButton().Interactable());
    // The arrow shakes for a second, then flies; the bar moves when it lands.
    Run(0.9);
    EXPECT_EQ(bar.CurrentPoints(), 6);
    EXPECT_EQ(player->DailyBonusCurrentDay, 3) << "nothing is taken before the bar is done";
    // Stepping one frame at a time catches the frame of the landing, from which the next waits are
    // measured. The limit of 600 frames turns an arrow that never lands into a failed assertion
    // instead of an endless loop.
    for (int frame = 0; frame < 600 && bar.CurrentPoints() == 6; ++frame) Frames(1);
    ASSERT_EQ(bar.CurrentPoints(), 7) << "the arrow landed";
    const std::string track = std::string(WindowPath) + "/Content/DailyBonusAdditionalView/Track/";
    // These references point into the window, which closes during the three-second run below. They
    // must not be used after it.
    auto& arrow = *Find(track + "Marker0/ArrowIcon")->GetComponent<UI::Image>();
    auto& number = *Find(track + "Marker0/Points")->GetComponent<UI::Label>();
    Run(0.25);
    // Half way: the first threshold's arrow fades in over its number, the bar moves from 6 to 7 of 21.
    EXPECT_TRUE(arrow.GetNode().ActiveInHierarchy());
    // The wide band of 0.2 to 0.8 only asks that both fades are under way, so the check does not
    // depend on the exact frame.
    EXPECT_GT(arrow.Alpha(), 0.2f);
    EXPECT_LT(arrow.Alpha(), 0.8f);
    EXPECT_GT(number.Alpha(), 0.2f);
    EXPECT_LT(number.Alpha(), 0.8f);
    EXPECT_GT(bar.Bar().Value(), 6.0f / 21);
    EXPECT_LT(bar.Bar().Value(), 7.0f / 21);
    EXPECT_FALSE(Active(track + "Marker1/ArrowIcon"));
    EXPECT_EQ(player->DailyBonusCurrentDay, 3);
    Run(0.3);
    // All of the movement is over 0.55 seconds after the landing: 21 - 7 = 14 points are missing,
    // which leaves the bar at one third.
    EXPECT_FLOAT_EQ(bar.Bar().Value(), 1 - 14.0f / 21);
    EXPECT_FALSE(number.GetNode().ActiveSelf());
    Run(3.0);
    EXPECT_EQ(Find(WindowPath), nullptr) << "closed by its mediator";
    EXPECT_EQ(player->DailyBonusCurrentDay, 4);
    EXPECT_EQ(player->DailyBonusCurentPoints, 7);
    EXPECT_EQ(player->HardCurrency() - coins, 40);
    ASSERT_EQ(windows.size(), 2u);
    auto reward = std::dynamic_pointer_cast<Purchasing::RewardWindowOptions>(windows[1].options);
    ASSERT_TRUE(reward);
    EXPECT_EQ(windows[1].type.Name(), "RewardWindow");
    EXPECT_EQ(reward->HardCurrency, 100);
    // Orange is the gift of threshold 0, the one just reached with 7 points.
    EXPECT_EQ(reward->GiftSkin, "orange");
    EXPECT_TRUE(reward->WithBonusesAnimation);
    EXPECT_TRUE(reward->WaitForAnimations);
    // The coins flew into the panel and were released there.
    Run(4.0);
    EXPECT_EQ(Find("/UI")->GetComponentInChildren<Purchasing::FlyCoinChainView>(), nullptr);
    EXPECT_FALSE(State().AnimatedNow());

    // Taking the offered reward grants it and keeps the points below the highest threshold.
    reward->OnSubmit();
    EXPECT_EQ(player->HardCurrency() - coins, 140);
    EXPECT_EQ(player->DailyBonusCurentPoints, 7);
}

// The first three thresholds have their own skins, and index 3 and the far larger 9 both give red,
// so a longer list of thresholds still gets a gift.
TEST(DailyBonusRewardSkin, EachThresholdHasItsGift) {
    EXPECT_EQ(Meta::DailyBonusWindowMediator::GetRewardSkin(0), "orange");
    EXPECT_EQ(Meta::DailyBonusWindowMediator::GetRewardSkin(1), "blue");
    EXPECT_EQ(Meta::DailyBonusWindowMediator::GetRewardSkin(2), "green");
    EXPECT_EQ(Meta::DailyBonusWindowMediator::GetRewardSkin(3), "red");
    EXPECT_EQ(Meta::DailyBonusWindowMediator::GetRewardSkin(9), "red");
}

class DailyBonusPicture : public DailyBonusWindowTest {
protected:
    // googletest constructs the fixture before the test body runs, so the target is set by the
    // time Enter starts the application.
    DailyBonusPicture() { target = Render::RenderTarget::Offscreen; }

    // TIDEWELL_LOBBY_PNGS names the folder the pictures are kept in; without it they go to the run's folder.
    fs::path Folder() {
        const char* kept = std::getenv("TIDEWELL_LOBBY_PNGS");
        // A variable that is set but empty counts as not set.
        fs::path folder = kept != nullptr && *kept != '\0' ? fs::path(kept) : data.Path() / "pictures";
        fs::create_directories(folder);
        return folder;
    }
};

// Day 3 of the first bag with 5 points: two days taken, today lit, the bar short of its first gift; then
// the moment after the arrow landed.
TEST_F(DailyBonusPicture, TheWeekAndThePointsBarAsAPlayerSeesThem) {
    Enter();
    player->DailyBonusCurrentDay = 2;
    player->DailyBonusCurentPoints = 6;
    Open();
    const fs::path png = Folder() / "daily-bonus-window.png";
    ASSERT_TRUE(app->SaveScreenshot(png)) << png;
    auto frame = Render::Image::Load(png);
    ASSERT_TRUE(frame);
    // Today's card is lit gold.
    auto today = app->Events().ScreenPointOf(std::string(WindowPath) + "/Content/Cards/Day3/Plate");
    ASSERT_TRUE(today);
    // The pixel is read 60 pixels to the left of the plate's own point. Gold means much red and
    // little blue, and the loose limits leave room for shading.
    const Render::Color32 plate = frame.Value().PixelAt(static_cast<int>(today->x) - 60, static_cast<int>(today->y));
    EXPECT_GT(plate.r, 180);
    EXPECT_LT(plate.b, 120);

    Click(std::string(WindowPath) + "/Bottom/CollectButton");
    // Long enough for the one-second shake and the flight after it.
    Run(2.2);
    ASSERT_TRUE(app->SaveScreenshot(Folder() / "daily-bonus-collected.png"));
}

// The seventh day with the first threshold reached: six days taken, its gift open and its arrow in place.
TEST_F(DailyBonusPicture, TheLastDayWithTheFirstGiftOpened) {
    Enter();
    player->DailyBonusCurrentDay = 6;
    player->DailyBonusCurentPoints = 9;
    Open();
    const fs::path png = Folder() / "daily-bonus-day7.png";
    // The picture is saved before the markers are checked, so it is there to look at when one of
    // them fails.
    ASSERT_TRUE(app->SaveScreenshot(png)) << png;
    const std::string track = std::string(WindowPath) + "/Content/DailyBonusAdditionalView/Track/";
    EXPECT_TRUE(Active(track + "Marker0/GiftOpened"));
    EXPECT_TRUE(Active(track + "Marker0/ArrowIcon"));
    EXPECT_FALSE(Active(track + "Marker0/Points"));
    EXPECT_TRUE(Active(track + "Marker1/Gift"));
}

}  // namespace
}  // namespace Tidewell
