/*
 * Drives the store window, its coin panel and the lives store inside a running scene, mostly by
 * clicking nodes by path and advancing the application's time. Results are read back from the
 * player, the preferences, counted signals and label texts. A purchase is granted within a few
 * frames while its animation lasts seconds, so many checks depend on exactly how long the test has
 * run up to that point. The derived fixtures change what the scene is given before it is built: an
 * idle purchase manager, a won level, or real drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "commerce/Fly/FlyCoinChainView.h"
#include "commerce/Panels/HardCurrencyPanelViewMediator.h"
#include "commerce/Panels/LevelRewardFlight.h"
#include "commerce/Store/GameStoreWindowKitItemView.h"
#include "commerce/Store/HealthStoreWindowMediator.h"
#include "commerce/Store/PriceFormattingHelper.h"
#include "commerce/Store/SaleChainWindowItemView.h"
#include "core/Meta/MetaGame.h"
#include "core/Scenes/LobbySceneOptions.h"
#include "core/Windows/LostConnectionWindow.h"
#include "platform/render/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/commerce/StoreSceneFixture.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;
using Purchasing::GameStoreWindow;
using Purchasing::GameStoreWindowKitItemView;
using Purchasing::PriceFormattingHelper;

// The child has to exist and carry a Label, as neither lookup is checked.
std::string Text(Engine::Node& node, const char* child) { return node.Find(child)->GetComponent<UI::Label>()->Text(); }

// A missing and an empty price both give the dashes. The code FS is replaced wherever it stands,
// before or after the figure and more than once ("FSFS"), but only as two adjacent capitals: "F S
// fs" stays as it is, and so do other currencies.
TEST(PriceFormatting, TheStoresPriceTextWithItsCurrencyCodeInItsOwnLetters) {
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases{
        {std::nullopt, "---"},
        {"", "---"},
        {"1.99 USD", "1.99 USD"},
        {"7 FS", "7 \u0424\u041C"},
        {"FS 7", "\u0424\u041C 7"},
        {"FSFS", "\u0424\u041C\u0424\u041C"},
        {"\u20AC 1,99 FS", "\u20AC 1,99 \u0424\u041C"},
        {"F S fs", "F S fs"},
    };
    for (const auto& [price, text] : cases) EXPECT_EQ(PriceFormattingHelper::FormatPrice(price), text) << text;
}

class StoreWindowTest : public StoreScene {};

TEST_F(StoreWindowTest, APurchaseIsGrantedOnceAndItsCoinsLandInTheWindowsOwnPanel) {
    // A panel of the scene outside the store: it shows the new total at once and leaves the coins alone.
    UI::LayoutResult other = loader->Instantiate("Layouts/Store/HardCurrencyPanelView", UiRoot());
    ASSERT_TRUE(other) << other.Error();
    // A layout made by hand is injected by the test itself; only then is its panel used.
    Inject::InjectNode(Scene(), *other.Root());
    auto& outside = *other.Root()->GetComponent<Purchasing::HardCurrencyPanelView>();
    // The later checks are relative to this figure, so they hold whatever total the player starts
    // with.
    const int before = GetPlayer().HardCurrency();
    OpenStore(true);
    ASSERT_NE(Store(), nullptr);
    EXPECT_EQ(Panel().Counter().Value(), before);

    Click(CardPath("ShortView/Coins", "seafable_coins_pack_2") + "/BuyButton");
    // Four frames are enough for the grant but far too few for the flight: the player already owns
    // the 550 coins while the panel still shows the old figure.
    app->GetRuntime().RunFrames(4);
    EXPECT_EQ(purchaseStarts, 1);
    EXPECT_EQ(GetPlayer().HardCurrency(), before + 550);
    EXPECT_EQ(app->Preferences().GetInt("purchased_item_seafable_coins_pack_2"), 1);

    // In flight the panel holds the coins back; the chain went under the panel's parent.
    app->GetRuntime().RunFor(0.3);
    auto* mediator = Panel().GetNode().GetComponent<Purchasing::HardCurrencyPanelViewMediator>();
    ASSERT_NE(mediator, nullptr);
    // The locked amount is what the panel leaves out of the total: (before + 550) - 550 = before.
    // The panel outside has no lock and therefore shows before + 550.
    EXPECT_EQ(mediator->LockAmount(), 550);
    EXPECT_EQ(Panel().Counter().Value(), before);
    EXPECT_EQ(outside.Counter().Value(), before + 550);
    EXPECT_EQ(outside.GetNode().GetComponent<Purchasing::HardCurrencyPanelViewMediator>()->LockAmount(), 0);
    Engine::Node* bar = Panel().GetNode().Parent();
    auto* chain = bar->GetComponentInChildren<Purchasing::FlyCoinChainView>();
    ASSERT_NE(chain, nullptr);
    EXPECT_TRUE(chain->Started());
    EXPECT_TRUE(State().AnimatedNow());

    // Landed: the figure counts up to the new total (at most a second) and the window goes.
    app->GetRuntime().RunFor(1.5);
    // About 1.8 s after the purchase the coins have landed and the lock is gone. The next 1.1 s
    // cover the count of at most a second, and the last 1.5 s the closing of the window.
    EXPECT_EQ(mediator->LockAmount(), 0);
    app->GetRuntime().RunFor(1.1);
    EXPECT_EQ(Panel().Counter().Value(), before + 550);
    EXPECT_EQ(Text(Panel().GetNode(), "Amount"), std::to_string(before + 550));
    app->GetRuntime().RunFor(1.5);
    EXPECT_EQ(Store(), nullptr);
    EXPECT_EQ(AnimationCount(), 0);
    // The total, the stored purchase count and the start signals are read again after the
    // animation, to show that landing coins grant nothing a second time.
    EXPECT_EQ(GetPlayer().HardCurrency(), before + 550);
    EXPECT_EQ(app->Preferences().GetInt("purchased_item_seafable_coins_pack_2"), 1);
    EXPECT_EQ(purchaseStarts, 1);
}

TEST_F(StoreWindowTest, AKitFliesItsBoostersAndLivesToTheirPanelsThenTheWindowCloses) {
    // The catchers are in the scene before the purchase, so each kind of reward has a place to fly
    // to; they count what they catch and what lands.
    FlightCatcher& lives = AddCatcher("LivesPanel", FlightCatcher::Kind::Health, 250, 560);
    FlightCatcher& boosters = AddCatcher("PlayButton", FlightCatcher::Kind::Booster, 0, -560);
    OpenStore();
    const int jokers = GetPlayer().GetBoostersAmount(Game::BoosterType::Joker);
    Click(CardPath("ShortView/Kits", "seafable_kit_apprentice") + "/BuyButton");
    app->GetRuntime().RunFrames(3);
    // The jokers belong to the player at once; the flights that follow are display only.
    EXPECT_EQ(GetPlayer().GetBoostersAmount(Game::BoosterType::Joker), jokers + 2);

    // 1.5 s after the success the three rewards take off, placed at 0.5, 0.68 and 0.32 of the width.
    app->GetRuntime().RunFor(1.6);
    std::vector<Purchasing::FlyObjectView*> flights = Flights();
    ASSERT_EQ(flights.size(), 3u);
    std::vector<float> anchors;
    for (auto* flight : flights) anchors.push_back(flight->GetNode().GetComponent<UI::RectTransform>()->AnchorMin().x);
    // Flights() is not relied on for an order, so the anchors are sorted before they are compared.
    std::sort(anchors.begin(), anchors.end());
    EXPECT_NEAR(anchors[0], 0.32f, 1e-4);
    EXPECT_NEAR(anchors[1], 0.5f, 1e-4);
    EXPECT_NEAR(anchors[2], 0.68f, 1e-4);
    // The shine of the lives comes on as they are handed over.
    auto* kit =
        Store()->GetNode().Find("ShortView/Kits/seafable_kit_apprentice")->GetComponent<GameStoreWindowKitItemView>();
    ASSERT_EQ(kit->RewardViews.size(), 3u);
    // The last of the three reward views is the one for the lives.
    EXPECT_TRUE(kit->RewardViews[2]->GetNode().Find("Shine")->ActiveSelf());

    app->GetRuntime().RunFor(2.4);
    // 1.6 s + 2.4 s puts this at about 4.0 s after the purchase, with the window still open. The
    // 0.2 s that follow carry it past the closing time, so the two checks bracket that moment.
    EXPECT_FALSE(Store()->Closed);
    app->GetRuntime().RunFor(0.2);
    // Closing is marked first and the node is removed later, so either state counts as closed.
    EXPECT_TRUE(Store() == nullptr || Store()->Closed);
    app->GetRuntime().RunFor(3);
    // Three flights in all: two boosters and one for the lives. Caught and landed agree, so none
    // is left hanging.
    EXPECT_EQ(boosters.caught, 2);
    EXPECT_EQ(boosters.landed, 2);
    EXPECT_EQ(lives.caught, 1);
    EXPECT_EQ(lives.landed, 1);
    EXPECT_TRUE(Flights().empty());
    EXPECT_EQ(AnimationCount(), 0);
}

TEST_F(StoreWindowTest, APressWithinThreeSecondsOfTheLastAcceptedOneIsDropped) {
    // The settings file is read when the application is made, so the scene is torn down and set up
    // again after writing it. GoogleTest's own TearDown at the end then matches this second SetUp.
    // Cancelled outcomes keep the window open for the further presses.
    WriteStoreSettings(R"({"Outcomes": ["Cancel", "Cancel", "Cancel"]})");
    TearDown();
    SetUp();
    OpenStore();
    const std::string buy = CardPath("ShortView/Coins", "seafable_coins_pack_1") + "/BuyButton";
    Click(buy);
    EXPECT_EQ(purchaseStarts, 1);
    app->GetRuntime().RunFor(2);
    Click(buy);
    // 2 s after the accepted press, so this one is dropped.
    EXPECT_EQ(purchaseStarts, 1);
    app->GetRuntime().RunFor(1.5);
    Click(buy);
    // 3.5 s after the first press but only 1.5 s after the dropped one. It is accepted, which
    // shows that a dropped press does not restart the three seconds.
    EXPECT_EQ(purchaseStarts, 2);
    // A failed purchase leaves the window open and unchanged.
    app->GetRuntime().RunFor(1);
    EXPECT_NE(Store(), nullptr);
}

class UninitialisedStoreWindowTest : public StoreScene {
protected:
    // Set in the constructor because SetUp installs the scene, and InstallScene reads the flag
    // while binding the purchase manager.
    UninitialisedStoreWindowTest() { uninitialisedManager = true; }
};

TEST_F(UninitialisedStoreWindowTest, APressOpensTheLostConnectionWindowAndClosesTheStore) {
    OpenStore();
    ASSERT_NE(Store(), nullptr);
    Click(CardPath("ShortView/Coins", "seafable_coins_pack_2") + "/BuyButton");
    Settle();
    // Closed and off the stack; the manager removes it once the notice on top has gone.
    ASSERT_NE(Store(), nullptr);
    EXPECT_TRUE(Store()->Closed);
    EXPECT_FALSE(Store()->GetNode().ActiveInHierarchy());
    Engine::Node* notice = app->GetRuntime().Scenes().Find("/UI/WindowsManager/LostConnectionWindow");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->ActiveInHierarchy());
    // The press is turned away before a purchase begins, so the start signal does not fire.
    EXPECT_EQ(purchaseStarts, 0);
    PopTop();
    Settle();
    EXPECT_EQ(Store(), nullptr);
    EXPECT_EQ(app->GetRuntime().Scenes().Find("/UI/WindowsManager/LostConnectionWindow"), nullptr);
}

// Which cards each view offers, by what was bought before the window opened.
TEST_F(StoreWindowTest, TheViewsOfferCardsByWhatWasBought) {
    // The short view is compared as an ordered list, so the position of each card matters; the
    // full view is collected as a set and checked for membership only.
    struct Case {
        std::vector<std::string> bought;
        std::vector<std::string> shortView;  // the kit, then the coin packs
        bool specialInFull;
    };
    // The kit on offer moves from apprentice to mage once the first is bought, and archmage stays
    // even after all three are. Buying also shifts the coin packs upwards: pack 3 joins in the
    // second row, and the third row starts with it.
    const std::vector<Case> cases{
        {{},
         {"seafable_kit_apprentice", "seafable_coins_special_pack", "seafable_coins_pack_1", "seafable_coins_pack_2"},
         true},
        {{"seafable_kit_apprentice"},
         {"seafable_kit_mage", "seafable_coins_pack_1", "seafable_coins_pack_2", "seafable_coins_pack_3"},
         true},
        {{"seafable_kit_apprentice", "seafable_kit_mage", "seafable_kit_archmage", "seafable_coins_special_pack"},
         {"seafable_kit_archmage", "seafable_coins_pack_3", "seafable_coins_pack_4", "seafable_coins_pack_5"},
         false},
    };
    for (const Case& c : cases) {
        // The purchase marks are written before the window opens, since the cards are chosen from
        // them at that point.
        for (const std::string& id : c.bought) app->Preferences().SetInt("purchased_item_" + id, 1);
        OpenStore();
        GameStoreWindow* store = Store();
        ASSERT_NE(store, nullptr);
        std::vector<std::string> shortView;
        std::set<std::string> full;
        std::string pink;
        int pinkCards = 0;
        for (auto* view : store->ProductViews) {
            // Both views' cards are in one list, so the parent node decides which view a card
            // belongs to.
            if (view->GetNode().IsChildOf(store->ShortView())) shortView.push_back(view->ProductId);
            else full.insert(view->ProductId);
            // Only kit cards can be pink, so the cast filters out the coin packs first.
            if (auto* kit = dynamic_cast<GameStoreWindowKitItemView*>(view); kit != nullptr && kit->Pink()) {
                pink = kit->ProductId;
                ++pinkCards;
            }
        }
        EXPECT_EQ(shortView, c.shortView);
        EXPECT_EQ(pink, c.shortView.front());
        EXPECT_EQ(pinkCards, 2);  // the same kit in both views
        EXPECT_EQ(full.count("seafable_coins_special_pack"), c.specialInFull ? 1u : 0u);
        // In the full view the special pack and pack 1 exclude each other: pack 1 appears only
        // after the special pack has been bought. The short view differs, as the second row lists
        // pack 1 while the special pack is still unsold.
        EXPECT_EQ(full.count("seafable_coins_pack_1"), c.specialInFull ? 0u : 1u);
        // Coin packs and kits only: no offer, piggy bank or sale-chain product.
        for (const std::string& id : full)
            EXPECT_TRUE(id.starts_with("seafable_coins_") || id.starts_with("seafable_kit_")) << id;
        EXPECT_EQ(store->ItemViews().size(), store->ProductViews.size() + 1);  // and the "show more" card
        Pop<GameStoreWindow>();
        Settle();
        // The cases share one application, so the marks are removed again; otherwise each case
        // would inherit the purchases of the one before.
        for (const std::string& id : c.bought) (void)app->Preferences().DeleteKey("purchased_item_" + id);
    }
}

TEST_F(StoreWindowTest, CardsShowTheStoresPricesAmountsAndMarks) {
    OpenStore();
    Engine::Node& store = Store()->GetNode();
    Engine::Node& popular = *store.Find("ShortView/Coins/seafable_coins_pack_2");
    EXPECT_EQ(Text(popular, "Amount"), "550");
    EXPECT_EQ(
        Text(popular, "BuyButton/Price"),
        PriceFormattingHelper::FormatPrice(Manager().GetProductById("seafable_coins_pack_2")->LocalizedPriceString()));
    // The comparison above would also hold if both sides were the placeholder, so a real price is
    // demanded separately.
    EXPECT_NE(Text(popular, "BuyButton/Price"), "---");
    EXPECT_TRUE(popular.Find("Popular")->ActiveSelf());
    EXPECT_FALSE(popular.Find("Best")->ActiveSelf());
    Engine::Node& kit = *store.Find("ShortView/Kits/seafable_kit_apprentice");
    EXPECT_EQ(Text(kit, "Title"), "Apprentice kit");
    EXPECT_EQ(Text(kit, "Preview/Amount"), "300");
    auto* kitView = kit.GetComponent<GameStoreWindowKitItemView>();
    ASSERT_EQ(kitView->RewardViews.size(), 3u);
    // The last reward is also the last child of its parent, behind the hidden templates that share
    // the parent.
    EXPECT_EQ(kitView->RewardViews.back()->GetNode().SiblingIndex(),
              kitView->RewardViews.back()->GetNode().Parent()->ChildCount() - 1);
    // The templates stay hidden.
    EXPECT_FALSE(kit.Find("Rewards/GameStoreBoosterRewardView")->ActiveSelf());

    // The cards come in one after another; "show more" opens the full view, scrolled to its top.
    const auto& items = Store()->ItemViews();
    int shown = 0;
    for (auto* item : items) shown += item->Shown() ? 1 : 0;
    // Four products of the short view and the "show more" card; the cards of the full view are in
    // the same list but have not come in yet.
    EXPECT_EQ(shown, 5);
    Click(std::string(StorePath) + "/ShortView/Coins/GameStoreWindowShowMoreItemView/Button");
    // The views swap in the click itself, before time passes; the cards of the full view need the
    // Settle() below before they count as shown.
    EXPECT_FALSE(Store()->ShortView().ActiveSelf());
    EXPECT_TRUE(Store()->FullView().ActiveSelf());
    Settle();
    EXPECT_TRUE(store.Find("FullView/Scroll/Content/Kits/seafable_kit_mage")
                    ->GetComponent<GameStoreWindowKitItemView>()
                    ->Shown());
    Click(std::string(StorePath) + "/FullView/ShowLessButton");
    Settle();
    EXPECT_TRUE(Store()->ShortView().ActiveSelf());
    EXPECT_FALSE(Store()->FullView().ActiveSelf());
}

TEST_F(StoreWindowTest, InTheGameSceneTheCloseButtonShowsAndThePanelLosesItsAddButton) {
    // True stands for a store opened within a level: it disables the panel's add button and
    // enables the close button.
    OpenStore(true);
    EXPECT_FALSE(Panel().AddButtonObject().ActiveSelf());
    Engine::Node* close = Store()->GetNode().Find("Top/CloseButton");
    EXPECT_TRUE(close->ActiveSelf());
    // The panel sits more than 50 units to the left of its anchor while the close button is shown.
    EXPECT_LT(Panel().GetNode().GetComponent<UI::RectTransform>()->AnchoredPosition().x, -50);
    Click(std::string(StorePath) + "/Top/CloseButton");
    Settle();
    EXPECT_EQ(Store(), nullptr);
}

TEST_F(StoreWindowTest, ThePanelsAddButtonOpensTheStoreUnlessAnAnimationRuns) {
    UI::LayoutResult made = loader->Instantiate("Layouts/Store/HardCurrencyPanelView", UiRoot());
    ASSERT_TRUE(made) << made.Error();
    Inject::InjectNode(Scene(), *made.Root());
    app->GetRuntime().RunFrames(2);
    // Animate() is held until Release() below. The same click is made in both states, so the
    // running animation is what makes the difference.
    State().Animate();
    Click("/UI/HardCurrencyPanelView/AddButton");
    Settle();
    EXPECT_EQ(Store(), nullptr);
    State().Release();
    Click("/UI/HardCurrencyPanelView/AddButton");
    Settle();
    ASSERT_NE(Store(), nullptr);
    auto options = Store()->OptionsAs<Purchasing::GameStoreWindowOptions>();
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->WithSuccessAnimation);
    EXPECT_FALSE(options->DisableAddButton);  // no level model: the lobby's options
    // A panel outside the store shows a new total at once when coins fly elsewhere.
    auto& panel = *made.Root()->GetComponent<Purchasing::HardCurrencyPanelView>();
    // The coins are credited first and the signal fired by hand afterwards, so the panel is
    // compared with a total that already includes the 25.
    GetPlayer().AccrueHardCurrency(25);
    Scene().Resolve<HardCurrencyBonusCollectSignal>()->Fire(25, nullptr);
    EXPECT_EQ(panel.Counter().Value(), GetPlayer().HardCurrency());
}

TEST_F(StoreWindowTest, ASaleChainCardShowsItsStepsRewardsWithTheLivesLast) {
    UI::LayoutResult made = loader->Instantiate("Layouts/Store/SaleChainWindowItemView", UiRoot());
    ASSERT_TRUE(made) << made.Error();
    Inject::InjectNode(Scene(), *made.Root());
    auto& card = *made.Root()->GetComponent<Purchasing::SaleChainWindowItemView>();
    // The 100 coins go to the card's Amount, and the soft currency gets no reward view. That
    // leaves Joker, Bomb as "x2" and the lives, whose 3600 seconds read "1h": three views out of
    // six payouts.
    Events::SaleChainEventReward reward;
    reward.Payouts = {{"HardCurrency", "", 100}, {"Booster", "Joker", 1}, {"Booster", "Anchor", 1},
                      {"Booster", "Bomb", 2},    {"SoftCurrency", "", 5}, {"InfinityLives", "", 3600}};
    // A product the store has not priced yet.
    Purchasing::StoreProduct product(Manager().GetProductById("seafable_sale_chain_2")->Prototype());
    int presses = 0;
    // The returned connection is kept in a local, so the handler stays attached until the press at
    // the end.
    Engine::Connection pressed = card.BuyButtonClicked.Add([&presses] { ++presses; });
    card.Initialize(product, reward);
    app->GetRuntime().RunFrames(2);
    EXPECT_EQ(card.ProductId, "seafable_sale_chain_2");
    EXPECT_EQ(Text(card.GetNode(), "Amount"), "100");
    EXPECT_EQ(Text(card.GetNode(), "BuyButton/Price"), "---");
    // In payout order, the unknown booster left out (logged), the lives last.
    ASSERT_EQ(card.RewardViews.size(), 3u);
    auto* joker = dynamic_cast<Purchasing::GameStoreBoosterRewardView*>(card.RewardViews[0]);
    ASSERT_NE(joker, nullptr);
    EXPECT_EQ(joker->BoosterType, Game::BoosterType::Joker);
    EXPECT_EQ(Text(card.RewardViews[1]->GetNode(), "Amount"), "x2");
    Engine::Node& lives = card.RewardViews[2]->GetNode();
    EXPECT_EQ(Text(lives, "Time"), "1h");
    EXPECT_EQ(lives.SiblingIndex(), lives.Parent()->ChildCount() - 1);
    for (auto* view : card.RewardViews) EXPECT_TRUE(view->GetNode().ActiveSelf());
    Click("/UI/SaleChainWindowItemView/BuyButton");
    EXPECT_EQ(presses, 1);
}

// The lobby after a won level with a reward of 40: the lobby's own panel (marked to belong to the screen
// panels) flies the reward in; every panel opened before it lands starts from the total without it.
class LobbyPanelTest : public StoreScene {
protected:
    // The base scene is bound first, then what a lobby adds: the region map as the current screen,
    // and options that say a level was won with 40 coins. All of it has to be in place before a
    // panel is injected, because the panel starts from it.
    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        StoreScene::InstallScene(container, scene);
        metaGame->CurrentScreen = Meta::MovePanelScreen::RegionMap;
        auto options = std::make_shared<LobbySceneOptions>();
        options->Win = true;
        options->SoftCurrencyReward = 40;
        container.BindInstance(metaGame);
        container.BindInstance(options);
        container.BindInstance(std::make_shared<Purchasing::LevelRewardFlight>());
    }

    // The panel as the lobby's layout marks it.
    Purchasing::HardCurrencyPanelView& AddLobbyPanel() {
        const fs::path folder = data / "layouts";
        fs::create_directories(folder / "Layouts/Store");
        const fs::path source = fs::path(TIDEWELL_CONFIG_DIR) / "Layouts/Store/HardCurrencyPanelView.json";
        std::ifstream in(source);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // This exact text must occur in the source layout. If it does not, find() returns npos and
        // replace() throws std::out_of_range, so a change in the layout's formatting shows up
        // here.
        const std::string unmarked = R"("_useMovesPanels": false)";
        text.replace(text.find(unmarked), unmarked.size(), R"("_useMovesPanels": true)");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the loader below reads it.
        std::ofstream(folder / "Layouts/Store/HardCurrencyPanelView.json") << text;
        // A separate loader rooted at the test's own folder, so the shared layouts are left
        // untouched.
        _lobbyLayouts = std::make_unique<UI::LayoutLoader>(folder, registry);
        UI::LayoutResult made = _lobbyLayouts->Instantiate("Layouts/Store/HardCurrencyPanelView", UiRoot());
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(made) << made.Error();
        Inject::InjectNode(Scene(), *made.Root());
        return *made.Root()->GetComponent<Purchasing::HardCurrencyPanelView>();
    }

    // Created with the fixture, so it exists when SetUp leads to InstallScene.
    std::shared_ptr<Meta::MetaGame> metaGame = std::make_shared<Meta::MetaGame>();

private:
    std::unique_ptr<UI::LayoutLoader> _lobbyLayouts;
};

TEST_F(LobbyPanelTest, TheLevelsRewardFliesIntoTheLobbysOwnPanel) {
    Player& player = GetPlayer();
    // Brings the total to exactly 140 whatever the player started with. The reward of 40 counts as
    // already included, so the panel has to start from 140 - 40 = 100.
    player.AccrueHardCurrency(140 - player.HardCurrency());
    ASSERT_EQ(player.HardCurrency(), 140);
    Purchasing::HardCurrencyPanelView& panel = AddLobbyPanel();
    app->GetRuntime().RunFrames(3);
    EXPECT_EQ(panel.Counter().Value(), 100);
    EXPECT_TRUE(State().AnimatedNow());
    auto* chain = panel.GetNode().Parent()->GetComponentInChildren<Purchasing::FlyCoinChainView>();
    ASSERT_NE(chain, nullptr);
    EXPECT_TRUE(chain->Started());
    // A panel opened while they fly starts from the same figure and does not take these coins.
    OpenStore();
    // The total is 140 at this moment, so the store's panel must leave out the 40 still in flight
    // as well.
    EXPECT_EQ(Panel().Counter().Value(), 100);
    // The marked panel's add button never opens the store.
    Pop<GameStoreWindow>();
    Settle();
    Click("/UI/HardCurrencyPanelView/AddButton");
    Settle();
    EXPECT_EQ(Store(), nullptr);

    // Long enough for the flight to land and for the figure to count from 100 to 140.
    app->GetRuntime().RunFor(2.5);
    EXPECT_EQ(panel.Counter().Value(), 140);
    EXPECT_FALSE(State().AnimatedNow());
}

// The counterpart of the test above: once the coins have landed, a panel opened later must not
// subtract the 40 again.
TEST_F(LobbyPanelTest, AStoreOpenedAfterTheRewardHasLandedShowsTheWholeTotal) {
    Player& player = GetPlayer();
    player.AccrueHardCurrency(140 - player.HardCurrency());
    Purchasing::HardCurrencyPanelView& panel = AddLobbyPanel();
    app->GetRuntime().RunFrames(3);
    app->GetRuntime().RunFor(2.5);
    ASSERT_EQ(panel.Counter().Value(), 140);
    ASSERT_FALSE(State().AnimatedNow());
    OpenStore();
    EXPECT_EQ(Panel().Counter().Value(), 140);
    EXPECT_EQ(Text(Panel().GetNode(), "Amount"), "140");
}

TEST_F(StoreWindowTest, APanelCountsToANewTotalForAtMostASecond) {
    OpenStore();
    // The 25 coins would take 2.5 s at 0.1 s each and are cut to 1 s; a drop of 3 takes 0.3 s, so
    // the direction does not matter.
    struct Case {
        int change;
        double counting;  // seconds the count lasts: 0.1 s a coin, at most 1 s
    };
    // A redraw waits whole frames, so each lasts a little over its 0.1 s.
    for (const Case& c : std::vector<Case>{{5, 0.5}, {25, 1.0}, {-3, 0.3}}) {
        // Only the signal carries the new figure; the player's total is not changed. Each round
        // starts from the value that the last one reached.
        const int target = Panel().Counter().Value() + c.change;
        Scene().Resolve<HardCurrencyUpdateSignal>()->Fire(target);
        // The count is checked on both sides of its end. For a change of 5 it is still running at
        // 0.425 s (85%) and finished by 0.6 s (120%).
        app->GetRuntime().RunFor(c.counting * 0.85);
        EXPECT_NE(Panel().Counter().Value(), target) << c.change;
        app->GetRuntime().RunFor(c.counting * 0.35);
        EXPECT_EQ(Panel().Counter().Value(), target) << c.change;
    }
}

TEST_F(StoreWindowTest, ThePlainPanelWritesEachTotalAtOnce) {
    UI::LayoutResult made = loader->Instantiate("Layouts/Store/WindowHardCurrencyPanelView", UiRoot());
    ASSERT_TRUE(made) << made.Error();
    Inject::InjectNode(Scene(), *made.Root());
    app->GetRuntime().RunFrames(2);
    EXPECT_EQ(Text(*made.Root(), "Amount"), std::to_string(GetPlayer().HardCurrency()));
    Scene().Resolve<HardCurrencyUpdateSignal>()->Fire(1234);
    // No frame runs between the signal and this check, so the label must be written while the
    // signal is being handled, without a count.
    EXPECT_EQ(Text(*made.Root(), "Amount"), "1234");
}

class LivesStoreTest : public StoreScene {};

TEST_F(LivesStoreTest, TheButtonsBuyTwoFifthsOrAllTheLivesAndCloseTheWindow) {
    // The price is for five lives and the share is cut to whole coins: 33 * 2 / 5 = 13.2 gives 13,
    // and five lives cost the full 33.
    EXPECT_EQ(Purchasing::HealthStoreWindowMediator::PriceOf(33, 2), 13);
    EXPECT_EQ(Purchasing::HealthStoreWindowMediator::PriceOf(33, 5), 33);
    const int price = Project().Resolve<ApplicationSettings>()->LivesPrice;
    for (const char* button : {"BuyButton", "BuyFullButton"}) {
        Player& player = GetPlayer();
        // Credits the full price first, so either button can be paid for; the balance is read
        // after that.
        player.AccrueHardCurrency(price);
        // Unlimited lives are ended and health is set to zero, so the health found afterwards is
        // exactly what was bought.
        player.InfinityLivesEndTime = 0;
        player.SetHealth(0);
        const int before = player.HardCurrency();
        Push<Purchasing::HealthStoreWindow>();
        Settle();
        const std::string path = std::string("/UI/WindowsManager/HealthStoreWindow/Content/") + button;
        Engine::Node* node = app->GetRuntime().Scenes().Find(path);
        ASSERT_NE(node, nullptr);
        const bool full = std::string(button) == "BuyFullButton";
        const int charged = Purchasing::HealthStoreWindowMediator::PriceOf(price, full ? 5 : 2);
        EXPECT_EQ(Text(*node, "Price/Amount"), std::to_string(charged));
        Click(path);
        Settle();
        EXPECT_EQ(app->GetRuntime().Scenes().Find("/UI/WindowsManager/HealthStoreWindow"), nullptr) << button;
        EXPECT_EQ(player.HardCurrency(), before - charged) << button;
        // Health is a float, hence the small tolerance around 5 or 2.
        EXPECT_NEAR(player.Health(), full ? 5.0f : 2.0f, 0.01f) << button;
    }
}

class DrawnStoreScene : public StoreScene {
protected:
    DrawnStoreScene() {
        // Both the drawing flag and the settings file must be in place before SetUp makes the
        // application, so they are set in the constructor.
        drawn = true;
        // A currency the price text must rewrite.
        WriteStoreSettings(R"({"Currency": "FS"})");
    }

    // Writes the frame; with TIDEWELL_KEEP_SCREENSHOTS set, a copy goes to that folder for a look.
    void Keep(const std::string& name) {
        const fs::path png = data / name;
        // A failed assertion leaves only this helper; the calling test goes on to its next step.
        ASSERT_TRUE(app->SaveScreenshot(png));
        auto saved = Render::Image::Load(png);
        ASSERT_TRUE(saved);
        // The picture is read back from disk, so the check covers the saved file and not just the
        // call that wrote it.
        EXPECT_EQ(saved.Value().Width(), 720);
        // Without the variable the picture stays in the test's data folder. The named folder must
        // already exist, as copy_file does not create it.
        if (const char* keep = std::getenv("TIDEWELL_KEEP_SCREENSHOTS"))
            fs::copy_file(png, fs::path(keep) / name, fs::copy_options::overwrite_existing);
    }
};

TEST_F(DrawnStoreScene, ScreenshotsOfTheStoreAndTheLivesStore) {
    OpenStore(true);
    app->GetRuntime().RunFor(1);
    // The store reports its prices in FS here, so the label must end in the rewritten letters.
    EXPECT_TRUE(
        Text(Store()->GetNode(), "ShortView/Coins/seafable_coins_pack_2/BuyButton/Price").ends_with(" \u0424\u041C"));
    Keep("store-window.png");
    Click(std::string(StorePath) + "/ShortView/Coins/GameStoreWindowShowMoreItemView/Button");
    app->GetRuntime().RunFor(1.5);
    Keep("store-window-full.png");
    Click(std::string(StorePath) + "/FullView/ShowLessButton");
    app->GetRuntime().RunFor(1);
    Click(CardPath("ShortView/Coins", "seafable_coins_pack_2") + "/BuyButton");
    // Half a second after the press, so the picture is taken while the purchase is still being
    // animated.
    app->GetRuntime().RunFor(0.5);
    Keep("store-window-purchase.png");
    app->GetRuntime().RunFor(4);
    // After the purchase animation the window closes by itself, which leaves the scene free for
    // the lives store.
    EXPECT_EQ(Store(), nullptr);

    // One life left, so the lives store is drawn for a player who is short of lives.
    GetPlayer().SetHealth(1);
    Push<Purchasing::HealthStoreWindow>();
    Settle();
    Keep("lives-store.png");
}

}  // namespace
}  // namespace Tidewell::Testing
