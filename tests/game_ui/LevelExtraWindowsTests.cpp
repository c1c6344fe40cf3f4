// The booster intro and booster-unlocked windows, the level-complete popup, and the repeat and restart
// windows: what each shows and where its buttons lead.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelWindowsFixture.h"
#include "board/Tasks/FreeFloorTilesTask.h"
#include "commerce/PurchaseManager.h"
#include "commerce/StoreSignals.h"
#include "core/Signals/ProjectSignals.h"
#include "game_ui/LaunchLevelWindowOptions.h"
#include "game_ui/Windows/AdvencedRepeatLevelWindow.h"
#include "game_ui/Windows/BoosterIntroWindow.h"
#include "game_ui/Windows/BoosterUnlockedWindow.h"
#include "game_ui/Windows/CompleteLevelPopupWindow.h"
#include "game_ui/Windows/RepeatLevelWindow.h"
#include "game_ui/Windows/RestartLevelWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Tidewell {
namespace {

const std::string Windows = "/UI/WindowsManager/";

// Adds the moves-score signal to the level window scene and records it. The windows are driven
// through their scene paths, and the tests read the results from the recorded signals and the
// window stack.
class LevelExtraWindows : public Testing::LevelWindowsFixture {
protected:
    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        LevelWindowsFixture::InstallScene(container, scene);
        // The base fixture declares the signals shared by the level windows, and this one is not
        // among them. It has to be declared while the scene is being installed, since SetUp
        // resolves it from the scene container right after.
        container.DeclareSignal<Game::AccureMovesScoreSignal>();
    }
    void SetUp() override {
        // The base SetUp comes first because Scene() is what the subscription below resolves the
        // signal from.
        LevelWindowsFixture::SetUp();
        _signals.Add(Scene().Resolve<Game::AccureMovesScoreSignal>()->Subscribe([this] {
            accruals.push_back(StackNames().size());  // the popup has closed by then
        }));
    }
    void TearDown() override {
        // The handler captures this and reads the window stack, so it is disconnected before the
        // base class takes the scene down.
        _signals.Clear();
        LevelWindowsFixture::TearDown();
    }
    std::string Sprite(const std::string& path) {
        return Find(path)->GetComponent<UI::Image>()->SpriteSetting().Name();
    }
    // Builds the options for both the repeat and the restart window. With restart set, the object
    // is a RestartLevelWindowOptions that also carries a music id, and the fields common to both
    // are then filled through the base pointer. The type, id and pattern are the values the tests
    // look for again in the signals.
    std::shared_ptr<Game::LaunchLevelWindowOptions> Level(bool restart = false) {
        std::shared_ptr<Game::LaunchLevelWindowOptions> options;
        if (restart) {
            auto music = std::make_shared<Game::RestartLevelWindowOptions>();
            music->GameplayMusicId = "gameplay_music";
            options = music;
        } else {
            options = std::make_shared<Game::LaunchLevelWindowOptions>();
        }
        options->LevelData = game->LevelData;
        options->LevelType = Game::LevelType::Raccoon;
        options->LevelId = "raccoon_7";
        options->LevelPattern = 2;
        return options;
    }

    // Holds one entry per signal, its value being the number of windows open at that moment. A
    // single 0 therefore means one signal, fired with an empty stack.
    std::vector<std::size_t> accruals;

private:
    Engine::ConnectionSet _signals;
};

