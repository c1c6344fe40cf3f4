/*
 * Plays the reward window from its opening to its close, letting the app run for set spans of time
 * and checking the state between them. A test describes the finished stage in the shared event,
 * adds a plate, builds options for that plate and pushes the window, which borrows the plate's
 * prize object and has to hand it back. Catchers placed around the screen count the flights that
 * start towards them and land. Before the collecting tap the event is moved on to its next stage,
 * which the plate shows once the window is gone. The last fixture repeats the main moments with
 * drawing on and saves screenshots.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "events/Views/Common/EventRewardWindowOptions.h"
#include "events/Views/Common/EventsRewardWindowHelper.h"
#include "platform/render/Image.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "tests/events/EventRewardFixture.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;
using Events::EventRewardWindow;

class EventRewardWindowTest : public EventRewardScene {
protected:
    // A stage of 10 chips complete by the last level's 7, and the next stage waiting with 2 carried over.
    void StageComplete(std::vector<Events::CascadingAward> awards) {
        // With prev at 3 and current at 10 of 10, the 7 chips of the last level are what fills the
        // bar.
        event.stage.Awards = std::move(awards);
        event.prev = 3;
        event.current = 10;
        event.max = 10;
    }
    void NextStage(std::vector<Events::CascadingAward> awards) {
        // Tests call this just before the collecting tap, so the new stage is already in the event
        // when the prize goes back to the plate.
        event.stage.Awards = std::move(awards);
        event.prev = 0;
        event.current = 2;
        event.max = 20;
    }
    std::string PlateText(Events::CascadeProgressView& plate) { return plate.ProgressText(); }
};

TEST_F(EventRewardWindowTest, OneAwardFliesToItsPanelAndTheNextPrizeReturnsToTheBar) {
    // Added before the window opens, so the flight has a target when the prize is collected.
    FlightCatcher& coins = AddCatcher("HardCurrencyPanel", FlightCatcher::Kind::HardCurrency, -250, 560);
    StageComplete({Award("Coin", 100)});
    Events::CascadeProgressView& plate = AddPlate();
    Engine::Node* plateNode = &plate.GetNode();
    auto options = Options(plate);
    options->HardCurrency = 100;
    options->ResourceCount = 7;
    Push<EventRewardWindow>(options);
    // Two frames are enough for the window to exist while its entrance is still running.
    app->GetRuntime().RunFrames(2);
    EventRewardWindow* window = EventWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(plate.RewardObject().Parent(), &window->GetNode()) << "the prize is lifted above the screen";
    EXPECT_FALSE(plate.RewardView().TooltipEnabled());
    EXPECT_EQ(window->ClickLabelText().Text(), "Tap to Collect!");
    TapEventWindow();
    EXPECT_EQ(submits, 0) << "a tap during the entrance does nothing";

    // The chips have landed by now and the bar has gone from 3 to 10, but the prize is still on
    // its way, so collecting stays closed until the next wait is over.
    app->GetRuntime().RunFor(2.1);
    EXPECT_EQ(PlateText(plate), "10/10") << "the chips are in the bar";
    EXPECT_NEAR(plate.ProgressValue(), 1.0f, 1e-4);
    EXPECT_FALSE(window->CanCollect());
    app->GetRuntime().RunFor(2);
    ASSERT_TRUE(window->CanCollect());
    // The window is now the prize's parent, so a local position of zero means that it has reached
    // the window's origin.
    EXPECT_NEAR(plate.RewardObject().LocalPosition().x, 0, 0.5);
    EXPECT_NEAR(plate.RewardObject().LocalPosition().y, 0, 0.5);

    NextStage({Award("Joker", 2)});
    TapEventWindow();
    // The second tap comes at once and must not grant the prize again: submits stays at 1.
    TapEventWindow();
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(coins.caught, 1);
    // The 100 coins arrive as one flight that carries the whole amount.
    EXPECT_EQ(coins.amounts, std::vector<int>{100});
    EXPECT_FALSE(plate.RewardObject().ActiveSelf()) << "its copy flies in its place";

    app->GetRuntime().RunFor(4);
    EXPECT_EQ(coins.landed, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(EventWindow(), nullptr);
    EXPECT_EQ(plate.RewardObject().Parent(), plateNode) << "the next prize is back in the plate";
    EXPECT_TRUE(plate.RewardObject().ActiveSelf());
    EXPECT_EQ(PlateText(plate), "2/20") << "the chips carried over";
    // The plate must not keep a sorting override once the window has closed.
    EXPECT_FALSE(plate.GetNode().GetComponent<UI::Canvas>()->OverrideSorting());
    EXPECT_FALSE(State().AnimatedNow());
}

TEST_F(EventRewardWindowTest, SeveralAwardsOpenTheBoxFanOutAndLeaveLastFirst) {
    FlightCatcher& coins = AddCatcher("HardCurrencyPanel", FlightCatcher::Kind::HardCurrency, -250, 560);
    FlightCatcher& lives = AddCatcher("LivesPanel", FlightCatcher::Kind::Health, 250, 560);
    FlightCatcher& boosters = AddCatcher("PlayButton", FlightCatcher::Kind::Booster, 0, -560);
    // Three awards make this the gift-box path, where one tap opens the box and another collects.
    StageComplete({Award("EndlessLife", 3600), Award("Coin", 50), Award("Bomb", 2)});
    Events::CascadeProgressView& plate = AddPlate();
    auto options = Options(plate);
    options->InfinityLives = 3600;
    options->HardCurrency = 50;
    // A bomb award of 2 is written as two entries, because the list holds one entry for each
    // booster.
    options->BoostersTypes = std::vector<Game::BoosterType>{Game::BoosterType::Bomb, Game::BoosterType::Bomb};
    Push<EventRewardWindow>(options);
    app->GetRuntime().RunFor(2.5);
    EventRewardWindow* window = EventWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->RewardViews.size(), 3u);
    // With several awards the window first becomes ready to open; collecting becomes possible
    // after the box has opened.
    ASSERT_TRUE(window->CanOpen());
    EXPECT_FALSE(window->CanCollect());
    EXPECT_EQ(window->ClickLabelText().Text(), "Tap to Open!");

    TapEventWindow();  // opens the box
    EXPECT_EQ(window->ClickLabelText().Text(), "Tap to Collect!");
    // This tap falls within the opening, when the label already asks for a collect but CanCollect
    // does not hold yet.
    TapEventWindow();  // ignored while it opens
    EXPECT_EQ(submits, 0);
    app->GetRuntime().RunFor(1.5);
    ASSERT_TRUE(window->CanCollect());

    NextStage({Award("Coin", 200)});
    TapEventWindow();
    // The grant happens within the tap itself, before the box closes and any catcher is reached.
    EXPECT_EQ(submits, 1) << "the grant precedes every flight";
    EXPECT_EQ(boosters.caught, 0) << "the box closes first";
    app->GetRuntime().RunFor(0.6);
    // The two bombs leave as one flight, so the booster catcher counts 1.
    EXPECT_EQ(boosters.caught, 1);
    EXPECT_EQ(coins.caught, 1);
    EXPECT_EQ(coins.amounts, std::vector<int>{50});
    EXPECT_EQ(lives.caught, 1);

    app->GetRuntime().RunFor(4);
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(EventWindow(), nullptr);
    // One landing for each of the three awards.
    EXPECT_EQ(boosters.landed + coins.landed + lives.landed, 3);
    EXPECT_FALSE(State().AnimatedNow());
    // The next stage holds the single coin award, and the plate already reflects it.
    EXPECT_FALSE(plate.RewardView().TooltipEnabled()) << "one award: no list to open";
}

TEST_F(EventRewardWindowTest, WithoutAPrizeOnlyTheChipsFlyAndTheWindowCloses) {
    // Both rounds share one scene: 5 chips take the bar from 2 to 7, and 0 chips leave it at 2.
    for (int chips : {5, 0}) {
        SCOPED_TRACE(chips);
        event.prev = 2;
        event.current = 2 + chips;
        event.max = 10;
        // The stage does have an award, but the options name no prize, so the window has nothing
        // to grant.
        event.stage.Awards = {Award("Coin", 100)};
        Events::CascadeProgressView& plate = AddPlate();
        auto options = Options(plate);
        options->ResourceCount = chips;
        Push<EventRewardWindow>(options);
        app->GetRuntime().RunFor(0.2);
        ASSERT_NE(EventWindow(), nullptr);
        // A tap in this state grants nothing and sends nothing flying.
        TapEventWindow();
        app->GetRuntime().RunFor(3);
        EXPECT_EQ(EventWindow(), nullptr);
        EXPECT_EQ(PlateText(plate), chips > 0 ? "7/10" : "2/10");
        EXPECT_EQ(submits, 0);
        EXPECT_EQ(completes, 0);
        EXPECT_TRUE(Flights().empty());
        EXPECT_EQ(plate.RewardObject().Parent(), &plate.GetNode());
        // The plate is removed and a frame run, so that the next round starts with a plate of its
        // own.
        Engine::Destroy(plate.GetNode());
        app->GetRuntime().RunFrames(1);
    }
}

TEST_F(EventRewardWindowTest, ACollectBeforeThePrizeIsKnownGrantsNothing) {
    AddCatcher("HardCurrencyPanel", FlightCatcher::Kind::HardCurrency, -250, 560);
    event.current = 10;
    Events::CascadeProgressView& plate = AddPlate();
    auto options = Options(plate);
    // The options carry 100 coins, but the test gives the stage no awards, so the window has no
    // prize to present. It closes by itself, without a tap, and submits nothing.
    options->HardCurrency = 100;
    Push<EventRewardWindow>(options);
    app->GetRuntime().RunFor(3);
    EXPECT_EQ(EventWindow(), nullptr);
    EXPECT_EQ(submits, 0);
    EXPECT_TRUE(Flights().empty());
    EXPECT_EQ(plate.RewardObject().Parent(), &plate.GetNode());
}

TEST_F(EventRewardWindowTest, ClosedEarlyTheWindowGivesThePrizeBackAndItsRoutinesStop) {
    StageComplete({Award("Coin", 100)});
    Events::CascadeProgressView& plate = AddPlate();
    // Taken before the window lifts the prize, to compare with after the close.
    const Engine::Vector3 home = plate.RewardObject().LocalPosition();
    auto options = Options(plate);
    options->HardCurrency = 100;
    options->ResourceCount = 3;
    Push<EventRewardWindow>(options);
    // At 0.9 seconds the window is still in the middle of its entrance, with the prize away from
    // its place.
    app->GetRuntime().RunFor(0.9);
    ASSERT_NE(EventWindow(), nullptr);
    PopTop();
    // Three more seconds give any routine left running the time to move the prize or call a
    // handler.
    app->GetRuntime().RunFor(3);
    EXPECT_EQ(EventWindow(), nullptr);
    EXPECT_EQ(plate.RewardObject().Parent(), &plate.GetNode());
    EXPECT_NEAR(plate.RewardObject().LocalPosition().x, home.x, 0.01);
    EXPECT_TRUE(plate.RewardObject().ActiveSelf());
    EXPECT_EQ(submits + completes, 0);
    // And the scene going with a window open leaves nothing behind (the sanitizer build checks).
    Push<EventRewardWindow>(Options(plate));
    app->GetRuntime().RunFor(0.3);
    // The scene goes while the window still holds the plate's prize; the frames after it let the
    // teardown run.
    app->GetRuntime().Scenes().UnloadScene("Lobby");
    app->GetRuntime().RunFrames(3);
}

TEST_F(EventRewardWindowTest, OptionsOfAnotherEventOrWithoutAPlateAreProgrammingErrors) {
    Events::CascadeProgressView& plate = AddPlate();
    Events::BaseGameEvent other;
    auto options = Options(plate);
    // The plate shows the fixture's event, so options that name another event contradict it and
    // must be refused.
    options->GameEvent = &other;
    options->HardCurrency = 5;
    // The window is built straight from its layout instead of being pushed, so what Initialize
    // throws reaches the test directly.
    UI::LayoutResult made = loader->Instantiate(EventRewardWindow::Layout, UiRoot());
    ASSERT_TRUE(made);
    auto* window = made.Root()->GetComponent<EventRewardWindow>();
    EXPECT_THROW(window->Initialize(options), std::invalid_argument);
    auto noPlate = Options(plate);
    noPlate->ProgressObject = nullptr;
    EXPECT_THROW(window->Initialize(noPlate), std::invalid_argument);
    // Plain options of the base type are refused by the cast to the window's own options type.
    EXPECT_THROW(window->Initialize(std::make_shared<WindowOptions>()), std::bad_cast);
}

class DrawnEventRewardScene : public EventRewardWindowTest {
public:
    // Set in the constructor because GoogleTest runs SetUp after it, so the flag is in place by
    // then.
    DrawnEventRewardScene() { drawn = true; }

protected:
    // The asserts end this helper alone; the calling test goes on after a failed one.
    void Keep(const std::string& name) {
        const fs::path png = data / name;
        ASSERT_TRUE(app->SaveScreenshot(png));
        auto saved = Render::Image::Load(png);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved.Value().Width(), 720);
        // The variable names a folder that must already exist, because copy_file does not create
        // one and throws if it is missing.
        if (const char* keep = std::getenv("TIDEWELL_KEEP_SCREENSHOTS"))
            fs::copy_file(png, fs::path(keep) / name, fs::copy_options::overwrite_existing);
    }
};

TEST_F(DrawnEventRewardScene, ScreenshotsOfASingleAwardAndAGiftBox) {
    AddCatcher("HardCurrencyPanel", FlightCatcher::Kind::HardCurrency, -250, 560);
    StageComplete({Award("Coin", 100)});
    Events::CascadeProgressView& plate = AddPlate();
    auto options = Options(plate);
    options->HardCurrency = 100;
    options->ResourceCount = 7;
    Push<EventRewardWindow>(options);
    // At 0.8 seconds the chips are shown before the bar is full.
    app->GetRuntime().RunFor(0.8);
    Keep("event-reward-chips.png");
    app->GetRuntime().RunFor(3);
    Keep("event-reward-single.png");
    // The window is closed without a collect, so the same plate can serve the second half.
    PopTop();
    app->GetRuntime().RunFor(1);

    StageComplete({Award("EndlessLife", 3600), Award("Coin", 50), Award("Bomb", 2)});
    // The plate was built for the first stage, so it has to be given the new one explicitly before
    // the next window opens.
    plate.UpdateStageProgress(3, 10, event.stage.Awards, true);
    auto box = Options(plate);
    box->InfinityLives = 3600;
    box->HardCurrency = 50;
    box->BoostersTypes = std::vector<Game::BoosterType>{Game::BoosterType::Bomb, Game::BoosterType::Bomb};
    Push<EventRewardWindow>(box);
    app->GetRuntime().RunFor(2.5);
    Keep("event-reward-giftbox.png");
    TapEventWindow();
    app->GetRuntime().RunFor(1.5);
    Keep("event-reward-giftbox-open.png");
}

}  // namespace
}  // namespace Tidewell::Testing
