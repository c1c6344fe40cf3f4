/*
 * Covers limited-time offers from the rule that starts one to the window that sells it. The rule
 * tests run the start and hide commands directly on a player with a hand-set clock, so that limits
 * can be checked to the second. The window tests put an offer on the player themselves, open the
 * window in a store scene, press its button and step frames until the purchase has an outcome.
 * Both halves meet in the player's offer id and end time, where an id of 0 means that no offer
 * runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commerce/Fly/FlyCoinChainView.h"
#include "commerce/Offers/HideOfferCommand.h"
#include "commerce/Offers/OfferSignals.h"
#include "commerce/Offers/OfferWindow.h"
#include "commerce/Offers/OfferWindowOptions.h"
#include "commerce/Offers/OffersManager.h"
#include "commerce/Offers/TryAddOfferCommand.h"
#include "commerce/Rewards/BoosterWithAmountRewardView.h"
#include "commerce/Rewards/InfinityLivesRewardView.h"
#include "commerce/Store/PriceFormattingHelper.h"
#include "core/Offers/IOffersManager.h"
#include "core/Player/Player.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Windows/LostConnectionWindow.h"
#include "platform/engine/Log.h"
#include "platform/render/Image.h"
#include "platform/ui/Label.h"
#include "tests/commerce/StoreSceneFixture.h"
#include "tests/core/ProfileClock.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;
using Offers::Offer;
using Offers::OfferWindow;

// The defaults put nothing in the way but the payer type: no pause, reusable, no minimum level,
// not tied to a loss, one hour long. A test names only the condition it is about.
Offer MakeOffer(int id, const std::string& payerType, int timeout = 0, bool reusable = true, int minLevel = 0,
                bool showAfterLose = false, int duration = 3600) {
    Offer offer;
    offer.Id = id;
    offer.Product = "seafable_offer_" + std::to_string(id);
    offer.Duration = duration;
    offer.Conditions.PayerType = payerType;
    offer.Conditions.Timeout = timeout;
    offer.Conditions.Reusable = reusable;
    offer.Conditions.MinLevel = minLevel;
    offer.Conditions.ShowAfterLose = showAfterLose;
    return offer;
}

// The offer rules over a profile on a clock set by hand.
class OfferRules : public ::testing::Test {
protected:
    // The 1000 s is the time after which a payer's type drops, and level 10 is what the minimum
    // level cases are set against.
    OfferRules() {
        settings.PayerToAvgPayerTime = 1000;
        player.Level = 10;
    }

    // Runs the lobby start's offer check, entered with the given scene options (none: the first lobby).
    void TryAdd(const std::vector<Offer>& offers, std::optional<LobbySceneOptions> options = std::nullopt) {
        // Every call builds a new manager, so New() speaks of the latest check only. What carries
        // over between calls is the player: the running offer, its end time and the list of offers
        // shown.
        auto configured = std::make_shared<Offers::OffersManagerSettings>();
        configured->Offers = offers;
        manager = std::make_shared<Offers::OffersManager>(configured);
        Inject::Optional<LobbySceneOptions> bound;
        if (options) bound = Inject::Optional<LobbySceneOptions>(std::make_shared<LobbySceneOptions>(*options));
        Offers::TryAddOfferCommand(player, *manager, clock, bound, save).Execute();
    }
    // Leaves the player with no running offer and the last one ended that many seconds ago, the
    // moment from which an offer's pause is counted.
    void EndAt(int secondsAgo) {
        player.Offer = 0;
        player.OfferEndTime = clock.Now() - secondsAgo;
    }
    static LobbySceneOptions AfterLevel(bool win, bool reloadAfterTimeOut = false) {
        LobbySceneOptions options;
        options.Win = win;
        options.ReloadAfterTimeOut = reloadAfterTimeOut;
        return options;
    }

    ApplicationSettings settings;
    ProfileClock clock;
    // The order of these members matters: the player is built from the settings and the clock, and
    // the counting subscription further down needs `save` to exist.
    Player player{settings, clock};
    std::shared_ptr<Offers::OffersManager> manager;
    std::shared_ptr<SavePlayerProfileSignal> save = std::make_shared<SavePlayerProfileSignal>();
    int saves = 0;
    Engine::Connection counted = save->Subscribe([this] { ++saves; });
};

TEST_F(OfferRules, TheFirstFittingOfferStartsForItsDurationAndIsRemembered) {
    // Offer 1 is already listed and not reusable, so it is passed over. Offers 2 and 3 both fit,
    // and the earlier one in the list wins.
    player.ShowingOffers = {1};
    EndAt(100000);
    TryAdd({MakeOffer(1, "NonPayer", 0, false), MakeOffer(2, "NonPayer", 0, true, 0, false, 7200),
            MakeOffer(3, "NonPayer")});
    EXPECT_EQ(player.Offer, 2);
    EXPECT_EQ(player.OfferEndTime, clock.Now() + 7200);
    EXPECT_EQ(player.OfferTime(), 7200);
    EXPECT_EQ(player.ShowingOffers, (std::vector<int>{1, 2}));
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(manager->New());

    // While it runs nothing else starts, nothing is saved; once its time is out the next lobby may start one.
    clock.Advance(7199);
    // One second of the 7200 is left, so offer 3 has to wait although it meets its conditions.
    TryAdd({MakeOffer(3, "NonPayer")});
    EXPECT_EQ(player.Offer, 2);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(manager->New());
    clock.Advance(1);
    // At exactly 7200 s the time is out. Offer 2 may start again because it is reusable, even
    // though it is already in the list.
    TryAdd({MakeOffer(2, "NonPayer")});
    EXPECT_EQ(player.Offer, 2);
    EXPECT_EQ(player.ShowingOffers, (std::vector<int>{1, 2}));  // listed once
    EXPECT_EQ(saves, 2);
}

TEST_F(OfferRules, EachConditionKeepsAnOfferBack) {
    struct Case {
        const char* name;
        Offer offer;
        int level;
        int endedAgo;
        std::optional<LobbySceneOptions> options;
        bool starts;
    };
    // The rows that start sit right at a limit or meet the loss condition, beside rows that miss
    // by one step: level 10 against a minimum of 10 or 11, a pause of 3600 s after 3600 or 3599.
    // The loss condition needs scene options that say the level was lost and that the lobby was
    // not merely reloaded.
    const std::vector<Case> cases{
        {"another payer type", MakeOffer(5, "AvgPayer"), 10, 100000, std::nullopt, false},
        {"a payer type by no exact name", MakeOffer(5, "nonpayer"), 10, 100000, std::nullopt, false},
        {"level below the minimum", MakeOffer(5, "NonPayer", 0, true, 11), 10, 100000, std::nullopt, false},
        {"level at the minimum", MakeOffer(5, "NonPayer", 0, true, 10), 10, 100000, std::nullopt, true},
        {"pause one second short", MakeOffer(5, "NonPayer", 3600), 10, 3599, std::nullopt, false},
        {"pause just passed", MakeOffer(5, "NonPayer", 3600), 10, 3600, std::nullopt, true},
        {"after a loss, on the first lobby", MakeOffer(5, "NonPayer", 0, true, 0, true), 10, 100000, std::nullopt,
         false},
        {"after a loss, following a win", MakeOffer(5, "NonPayer", 0, true, 0, true), 10, 100000, AfterLevel(true),
         false},
        {"after a loss, on a reload", MakeOffer(5, "NonPayer", 0, true, 0, true), 10, 100000, AfterLevel(false, true),
         false},
        {"after a loss, following a loss", MakeOffer(5, "NonPayer", 0, true, 0, true), 10, 100000, AfterLevel(false),
         true},
    };
    for (const Case& c : cases) {
        // The player is shared by all rows, so level, shown offers and end time are set afresh;
        // otherwise an offer started by one row would block the next.
        player.Level = c.level;
        player.ShowingOffers.clear();
        EndAt(c.endedAgo);
        TryAdd({c.offer}, c.options);
        EXPECT_EQ(player.Offer, c.starts ? 5 : 0) << c.name;
    }
}

TEST_F(OfferRules, APayerWhoseTypeDropsByTimeGetsTheAvgPayerOffers) {
    // Setting AvgPayer twice after NonPayer makes the player a Payer; the assertion below makes
    // sure of that before the rules are tried.
    player.SetPayerType(PayerType::NonPayer);
    player.SetPayerType(PayerType::AvgPayer);
    player.SetPayerType(PayerType::AvgPayer);
    ASSERT_EQ(player.PayerType(), PayerType::Payer);
    EndAt(100000);
    const std::vector<Offer> offers{MakeOffer(7, "Payer"), MakeOffer(8, "AvgPayer")};
    TryAdd(offers);
    EXPECT_EQ(player.Offer, 7);
    // Offer 7 must be cleared away first, as a running offer would keep the next check from
    // starting one.
    EndAt(100000);
    // One second past the 1000 s limit, so the type now counts as AvgPayer. The Payer offer stands
    // first in the list, and 8 can only be chosen if 7 was turned down.
    clock.Advance(1001);
    TryAdd(offers);
    EXPECT_EQ(player.Offer, 8);
}

TEST_F(OfferRules, ABoughtOfferEndsAtOnceAndItsPauseCountsFromThePurchase) {
    EndAt(100000);
    const std::vector<Offer> offers{MakeOffer(4, "NonPayer", 3600, true, 0, false, 86400)};
    TryAdd(offers);
    ASSERT_EQ(player.Offer, 4);
    clock.Advance(600);
    // Bought after 600 s of an offer that would run a whole day. The 3600 s pause has to count
    // from here: 3599 s later the offer is still held back, and one second more lets it start.
    Offers::HideOfferCommand(player, save).Execute();
    EXPECT_EQ(player.Offer, 0);
    EXPECT_EQ(player.OfferEndTime, clock.Now());
    EXPECT_EQ(player.OfferTime(), 0);
    // One save for the start and one for the end.
    EXPECT_EQ(saves, 2);
    clock.Advance(3599);
    TryAdd(offers);
    EXPECT_EQ(player.Offer, 0);
    clock.Advance(1);
    TryAdd(offers);
    EXPECT_EQ(player.Offer, 4);
}

TEST(OffersManagerTest, FindsAnOfferByItsIdAndNoneForAnUnknownOne) {
    auto settings = std::make_shared<Offers::OffersManagerSettings>();
    // Two offers share id 5; the lookup returns the one that comes first in the list.
    settings->Offers = {MakeOffer(2, "NonPayer"), MakeOffer(5, "Payer"), MakeOffer(5, "AvgPayer")};
    Offers::OffersManager manager(settings);
    EXPECT_EQ(manager.GetOffers().size(), 3u);
    ASSERT_NE(manager.GetOfferById(5), nullptr);
    EXPECT_EQ(manager.GetOfferById(5)->Conditions.PayerType, "Payer");
    EXPECT_EQ(manager.GetOfferById(3), nullptr);
    EXPECT_EQ(manager.GetOfferById(0), nullptr);
}

// The offer window in a scene that sells, over the application's own catalogue and "Config/Offers".
class OfferWindowTest : public StoreScene {
protected:
    static constexpr const char* WindowPath = "/UI/WindowsManager/OfferWindow";
    static constexpr const char* BuyPath = "/UI/WindowsManager/OfferWindow/BuyButton";

    void SetUp() override {
        StoreScene::SetUp();
        // Added after the scene is up, so errors logged while it is built are not collected.
        _log = Engine::Log::AddListener([this](Engine::LogLevel level, const std::string& message) {
            if (level == Engine::LogLevel::Error) errors.push_back(message);
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it is disconnected before the scene is taken
        // down.
        _log.Disconnect();
        StoreScene::TearDown();
    }
    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        StoreScene::InstallScene(container, scene);
        // Ties the bought signal to the command that ends the player's offer, the link that the
        // purchase test below relies on.
        container.BindSignal<Offers::OfferBoughtSignal>().ToCommand<Offers::HideOfferCommand>();
    }

    // Starts the configured offer and opens its window.
    void Open(int offerId) {
        // Set directly on the player, so no offer condition is checked and an id that names no
        // offer can be tried too.
        GetPlayer().Offer = offerId;
        GetPlayer().SetOfferTime(3600);
        auto options = std::make_shared<Offers::OfferWindowOptions>();
        options->OfferId = offerId;
        Push<OfferWindow>(options);
        Settle();
    }
    // Searches afresh on every call and returns null once the node is gone. A window that is still
    // closing may be found, which is why some tests accept either null or Closed.
    OfferWindow* Window() {
        Engine::Node* node = app->GetRuntime().Scenes().Find(WindowPath);
        return node != nullptr ? node->GetComponent<OfferWindow>() : nullptr;
    }
    // Needs an open window and an existing child with a label; nothing here checks for null.
    std::string Text(const std::string& child) {
        return Window()->GetNode().Find(child)->GetComponent<UI::Label>()->Text();
    }

    std::vector<std::string> errors;

private:
    Engine::Connection _log;
};

TEST_F(OfferWindowTest, ShowsTheProductsCoinsRewardsPriceAndSaleText) {
    Open(3);  // 1200 coins, three jokers, two police boosters; "x2"
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Text("Content/Coins"), "<sprite name=coin> 1200");
    EXPECT_EQ(Text("Sale/Text"), "x2");
    EXPECT_EQ(Text("BuyButton/Price"), Purchasing::PriceFormattingHelper::FormatPrice(
                                           Manager().GetProductById("seafable_offer_value")->LocalizedPriceString()));
    // Guards the comparison above, which would also hold if both sides showed only the
    // placeholder.
    EXPECT_NE(Text("BuyButton/Price"), "---");
    const auto& views = Window()->RewardViews;
    // Two views for two kinds of booster. The three jokers share one view that reads "x3", and the
    // coins have their label instead of a view.
    ASSERT_EQ(views.size(), 2u);
    auto* jokers = dynamic_cast<Purchasing::BoosterWithAmountRewardView*>(views[0]);
    auto* police = dynamic_cast<Purchasing::BoosterWithAmountRewardView*>(views[1]);
    ASSERT_NE(jokers, nullptr);
    ASSERT_NE(police, nullptr);
    EXPECT_EQ(jokers->BoosterType, Game::BoosterType::Joker);
    EXPECT_EQ(police->BoosterType, Game::BoosterType::Police);
    EXPECT_EQ(jokers->GetNode().Find("Amount")->GetComponent<UI::Label>()->Text(), "x3");
    EXPECT_TRUE(jokers->GetNode().ActiveSelf());
    // The template and the lives view stay hidden: this product grants no lives.
    EXPECT_FALSE(Window()->GetNode().Find("Content/Rewards/BoosterWithAmountRewardView")->ActiveSelf());
    EXPECT_FALSE(Window()->GetNode().Find("Content/Rewards/InfinityLivesRewardView")->ActiveSelf());
}

TEST_F(OfferWindowTest, ABoughtOfferEndsAndItsCoinsLivesAndBoostersFlyThenTheWindowCloses) {
    // The catchers are in place before the purchase, so that the rewards have somewhere to fly
    // when it succeeds.
    FlightCatcher& coins = AddCatcher("CoinPanel", FlightCatcher::Kind::HardCurrency, 250, 560);
    FlightCatcher& lives = AddCatcher("LivesPanel", FlightCatcher::Kind::Health, -250, 560);
    FlightCatcher& boosters = AddCatcher("PlayButton", FlightCatcher::Kind::Booster, 0, -560);
    const int before = GetPlayer().HardCurrency();
    const int jokers = GetPlayer().GetBoostersAmount(Game::BoosterType::Joker);
    Open(1);  // 400 coins, two jokers, lives
    ASSERT_NE(Window(), nullptr);
    ASSERT_EQ(Window()->RewardViews.size(), 2u);

    // The first press asks once; the button takes no press until the outcome.
    Click(BuyPath);
    EXPECT_FALSE(Window()->BuyButtonActive());
    // The button is inactive by now, so this press must be swallowed: the count of purchase starts
    // stays at 1 here and at the end of the test.
    Click(BuyPath);
    EXPECT_EQ(purchaseStarts, 1);
    app->GetRuntime().RunFrames(4);
    EXPECT_EQ(GetPlayer().HardCurrency(), before + 400);
    EXPECT_EQ(GetPlayer().GetBoostersAmount(Game::BoosterType::Joker), jokers + 2);
    EXPECT_EQ(GetPlayer().Offer, 0);
    EXPECT_EQ(GetPlayer().OfferTime(), 0);

    // Four coins without a text, announced with nothing held back; one flight per reward view.
    EXPECT_EQ(coins.amounts, (std::vector<int>{0}));
    // The chain is looked for under the parent of the coin catcher, not in the window, so it can
    // outlive the window.
    auto* chain = coins.GetNode().Parent()->GetComponentInChildren<Purchasing::FlyCoinChainView>();
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->Count(), 4);
    EXPECT_EQ(lives.caught, 1);
    EXPECT_EQ(boosters.caught, 1);
    // The views have left the window's list to become flights; the window can close without taking
    // them along.
    EXPECT_TRUE(Window()->RewardViews.empty());

    app->GetRuntime().RunFor(0.35);
    EXPECT_TRUE(Window() == nullptr || Window()->Closed);
    // Long enough for the flights to land and the window to go. The animation count must then be
    // back at 0, with every announced flight matched by its landing.
    app->GetRuntime().RunFor(4);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(lives.landed, 1);
    EXPECT_EQ(boosters.landed, 1);
    EXPECT_EQ(AnimationCount(), 0);
    EXPECT_EQ(purchaseStarts, 1);
}

TEST_F(OfferWindowTest, AFailedPurchaseLetsTheButtonTakePressesAgainAndTheOfferRuns) {
    WriteStoreSettings(R"({"Outcomes": ["Cancel"]})");
    // The outcome is written to the store settings first and the scene is then built anew, so that
    // the store starts with it.
    TearDown();
    SetUp();
    Open(2);
    Click(BuyPath);
    app->GetRuntime().RunFrames(4);
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->BuyButtonActive());
    EXPECT_FALSE(Window()->Closed);
    EXPECT_EQ(GetPlayer().Offer, 2);
    EXPECT_GT(GetPlayer().OfferTime(), 0);
    // At once, with no pause between the two requests.
    Click(BuyPath);
    EXPECT_EQ(purchaseStarts, 2);
}

TEST_F(OfferWindowTest, AnotherProductBoughtMeanwhileDoesNotEndTheOffer) {
    Open(2);
    // Fired past the window. The success signal names a different product, so the window must
    // compare it with its own before it ends the offer or closes.
    Scene().Resolve<Purchasing::BuyStoreProductSignal>()->Fire("seafable_coins_pack_1");
    app->GetRuntime().RunFrames(4);
    EXPECT_EQ(GetPlayer().Offer, 2);
    ASSERT_NE(Window(), nullptr);
    EXPECT_FALSE(Window()->Closed);
    EXPECT_TRUE(Window()->BuyButtonActive());
}

TEST_F(OfferWindowTest, AnOfferIdThatNamesNoOfferIsLoggedAndOpensNothing) {
    // 0 is the value for no offer and 99 is not configured; both must take the same way out, with
    // exactly one error.
    for (int id : {0, 99}) {
        errors.clear();
        Open(id);
        EXPECT_EQ(Window(), nullptr) << id;
        EXPECT_EQ(errors, (std::vector<std::string>{"Unable to show offer " + std::to_string(id) +
                                                    ": no such offer is configured"}));
    }
    // A refused window must not leave the scene believing that one is open, nor leave the backdrop
    // over it.
    EXPECT_FALSE(State().WindowOpened);
    app->GetRuntime().RunFor(2);
    EXPECT_FALSE(Backdrop().ActiveSelf());
    // Options of another kind name no offer either.
    Push<OfferWindow>();
    Settle();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(purchaseStarts, 0);
}

class UninitialisedOfferWindowTest : public OfferWindowTest {
protected:
    // Set in the constructor because the test framework calls SetUp afterwards, and the scene is
    // built there.
    UninitialisedOfferWindowTest() { uninitialisedManager = true; }
};

TEST_F(UninitialisedOfferWindowTest, APressOpensTheLostConnectionWindowAndTheOfferKeepsRunning) {
    Open(1);
    ASSERT_NE(Window(), nullptr);
    Click(BuyPath);
    Settle();
    // The offer window gives way to the notice. No purchase is started, and the offer stays on the
    // player so that it can still be bought later.
    EXPECT_TRUE(Window() == nullptr || Window()->Closed);
    Engine::Node* notice = app->GetRuntime().Scenes().Find("/UI/WindowsManager/LostConnectionWindow");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->ActiveInHierarchy());
    EXPECT_EQ(purchaseStarts, 0);
    EXPECT_EQ(GetPlayer().Offer, 1);
}

class DrawnOfferWindow : public OfferWindowTest {
protected:
    DrawnOfferWindow() { drawn = true; }

    // Writes the frame; with TIDEWELL_KEEP_SCREENSHOTS set, a copy goes to that folder for a look.
    void Keep(const std::string& name) {
        // The assertions leave only this helper when they fail; the calling test goes on to its
        // next picture.
        const fs::path png = data / name;
        ASSERT_TRUE(app->SaveScreenshot(png));
        auto saved = Render::Image::Load(png);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved.Value().Width(), 720);
        // Without the variable nothing is copied. The folder has to exist, as copy_file creates
        // none, and overwriting lets a repeated run replace its earlier pictures.
        if (const char* keep = std::getenv("TIDEWELL_KEEP_SCREENSHOTS"))
            fs::copy_file(png, fs::path(keep) / name, fs::copy_options::overwrite_existing);
    }
};

TEST_F(DrawnOfferWindow, ScreenshotsOfTheOfferWindows) {
    for (int id : {1, 3, 4}) {
        Open(id);
        app->GetRuntime().RunFor(0.5);
        ASSERT_NE(Window(), nullptr);
        Keep("offer-window-" + std::to_string(id) + ".png");
        // Closed before the next round, because the window is found by a fixed path and the next
        // one has to be the only one there.
        Pop<OfferWindow>();
        Settle();
    }
    Open(1);
    Click(BuyPath);
    // The purchase test above sees its grant after four frames; eight show the picture with the
    // rewards already on their way.
    app->GetRuntime().RunFrames(8);
    Keep("offer-window-purchase.png");
}

}  // namespace
}  // namespace Tidewell::Testing
