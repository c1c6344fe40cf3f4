/*
 * Pushes reward windows into a running scene, taps them, moves time forward and checks the grant,
 * the flights and the caption. A boxed window takes two taps: the first opens it, and the second
 * takes the reward once CanClose is true, with the grant about a second later. Push must be
 * followed by Settle before Window is read. Flights reach their panels only if catchers are
 * listening before the take, and the fixture's animation count shows how many are under way. The
 * last test repeats the run with drawing on and checks pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "commerce/Rewards/BoosterWithAmountRewardView.h"
#include "commerce/Rewards/InfinityLivesRewardView.h"
#include "commerce/Rewards/RewardWindowOptions.h"
#include "platform/render/Image.h"
#include "platform/ui/Label.h"
#include "tests/commerce/RewardSceneFixture.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;
using Game::BoosterType;
using Purchasing::RewardWindow;
using Purchasing::RewardWindowOptions;

// The callback keeps the raw pointer, so the counter must outlive the window that holds these
// options. Bomb is listed twice so that grouping shows: three booster entries become two views, x2
// and x1.
std::shared_ptr<RewardWindowOptions> FullReward(int* submits) {
    auto options = std::make_shared<RewardWindowOptions>();
    options->HardCurrency = 50;
    options->InfinityLives = 3600;
    options->BoostersTypes = {BoosterType::Bomb, BoosterType::Bomb, BoosterType::Joker};
    options->WithBonusesAnimation = true;
    options->OnSubmit = [submits] { ++*submits; };
    return options;
}

// The child must exist and carry a Label, as neither lookup is checked for null.
std::string LabelText(const Purchasing::BaseRewardView& view, const char* child) {
    return view.GetNode().Find(child)->GetComponent<UI::Label>()->Text();
}

TEST_F(RewardScene, OptionsAreFixed) { EXPECT_TRUE(RewardWindowOptions().Fixed); }

TEST_F(RewardScene, TheTakeGrantsOnceAndEveryFlightLandsInItsPanel) {
    FlightCatcher& coins = AddCatcher("HardCurrencyPanel", FlightCatcher::Kind::HardCurrency, -250, 560);
    FlightCatcher& lives = AddCatcher("LivesPanel", FlightCatcher::Kind::Health, 250, 560);
    FlightCatcher& boosters = AddCatcher("PlayButton", FlightCatcher::Kind::Booster, 0, -560);
    int submits = 0;
    Push<RewardWindow>(FullReward(&submits));
    Settle();
    RewardWindow* window = Window();
    ASSERT_NE(window, nullptr);
    // One view for lives, one for hard currency and one for each distinct booster make four. The
    // 3600 seconds read as 1h.
    ASSERT_EQ(window->RewardViews.size(), 4u);
    EXPECT_EQ(LabelText(*window->RewardViews[0], "Time"), "1h");
    EXPECT_EQ(LabelText(*window->RewardViews[1], "Amount"), "x50");
    EXPECT_EQ(LabelText(*window->RewardViews[2], "Amount"), "x2");
    EXPECT_EQ(LabelText(*window->RewardViews[3], "Amount"), "x1");
    EXPECT_EQ(dynamic_cast<Purchasing::BoosterWithAmountRewardView*>(window->RewardViews[2])->BoosterType,
              BoosterType::Bomb);
    // CanOpen and CanClose tell which tap comes next. The opening tap clears CanOpen at once, but
    // CanClose turns true only during the two seconds run after it.
    EXPECT_TRUE(window->CanOpen());
    EXPECT_FALSE(window->CanClose());

    TapWindow();  // opens the box
    EXPECT_FALSE(window->CanOpen());
    app->GetRuntime().RunFor(2);
    ASSERT_TRUE(window->CanClose());
    // The fan: the first view lands on the right.
    const std::vector<std::pair<float, float>> fan{{247.5f, 198}, {90.6f, 270.5f}, {-90.6f, 270.5f}, {-247.5f, 198}};
    // The slots mirror each other about x = 0: views 0 and 3 share the height 198 at plus and
    // minus 247.5, and views 1 and 2 share 270.5.
    for (std::size_t i = 0; i < fan.size(); ++i) {
        const Engine::Vector3 at = window->RewardViews[i]->GetNode().LocalPosition();
        EXPECT_NEAR(at.x, fan[i].first, 0.5) << i;
        EXPECT_NEAR(at.y, fan[i].second, 0.5) << i;
    }

    TapWindow();  // takes
    TapWindow();  // ignored: taken already
    app->GetRuntime().RunFor(0.5);
    EXPECT_EQ(submits, 0) << "the box closes for a second before the grant";
    // This tap comes 0.5 s into the close. The next run ends 1.1 s after the take, so a single
    // submit there shows that the tap neither granted again nor restarted the one-second wait.
    TapWindow();
    app->GetRuntime().RunFor(0.6);
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(coins.caught, 1);
    EXPECT_EQ(coins.amounts, std::vector<int>{50});
    EXPECT_EQ(lives.caught, 1);
    EXPECT_EQ(boosters.caught, 2);
    // Each catcher counts an animation when it takes a flight and releases it on landing. One for
    // coins, one for lives and two for boosters give 4 while all are still in the air.
    EXPECT_EQ(AnimationCount(), 4);
    EXPECT_EQ(Flights().size(), 4u);

    app->GetRuntime().RunFor(3);
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(coins.landed, 1);
    EXPECT_EQ(lives.landed, 1);
    EXPECT_EQ(boosters.landed, 2);
    EXPECT_FALSE(State().AnimatedNow());
    EXPECT_TRUE(Flights().empty()) << "every flight goes with what it carried";
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(RewardScene, FlightsNobodyCatchesWaitWithoutCountingAndGoWithTheScene) {
    int submits = 0;
    auto options = FullReward(&submits);
    // With no box there is no opening step, so CanClose holds as soon as the window settles and a
    // single tap takes the reward.
    options->WithoutGiftBox = true;
    Push<RewardWindow>(options);
    Settle();
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->CanClose());
    TapWindow();
    app->GetRuntime().RunFor(0.2);
    EXPECT_EQ(submits, 1) << "without a box the take is at once";
    app->GetRuntime().RunFor(2);
    EXPECT_EQ(Window(), nullptr);
    // No catcher was added, so nobody calls StartFly or Animate. The flights stay under the UI
    // root after the window has gone, which is where Flights looks for them.
    const auto flights = Flights();
    ASSERT_EQ(flights.size(), 4u);
    for (auto* flight : flights) {
        EXPECT_FALSE(flight->Started());
        EXPECT_NE(flight->ObjectView(), nullptr) << "it still holds the reward's view";
    }
    EXPECT_FALSE(State().AnimatedNow());
    // Ending the scene takes the waiting flights with it (the sanitizer build checks nothing is left).
    Engine::Ref<Engine::Node> first(flights.front()->GetNode());
    // The raw pointers in flights must not be used after this. Only the Ref is read, since it
    // becomes null when its node is destroyed.
    app->GetRuntime().Scenes().UnloadScene("Lobby");
    app->GetRuntime().RunFrames(2);
    EXPECT_EQ(first.Get(), nullptr);
}

TEST_F(RewardScene, WithoutBonusesAnimationNothingFliesAndNoRewardStillGrants) {
    FlightCatcher& boosters = AddCatcher("PlayButton", FlightCatcher::Kind::Booster, 0, -560);
    for (bool withRewards : {true, false}) {
        SCOPED_TRACE(withRewards);
        // The callback refers to this pass's counter, so the window has to be gone before the pass
        // ends, as the check below expects.
        int submits = 0;
        auto options = withRewards ? FullReward(&submits) : std::make_shared<RewardWindowOptions>();
        options->WithBonusesAnimation = false;
        if (!withRewards) options->OnSubmit = [&submits] { ++submits; };
        Push<RewardWindow>(options);
        Settle();
        EXPECT_EQ(Window()->RewardViews.size(), withRewards ? 4u : 0u);
        // The first tap opens the box and the second takes. Two seconds after each covers both the
        // opening and the one-second close before the grant.
        TapWindow();
        app->GetRuntime().RunFor(2);
        TapWindow();
        app->GetRuntime().RunFor(2);
        EXPECT_EQ(submits, 1);
        EXPECT_EQ(Window(), nullptr);
        EXPECT_TRUE(Flights().empty());
    }
    // The catcher listened through both passes, so zero means that no booster flight was offered
    // even when the options held boosters.
    EXPECT_EQ(boosters.caught, 0);
}

TEST_F(RewardScene, TheCaptionIsCutIntoPairsOfLetters) {
    Push<RewardWindow>(std::make_shared<RewardWindowOptions>());
    Settle();
    const auto& captions = Window()->Captions();
    // The default caption "Your reward!" has 11 characters besides the space, giving five pairs
    // and a single "!". A space joins the pair before it and does not count, hence "ur ". Each
    // label holds the whole text with the rest transparent, so its pair keeps its place in the
    // line.
    ASSERT_EQ(captions.size(), 6u);
    std::vector<std::string> texts;
    for (Engine::Node* caption : captions) texts.push_back(caption->GetComponent<UI::Label>()->Text());
    const std::vector<std::string> expected{
        "<alpha=#00><alpha=#ff>Yo<alpha=#00>ur reward!", "<alpha=#00>Yo<alpha=#ff>ur <alpha=#00>reward!",
        "<alpha=#00>Your <alpha=#ff>re<alpha=#00>ward!", "<alpha=#00>Your re<alpha=#ff>wa<alpha=#00>rd!",
        "<alpha=#00>Your rewa<alpha=#ff>rd<alpha=#00>!", "<alpha=#00>Your reward<alpha=#ff>!"};
    EXPECT_EQ(texts, expected);
}

TEST_F(RewardScene, ACaptionIsCutBetweenCharactersNotBetweenBytes) {
    auto options = std::make_shared<RewardWindowOptions>();
    options->Caption = "\u041F\u0440\u0438\u0437 \u0434\u043D\u044F!";  // two-byte letters
    Push<RewardWindow>(options);
    Settle();
    const auto& captions = Window()->Captions();
    // Eight characters besides the space make four pairs. Counting bytes instead would see 15, as
    // each of the seven letters takes two, and would cut eight fragments.
    ASSERT_EQ(captions.size(), 4u);
    std::vector<std::string> texts;
    for (Engine::Node* caption : captions) texts.push_back(caption->GetComponent<UI::Label>()->Text());
    const std::vector<std::string> expected{
        "<alpha=#00><alpha=#ff>\u041F\u0440<alpha=#00>\u0438\u0437 \u0434\u043D\u044F!",
        "<alpha=#00>\u041F\u0440<alpha=#ff>\u0438\u0437 <alpha=#00>\u0434\u043D\u044F!",
        "<alpha=#00>\u041F\u0440\u0438\u0437 <alpha=#ff>\u0434\u043D<alpha=#00>\u044F!",
        "<alpha=#00>\u041F\u0440\u0438\u0437 \u0434\u043D<alpha=#ff>\u044F!"};
    EXPECT_EQ(texts, expected);
}

TEST_F(RewardScene, ACaptionOfSpacesHasNoFragment) {
    auto options = std::make_shared<RewardWindowOptions>();
    options->Caption = "   ";
    Push<RewardWindow>(options);
    Settle();
    EXPECT_TRUE(Window()->Captions().empty());
    // With no fragments to show, the opening must still run to its end and let the window be
    // taken.
    TapWindow();
    app->GetRuntime().RunFor(2);
    EXPECT_TRUE(Window()->CanClose());
}

TEST_F(RewardScene, OptionsOfAnotherKindAreAProgrammingError) {
    Engine::Node* node = nullptr;
    UI::LayoutResult made = loader->Instantiate("Layouts/Windows/RewardWindow", UiRoot());
    ASSERT_TRUE(made) << made.Error();
    node = made.Root();
    auto* window = node->GetComponent<RewardWindow>();
    // Initialize is called directly on a window made by the loader, not through Push, so the
    // exception reaches this check straight from the call.
    EXPECT_THROW(window->Initialize(std::make_shared<WindowOptions>()), std::bad_cast);
}

TEST(RewardViews, LivesTimeDropsTheRemainder) {
    // Only the largest whole unit is kept: 119 seconds give 1m and lose 59 seconds, 5400 give 1h
    // and lose half an hour, and 3599 stay in minutes because they fall one second short of an
    // hour.
    const std::vector<std::pair<int, std::string>> cases{{59, "59s"},  {60, "1m"},   {119, "1m"}, {3599, "59m"},
                                                         {3600, "1h"}, {5400, "1h"}, {7200, "2h"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Purchasing::InfinityLivesRewardView::FormatLivesTime(seconds), text) << seconds;
}

TEST(RewardViews, AnUnknownBoosterHasNoIcon) {
    EXPECT_EQ(Purchasing::BoosterWithAmountRewardView::IconName(BoosterType::Joker), "joker");
    EXPECT_THROW((void)Purchasing::BoosterWithAmountRewardView::IconName(static_cast<BoosterType>(7)),
                 std::invalid_argument);
}

class DrawnRewardScene : public RewardScene {
protected:
    // GoogleTest constructs the fixture before calling SetUp, so the flag is already in place for
    // whatever SetUp builds.
    DrawnRewardScene() { drawn = true; }

    // Writes the frame; with TIDEWELL_KEEP_SCREENSHOTS set, a copy goes to that folder for a look.
    void Keep(const fs::path& name) {
        const fs::path png = data / name;
        // A picture already saved under this name is reused, not captured again, so a name stands
        // for one moment of the test. A failed ASSERT leaves only this helper, and the test goes
        // on.
        if (!fs::exists(png)) {
            ASSERT_TRUE(app->SaveScreenshot(png));
        }
        // The folder must already exist, because copy_file throws when it cannot write there.
        if (const char* keep = std::getenv("TIDEWELL_KEEP_SCREENSHOTS"))
            fs::copy_file(png, fs::path(keep) / name, fs::copy_options::overwrite_existing);
    }
};

TEST_F(DrawnRewardScene, ScreenshotOfTheOpenBoxShowsEveryRewardAndTheCaption) {
    int submits = 0;
    Push<RewardWindow>(FullReward(&submits));
    Settle();
    TapWindow();
    app->GetRuntime().RunFor(2);
    ASSERT_TRUE(Window()->CanClose());
    const fs::path png = data / "reward-window.png";
    ASSERT_TRUE(app->SaveScreenshot(png));
    auto saved = Render::Image::Load(png);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.Value().Width(), 720);
    Keep(png.filename());
    // Each reward shows its picture above its count: the fan's slots are not the shade's colour.
    const Render::Image frame = app->Graphics().System().CaptureFrame();
    // One pixel of the shade serves as the reference colour for the icon checks below.
    const Render::Color32 shade = frame.PixelAt(20, 640);
    UI::EventSystem& events = *UI::EventSystem::Current();
    for (const char* path : {"Rewards/InfinityLivesRewardView/Icon", "Rewards/HardCurRewardView/Icon",
                             "Rewards/BoosterWithAmountRewardView/Icon"}) {
        auto at = events.ScreenPointOf(std::string("/UI/WindowsManager/RewardWindow/") + path);
        ASSERT_TRUE(at) << path;
        const Render::Color32 p = frame.PixelAt(static_cast<int>(at->x), static_cast<int>(at->y));
        // Adds up the differences of the three channels: 20 in each gives 60 and fails, 21 in each
        // gives 63 and passes.
        EXPECT_GT(std::abs(p.r - shade.r) + std::abs(p.g - shade.g) + std::abs(p.b - shade.b), 60) << path;
    }
    // Taken: the box closes, the grant runs and the rewards fly into their panels.
    AddCatcher("HardCurrencyPanel", FlightCatcher::Kind::HardCurrency, -250, 560);
    AddCatcher("LivesPanel", FlightCatcher::Kind::Health, 250, 560);
    AddCatcher("PlayButton", FlightCatcher::Kind::Booster, 0, -560);
    // The catchers must be listening before this tap, or the flights would wait unstarted.
    TapWindow();
    app->GetRuntime().RunFor(0.3);
    Keep("reward-window-take.png");
    // The first picture falls 0.3 s into the one-second close. This run reaches 1.3 s after the
    // take, just past the grant.
    app->GetRuntime().RunFor(1.0);
    EXPECT_EQ(submits, 1);
    Keep("reward-window-flights.png");
}

}  // namespace
}  // namespace Tidewell::Testing