TEST_F(LevelExtraWindows, TheBoosterIntroShowsTheBoostersPictureSloganAndAmountAndOkCloses) {
    const std::string intro = Windows + "BoosterIntroWindow";
    auto options = std::make_shared<Game::BoosterIntroWindowOptions>();
    options->Type = Game::BoosterType::Joker;
    options->Amount = 5;
    Push<Game::BoosterIntroWindow>(options);
    Settle();
    EXPECT_EQ(Sprite(intro + "/Content/Intro"), "joker");
    // The intro writes the amount with an x in front, so 5 becomes "x5"; the unlocked window in
    // the next test shows the bare number.
    EXPECT_EQ(Text(intro + "/Content/Intro/Amount"), "x5");
    EXPECT_EQ(Text(intro + "/Content/Description"), "Changes its color\n to the color of any boat!");
    Click(intro + "/Content/OkButton");
    Settle();
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(LevelExtraWindows, TheBoosterUnlockedWindowNamesTheGiftAndContinueCloses) {
    const std::string unlocked = Windows + "BoosterUnlockedWindow";
    auto options = std::make_shared<Game::BoosterUnlockedWindowOptions>();
    options->Type = Game::BoosterType::Bomb;
    options->Amount = 3;
    Push<Game::BoosterUnlockedWindow>(options);
    Settle();
    // The amount appears twice in this window, inside the title and on the icon, so both texts are
    // checked against the same 3.
    EXPECT_EQ(Text(unlocked + "/Header/Title"), "You get 3 for free");
    EXPECT_EQ(Text(unlocked + "/Content/Icon/Amount/Text"), "3");
    EXPECT_EQ(Sprite(unlocked + "/Content/Icon"), "bomb");
    EXPECT_EQ(Text(unlocked + "/Content/Slogan"), "Tug Boat removes boats\n and other objects next to it!");
    Click(unlocked + "/Content/ContinueButton");
    Settle();
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(LevelExtraWindows, ThePopupPlaysOnceThenClosesAndAsksForTheMovesPointsOnce) {
    Push<Game::CompleteLevelPopupWindow>();
    // Time is run in chosen spans because the popup has to be seen in mid-play. At 0.5 s it is
    // still on the stack, and by 3.5 s it must have closed itself without a click.
    app->GetRuntime().RunFor(0.5);
    ASSERT_EQ(StackNames(), std::vector<std::string>{"CompleteLevelPopupWindow"});
    EXPECT_TRUE(accruals.empty()) << "the mascot is still in its action";
    app->GetRuntime().RunFor(3);
    EXPECT_EQ(accruals, std::vector<std::size_t>{0}) << "once, after the hide";
    EXPECT_TRUE(StackNames().empty());
    // Two more seconds give a repeated signal the chance to show up; the count has to stay at 1.
    app->GetRuntime().RunFor(2);
    EXPECT_EQ(accruals.size(), 1u);
}

TEST_F(LevelExtraWindows, TheRepeatWindowListsEveryGoalAndStartsTheLevelAgainWhileALifeIsSpare) {
    const std::string repeat = Windows + "RepeatLevelWindow";
    // Three goals of one kind with different targets show that equal kinds are not merged and that
    // their order is kept. Only the first is increased, so the window should read 1/5, 0/8 and
    // 0/2.
    game->Tasks = {std::make_shared<Game::FreeFloorTilesTask>(5), std::make_shared<Game::FreeFloorTilesTask>(8),
                   std::make_shared<Game::FreeFloorTilesTask>(2)};
    game->Tasks[0]->Increase();
    player->SetHealth(3);
    Push<Game::RepeatLevelWindow>(Level());
    Settle();
    EXPECT_EQ(Text(repeat + "/Body/Header/Title"), "Level raccoon_7");
    std::vector<std::string> entries;
    // Inactive children are passed over, so that only entries the player can see are compared.
    // Each becomes the icon's sprite name, a space and the amount text, as in "task_pad 1/5".
    for (Engine::Node* child : Find(repeat + "/Body/Content/Tasks")->Children())
        if (child->ActiveSelf())
            entries.push_back(child->FindChild("Icon")->GetComponent<UI::Image>()->SpriteSetting().Name() + " " +
                              child->FindChild("Amount")->GetComponent<UI::Label>()->Text());
    EXPECT_EQ(entries, (std::vector<std::string>{"task_pad 1/5", "task_pad 0/8", "task_pad 0/2"}));

    Click(repeat + "/Body/StartButton");
    // This is checked before Settle, so the signal has to come with the click and not after the
    // window has finished hiding. The assert also guards the index used below.
    ASSERT_EQ(restarts.size(), 1u);
    EXPECT_EQ(restarts[0].LevelData, game->LevelData);
    EXPECT_EQ(restarts[0].LevelType, Game::LevelType::Raccoon);
    EXPECT_EQ(restarts[0].LevelId, "raccoon_7");
    EXPECT_EQ(restarts[0].LevelPattern, 2);
    EXPECT_TRUE(restarts[0].Boosters.empty());
    // BotMode and BonusBoosters are optionals, so these two lines check that no value is set; a
    // stored false would fail them.
    EXPECT_FALSE(restarts[0].BotMode);
    EXPECT_FALSE(restarts[0].BonusBoosters);
    Settle();
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(LevelExtraWindows, TheRepeatWindowWithOneLifeOpensTheLivesStoreAndItsCloseGoesToTheLobby) {
    const std::string repeat = Windows + "RepeatLevelWindow";
    // With exactly one life the start is refused, as a restart needs more than one. The click
    // should lead to the store and leave the repeat window beneath it.
    player->SetHealth(1);
    Push<Game::RepeatLevelWindow>(Level());
    Settle();
    Click(repeat + "/Body/StartButton");
    EXPECT_TRUE(restarts.empty());
    ASSERT_FALSE(pushes.empty());
    EXPECT_EQ(pushes.back().type, "HealthStoreWindow");
    // Takes the store off the stack, after which the repeat window must be on top again and still
    // answer its close button.
    PopTop();
    Settle();
    ASSERT_EQ(StackNames(), std::vector<std::string>{"RepeatLevelWindow"}) << "it stays";
    Click(repeat + "/Body/CloseButton");
    ASSERT_EQ(lobby.size(), 1u);
    EXPECT_EQ(lobby[0].LevelType, Game::LevelType::Raccoon);
    Settle();
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(LevelExtraWindows, TheRestartWindowTellsWhetherALifeIsSpentAndRestartsOnlyWithOneToSpare) {
    const std::string restart = Windows + "RestartLevelWindow";
    // The rows separate the caption from the permission: the first two share a caption but differ
    // in health, 3 against 1, while the third has the same health of 1 and may restart because of
    // its 600 unlimited seconds.
    struct Case {
        int unlimitedSeconds;
        float health;
        const char* caption;
        bool restarts;
    };
    for (const Case& c : std::vector<Case>{{0, 3, "Restarting level\nwill spend one life", true},
                                           {0, 1, "Restarting level\nwill spend one life", false},
                                           {600, 1, "You want to\nrestart the level?", true}}) {
        // The health is added to the trace because the caption alone would not tell the first two
        // rows apart.
        SCOPED_TRACE(c.caption + std::to_string(c.health));
        // Unlimited lives fill the lives, so that restart spends none.
        restarts.clear();
        // One player serves every row, so the unlimited time is cleared before the health is set;
        // otherwise a row could inherit unlimited lives from an earlier one.
        player->InfinityLivesEndTime = 0;
        player->SetHealth(c.health);
        if (c.unlimitedSeconds > 0) player->SetInfinityLivesTime(c.unlimitedSeconds);
        Push<Game::RestartLevelWindow>(Level(true));
        Settle();
        EXPECT_EQ(Text(restart + "/Body/Header/Title"), c.caption);
        // The two bubbles exclude each other: the lost life shows when there is no unlimited time,
        // and the unlimited one shows otherwise.
        EXPECT_EQ(Active(restart + "/Body/Content/Bubble/LostLife"), c.unlimitedSeconds == 0);
        EXPECT_EQ(Active(restart + "/Body/Content/Bubble/UnlimitedLives"), c.unlimitedSeconds > 0);
        Click(restart + "/Body/StartButton");
        EXPECT_EQ(restarts.size(), c.restarts ? 1u : 0u);
        if (!c.restarts) {
            EXPECT_EQ(pushes.back().type, "HealthStoreWindow") << "health exactly 1 is not enough";
        }
        Settle();
        // A row can end with windows still open, so they are popped one at a time until the next
        // row starts from an empty stack.
        while (!StackNames().empty()) {
            PopTop();
            Settle();
        }
    }
}

TEST_F(LevelExtraWindows, TheRestartWindowClosesOnATutorialAndRestartsWhenALifeComesBack) {
    const std::string restart = Windows + "RestartLevelWindow";
    player->SetHealth(1);
    Push<Game::RestartLevelWindow>(Level(true));
    Settle();
    player->SetHealth(2);
    // Health goes from 1 to 2, which is above the limit, and the signal then tells the open
    // window. The restart is expected at once, with no click on the start button.
    Scene().Resolve<PlayerHealthUpdateSignal>()->Fire(2);
    EXPECT_EQ(restarts.size(), 1u);
    Scene().Resolve<TutorialStartedSignal>()->Fire();
    Settle();
    EXPECT_TRUE(StackNames().empty());

    // The second window opens while the player already has 2 lives. The restart count staying at 1
    // shows that neither opening it nor closing it starts the level.
    Push<Game::RestartLevelWindow>(Level(true));
    Settle();
    Click(restart + "/Body/CloseButton");
    Settle();
    EXPECT_TRUE(StackNames().empty());
    EXPECT_EQ(restarts.size(), 1u);
}

}  // namespace
}  // namespace Tidewell

namespace Tidewell {
namespace {

const std::string Advenced = "/UI/WindowsManager/AdvencedRepeatLevelWindow";

// Opens the offer window against the project's purchase manager and records the product ids the
// window asks to buy. The tests play the store's part by firing the success and failure signals
// themselves.
class AdvencedRepeatWindow : public Testing::LevelWindowsFixture {
protected:
    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        LevelWindowsFixture::InstallScene(container, scene);
        container.DeclareSignal<Purchasing::BuyStoreProductSignal>();
    }
    void SetUp() override {
        LevelWindowsFixture::SetUp();
        _signals.Add(Scene().Resolve<Purchasing::BuyStoreProductSignal>()->Subscribe(
            [this](const std::string& id) { bought.push_back(id); }));
        auto& manager = *app->Project().GetContainer()->Resolve<Purchasing::PurchaseManager>();
        // The manager gets up to 60 frames to become ready, and the loop ends as soon as it is. If
        // it never does, the fatal assert in SetUp keeps the test body from running.
        for (int i = 0; i < 60 && !manager.Initialized(); ++i) app->GetRuntime().RunFrames(1);
        ASSERT_TRUE(manager.Initialized());
    }
    void TearDown() override {
        _signals.Clear();
        LevelWindowsFixture::TearDown();
    }
    // The product id is passed on unchecked, which lets a test open the window with an id the
    // catalogue does not have.
    void Open(const std::string& productId) {
        auto options = std::make_shared<Game::AdvencedRepeatLevelWindowOptions>();
        options->LevelData = game->LevelData;
        options->LevelId = "7";
        options->ProductID = productId;
        Push<Game::AdvencedRepeatLevelWindow>(options);
        Settle();
    }
    bool BuyUsable() { return Find(Advenced + "/Body/BuyButton")->GetComponent<UI::Button>()->IsInteractable(); }
    // Fetches the catalogue's own product object, which the store's answer signals carry as their
    // argument.
    std::shared_ptr<Purchasing::StoreProduct> Product(const std::string& id) {
        return app->Project().GetContainer()->Resolve<Purchasing::PurchaseManager>()->GetProductById(id);
    }

    std::vector<std::string> bought;

private:
    Engine::ConnectionSet _signals;
};

TEST_F(AdvencedRepeatWindow, TheOfferShowsItsCurrencyLivesAndEachBoosterInTheGrid) {
    Open("seafable_kit_mage");
    EXPECT_TRUE(Active(Advenced + "/Body/Content/Offer/HardCurRewardView"));
    EXPECT_TRUE(Active(Advenced + "/Body/Content/Offer/InfinityLivesRewardView"));
    std::vector<std::string> boosters;
    for (Engine::Node* child : Find(Advenced + "/Body/Content/Offer/Boosters")->Children())
        if (child->ActiveSelf())
            boosters.push_back(child->FindChild("Icon")->GetComponent<UI::Image>()->SpriteSetting().Name());
    EXPECT_EQ(boosters, (std::vector<std::string>{"joker", "bomb", "police"}));
    // Both offers appear under the same scene path, so the first window has to be gone before the
    // second is opened and read.
    PopTop();
    Settle();

    // Two boosters and currency, no lives: the lives entry stays hidden.
    Open("seafable_offer_value");
    EXPECT_TRUE(Active(Advenced + "/Body/Content/Offer/HardCurRewardView"));
    EXPECT_FALSE(Active(Advenced + "/Body/Content/Offer/InfinityLivesRewardView"));
    int shown = 0;
    for (Engine::Node* child : Find(Advenced + "/Body/Content/Offer/Boosters")->Children())
        shown += child->ActiveSelf();
    EXPECT_EQ(shown, 2);
}

TEST_F(AdvencedRepeatWindow, BuyingLocksTheButtonUntilTheStoreAnswersAndASaleStartsTheLevel) {
    player->SetHealth(3);
    // Starts at 4 so that the reset to 0 after the sale can be seen.
    player->LoseBeforeBuyOffer = 4;
    Open("seafable_offer_rescue");
    ASSERT_TRUE(BuyUsable());
    Click(Advenced + "/Body/BuyButton");
    EXPECT_EQ(bought, std::vector<std::string>{"seafable_offer_rescue"});
    EXPECT_FALSE(BuyUsable());
    // A failed purchase must only unlock the button again: the window can be used for another try
    // and no level is started.
    Scene().Resolve<StoreProductBoughtFailureSignal>()->Fire(Product("seafable_offer_rescue"));
    EXPECT_TRUE(BuyUsable());
    EXPECT_TRUE(restarts.empty());

    // The success is fired without a second click, so the window reacts to the store's answer
    // itself. It clears the loss counter and starts the same level.
    Scene().Resolve<StoreProductBoughtSuccessSignal>()->Fire(Product("seafable_offer_rescue"));
    EXPECT_EQ(player->LoseBeforeBuyOffer, 0);
    ASSERT_EQ(restarts.size(), 1u);
    EXPECT_EQ(restarts[0].LevelData, game->LevelData);
}

TEST_F(AdvencedRepeatWindow, AnOfferMissingFromTheCatalogueCannotBeBoughtAndTheCloseGoesToTheLobby) {
    // An unknown id still opens the window, but without a reward and with the buy button disabled.
    // Closing has to keep working, and it sends one lobby signal.
    Open("no_such_offer");
    EXPECT_FALSE(BuyUsable());
    EXPECT_FALSE(Active(Advenced + "/Body/Content/Offer/HardCurRewardView"));
    Click(Advenced + "/Body/CloseButton");
    EXPECT_EQ(lobby.size(), 1u);
}

}  // namespace
}  // namespace Tidewell
