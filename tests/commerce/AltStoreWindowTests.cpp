// The alternative coin store: which products it offers and how its cards look, the purchase request with its
// 3 s limit and the lost-connection path, and what a purchase success does with and without the animation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "commerce/Fly/FlyCoinChainView.h"
#include "commerce/Panels/HardCurrencyPanelViewMediator.h"
#include "commerce/Store/AltGameStoreWindow.h"
#include "commerce/Store/AltGameStoreWindowMediator.h"
#include "commerce/Store/AltGameStoreWindowProductView.h"
#include "commerce/Store/GameStoreWindowOptions.h"
#include "commerce/Store/PriceFormattingHelper.h"
#include "core/Meta/MetaGame.h"
#include "platform/render/Image.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/commerce/StoreSceneFixture.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;
using Purchasing::AltGameStoreWindow;
using Purchasing::AltGameStoreWindowProductView;
using Purchasing::StoreProductTag;

constexpr const char* AltStorePath = "/UI/WindowsManager/AltGameStoreWindow";
constexpr const char* ListPath = "/UI/WindowsManager/AltGameStoreWindow/List/Scroll/Content/";

std::string Text(Engine::Node& node, const char* child) { return node.Find(child)->GetComponent<UI::Label>()->Text(); }

// Opens the alternative store in the scene that StoreScene provides and finds the window again by
// its path. Tests drive it with clicks and then step the runtime, since purchases and window
// changes take frames to come through.
class AltStoreTest : public StoreScene {
protected:
    void OpenAltStore(bool withSuccessAnimation = true) {
        auto options = std::make_shared<Purchasing::GameStoreWindowOptions>();
        options->WithSuccessAnimation = withSuccessAnimation;
        Push<AltGameStoreWindow>(options);
        Settle();
    }
    // Looks the window up anew on each call and gives null once its node is gone, so ask again
    // after running frames instead of keeping the pointer. A closed window can still be found for
    // a while, which is why tests look at Closed as well.
    AltGameStoreWindow* AltStore() {
        Engine::Node* node = app->GetRuntime().Scenes().Find(AltStorePath);
        return node != nullptr ? node->GetComponent<AltGameStoreWindow>() : nullptr;
    }
    static std::string BuyButton(const std::string& productId) {
        return std::string(ListPath) + productId + "/BuyButton";
    }
    // Coin chains alive anywhere in the scene.
    int Chains() {
        int count = 0;
        Count(UiRoot(), count);
        return count;
    }

private:
    // Visits the given node and everything below it. It does not ask whether a node is active, so
    // a chain that was hidden but not removed is counted too.
    static void Count(Engine::Node& node, int& count) {
        if (node.GetComponent<Purchasing::FlyCoinChainView>() != nullptr) ++count;
        for (Engine::Node* child : node.Children()) Count(*child, count);
    }
};

TEST_F(AltStoreTest, OffersTheReservedCoinPacksInCatalogueOrderWithTheirRibbons) {
    OpenAltStore();
    AltGameStoreWindow* store = AltStore();
    ASSERT_NE(store, nullptr);
    std::vector<std::string> ids;
    for (AltGameStoreWindowProductView* card : store->ProductViews()) ids.push_back(card->GetNode().Name());
    EXPECT_EQ(ids, (std::vector<std::string>{"seafable_coins_alt_pack_1", "seafable_coins_alt_pack_2",
                                             "seafable_coins_alt_pack_3"}));
    // The first card is the layout's own, the others copies beside it.
    Engine::Node* list =
        app->GetRuntime().Scenes().Find(std::string(ListPath).substr(0, std::string(ListPath).size() - 1));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ChildCount(), 3u);
    // No node may keep the layout's own name: the first card is renamed to its product, not kept
    // as an extra template.
    EXPECT_EQ(list->Find("AltGameStoreWindowProductView"), nullptr);

    struct Row {
        const char* id;
        const char* amount;
        StoreProductTag tag;
        const char* ribbon;
    };
    for (const Row& row : std::vector<Row>{{"seafable_coins_alt_pack_1", "250", StoreProductTag::Empty, ""},
                                           {"seafable_coins_alt_pack_2", "700", StoreProductTag::Popular, "Popular!"},
                                           {"seafable_coins_alt_pack_3", "3000", StoreProductTag::Best, "Best!"}}) {
        AltGameStoreWindowProductView* card = store->GetProductViewById(row.id);
        ASSERT_NE(card, nullptr) << row.id;
        Engine::Node& node = card->GetNode();
        EXPECT_EQ(card->Tag(), row.tag) << row.id;
        EXPECT_EQ(Text(node, "Amount"), row.amount) << row.id;
        const std::string price = Text(node, "BuyButton/Price");
        // The expected text is built from the manager's own price string, so no amount or currency
        // is fixed here. The check after it rules out a match in which both sides are just the
        // placeholder.
        EXPECT_EQ(price, Purchasing::PriceFormattingHelper::FormatPrice(
                             Manager().GetProductById(row.id)->LocalizedPriceString()));
        EXPECT_NE(price, "---");
        EXPECT_EQ(node.Find("Tag")->ActiveSelf(), row.tag != StoreProductTag::Empty) << row.id;
        if (row.tag != StoreProductTag::Empty) {
            EXPECT_EQ(Text(node, "Tag/Text"), row.ribbon);
        }
        // The product's own picture at its native size.
        auto* icon = node.Find("Icon")->GetComponent<UI::Image>();
        ASSERT_NE(icon->Sprite(), nullptr);
        EXPECT_EQ(icon->Sprite()->Name(), row.id);
    }
    // A plain card keeps the layout's plate, even beside a ribboned first card.
    auto plate = [&](const char* id) {
        return store->GetProductViewById(id)->GetNode().Find("Plate")->GetComponent<UI::Image>()->Sprite();
    };
    EXPECT_EQ(plate("seafable_coins_alt_pack_1"), nullptr);
    ASSERT_NE(plate("seafable_coins_alt_pack_3"), nullptr);
    EXPECT_EQ(plate("seafable_coins_alt_pack_3")->Name(), "alt_store_best_panel");
    EXPECT_EQ(store->GetProductViewById("seafable_coins_pack_2"), nullptr);
}

TEST_F(AltStoreTest, ABuyPressAsksForThePurchaseAtMostOnceEveryThreeSeconds) {
    WriteStoreSettings(R"({"Outcomes": ["Cancel", "Cancel", "Cancel"]})");
    // The fixture is already set up when a test body starts, so the scene is torn down and built
    // again for the new settings to count. They have to be written before SetUp runs the second
    // time.
    TearDown();
    SetUp();
    OpenAltStore();
    const std::string buy = BuyButton("seafable_coins_alt_pack_2");
    Click(buy);
    EXPECT_EQ(purchaseStarts, 1);
    // Measured from the first press, the one at 2 s is refused and the one at 2 + 1.5 = 3.5 s is
    // accepted. The refused press does not restart the limit; if it did, only 1.5 s would have
    // passed and the last press would be refused too.
    app->GetRuntime().RunFor(2);
    Click(BuyButton("seafable_coins_alt_pack_1"));  // another card counts against the same limit
    EXPECT_EQ(purchaseStarts, 1);
    app->GetRuntime().RunFor(1.5);
    Click(buy);
    EXPECT_EQ(purchaseStarts, 2);
    // A failed purchase leaves the window open and unchanged.
    app->GetRuntime().RunFor(1);
    ASSERT_NE(AltStore(), nullptr);
    EXPECT_FALSE(AltStore()->Closed);
}

TEST_F(AltStoreTest, WithTheAnimationFourCoinsLeaveTheCardAndTheWindowClosesAfterAThirdOfASecond) {
    FlightCatcher& catcher = AddCatcher("CoinsPanel", FlightCatcher::Kind::HardCurrency, 0, 560);
    OpenAltStore(true);
    const int before = GetPlayer().HardCurrency();
    Purchasing::FlyCoinChainView* chain = nullptr;
    Engine::Connection seen = Scene().Resolve<HardCurrencyBonusCollectSignal>()->Subscribe(
        [&chain](int, Purchasing::BaseFlyBonusView* flight) {
            chain = dynamic_cast<Purchasing::FlyCoinChainView*>(flight);
        });
    Click(BuyButton("seafable_coins_alt_pack_2"));
    // Stops at the first frame with a coin chain, so the times below count from about the moment
    // of success. Ten frames without one fail the assertion that follows.
    for (int i = 0; i < 10 && chain == nullptr; ++i) app->GetRuntime().RunFrames(1);
    ASSERT_NE(chain, nullptr);
    // The balance has the full 700 while the coins are still on their way. The catcher gets that
    // amount in one piece, although the chain shows four coins.
    EXPECT_EQ(GetPlayer().HardCurrency(), before + 700);
    ASSERT_EQ(catcher.amounts, std::vector<int>{700});
    EXPECT_EQ(catcher.caught, 1);
    EXPECT_EQ(chain->Count(), 4);
    EXPECT_FALSE(chain->AmountLabel().GetNode().ActiveSelf());
    EXPECT_FALSE(AltStore()->Closed);

    // The window has to be open at 0.25 s and closing at 0.25 + 0.1 = 0.35 s, on either side of a
    // third of a second. Its node may already be gone at the second check, hence the test for
    // null.
    app->GetRuntime().RunFor(0.25);
    EXPECT_FALSE(AltStore()->Closed);
    app->GetRuntime().RunFor(0.1);
    EXPECT_TRUE(AltStore() == nullptr || AltStore()->Closed);
    // After this wait no chain is left in the scene, so the chain pointer must not be used any
    // more.
    app->GetRuntime().RunFor(3);
    EXPECT_EQ(AltStore(), nullptr);
    EXPECT_EQ(catcher.landed, 1);
    EXPECT_EQ(Chains(), 0);
    EXPECT_EQ(AnimationCount(), 0);
}

TEST_F(AltStoreTest, CoinsThatNoPanelTakesAreNotLeftOnTheScreen) {
    OpenAltStore(true);
    const int before = GetPlayer().HardCurrency();
    Click(BuyButton("seafable_coins_alt_pack_1"));
    // No catcher is in the scene, so the wait is on the balance rather than on a flight. The coins
    // are granted all the same.
    for (int i = 0; i < 10 && GetPlayer().HardCurrency() == before; ++i) app->GetRuntime().RunFrames(1);
    ASSERT_EQ(GetPlayer().HardCurrency(), before + 250);
    EXPECT_EQ(Chains(), 0);
    // The window's own panel shows the new total at once, until the window goes.
    ASSERT_FALSE(AltStore()->Closed);
    EXPECT_EQ(Text(AltStore()->GetNode(), "Top/Bar/HardCurrencyPanelView/Amount"), std::to_string(before + 250));
    app->GetRuntime().RunFor(1);
    EXPECT_EQ(AltStore(), nullptr);
    EXPECT_EQ(Chains(), 0);
    EXPECT_EQ(AnimationCount(), 0);
}

TEST_F(AltStoreTest, WithoutTheAnimationTheWindowClosesInTheFrameOfTheSuccess) {
    FlightCatcher& catcher = AddCatcher("CoinsPanel", FlightCatcher::Kind::HardCurrency, 0, 560);
    OpenAltStore(false);
    bool closedAtSuccess = false;
    // Looks at the window from inside the success signal, so a close that came a frame later would
    // not be seen here. This handler has to run after the one that closes the window.
    Engine::Connection seen = Scene().Resolve<StoreProductBoughtSuccessSignal>()->Subscribe(
        [this, &closedAtSuccess](const Purchasing::StoreProductPtr&) {
            closedAtSuccess = AltStore() != nullptr && AltStore()->Closed;
        },
        -10);
    Click(BuyButton("seafable_coins_alt_pack_3"));
    for (int i = 0; i < 10 && !closedAtSuccess; ++i) app->GetRuntime().RunFrames(1);
    EXPECT_TRUE(closedAtSuccess);
    app->GetRuntime().RunFor(1);
    EXPECT_EQ(AltStore(), nullptr);
    // A catcher is ready, so the zero shows that no flight was offered, not that nobody was there
    // to take it.
    EXPECT_EQ(catcher.caught, 0);
    EXPECT_EQ(Chains(), 0);
}

class UninitialisedAltStoreTest : public AltStoreTest {
protected:
    // Googletest constructs the fixture before it calls SetUp, so the flag is in place by the time
    // the scene is built.
    UninitialisedAltStoreTest() { uninitialisedManager = true; }
};

TEST_F(UninitialisedAltStoreTest, APressOpensTheLostConnectionWindowAndClosesTheStore) {
    OpenAltStore();
    ASSERT_NE(AltStore(), nullptr);
    EXPECT_EQ(Text(AltStore()->GetProductViewById("seafable_coins_alt_pack_1")->GetNode(), "BuyButton/Price"), "---");
    Click(BuyButton("seafable_coins_alt_pack_1"));
    Settle();
    // The store is closed, but its node stays while the notice is open; it is gone once the notice
    // has been popped and the scene has settled.
    ASSERT_NE(AltStore(), nullptr);
    EXPECT_TRUE(AltStore()->Closed);
    Engine::Node* notice = app->GetRuntime().Scenes().Find("/UI/WindowsManager/LostConnectionWindow");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->ActiveInHierarchy());
    EXPECT_EQ(purchaseStarts, 0);
    PopTop();
    Settle();
    EXPECT_EQ(AltStore(), nullptr);
}

// A catalogue with more kinds of products whose ids carry the mark, and a layout whose two ribbons name one
// product: only coin packs with the mark get cards, and the best ribbon wins.
class AltStoreCatalogueTest : public AltStoreTest {
protected:
    // The base installs first and the manager made here is bound after it, so the window in this
    // scene works on a wider catalogue than in the other tests.
    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        StoreScene::InstallScene(container, scene);
        auto settings = std::make_shared<Purchasing::PurchaseManagerSettings>();
        Purchasing::StoreProductPrototype kit;
        kit.ID = "seafable_kit_alt_bundle";
        kit.Type = "Kit";
        kit.Payouts = {{"HardCurrency", "", 100}, {"Booster", "Bomb", 1}};
        // Only ID and Type differ from the kit. Both products pay coins and carry the alt mark, so
        // a filter on the mark or on a coin payout alone would give them cards.
        Purchasing::StoreProductPrototype offer = kit;
        offer.ID = "seafable_offer_alt_deal";
        offer.Type = "Offer";
        settings->Products = {kit, offer};
        for (const auto& product : Manager().GetAllProducts()) settings->Products.push_back(product->Prototype());
        _store = std::make_unique<IAP::LocalStore>(data / "catalogue-store", "com.tidewell.game");
        auto manager = std::make_shared<Purchasing::PurchaseManager>(
            settings, *_store, *Project().Resolve<Purchasing::IPurchaseFulfillment>());
        manager->Initialize(true, {});
        container.BindInstance(manager);
    }

    // The window's layout with both ribbons on one product, made straight into the scene.
    AltGameStoreWindow& MakeWindowWithOneRibbonProduct() {
        const fs::path folder = data / "layouts";
        fs::create_directories(folder / "Layouts/Windows");
        fs::create_directories(folder / "Layouts/Store");
        for (const char* name : {"Layouts/Windows/AltGameStoreWindow", "Layouts/Store/AltGameStoreWindowProductView",
                                 "Layouts/Store/HardCurrencyPanelView"}) {
            std::ifstream in(fs::path(TIDEWELL_CONFIG_DIR) / (std::string(name) + ".json"));
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string popular = R"("_popularProductId": "seafable_coins_alt_pack_2")";
            // A file without this text is copied as it is. If no file had it, pack 2 would keep
            // its ribbon and the test's last check, which wants Empty, would fail.
            if (const auto at = text.find(popular); at != std::string::npos)
                text.replace(at, popular.size(), R"("_popularProductId": "seafable_coins_alt_pack_3")");
            // The temporary stream closes at the end of the statement, so the file is complete
            // before the loader reads it.
            std::ofstream(folder / (std::string(name) + ".json")) << text;
        }
        _layouts = std::make_unique<UI::LayoutLoader>(folder, registry);
        UI::LayoutResult made = _layouts->Instantiate("Layouts/Windows/AltGameStoreWindow", UiRoot());
        EXPECT_TRUE(made) << made.Error();
        // The window is made here directly, so injection and then Initialize are up to this
        // function. Two frames run before the caller reads the cards.
        Inject::InjectNode(Scene(), *made.Root());
        auto& window = *made.Root()->GetComponent<AltGameStoreWindow>();
        window.Initialize(std::make_shared<Purchasing::GameStoreWindowOptions>());
        app->GetRuntime().RunFrames(2);
        return window;
    }

private:
    std::unique_ptr<IAP::LocalStore> _store;
    std::unique_ptr<UI::LayoutLoader> _layouts;
};

// Pack 3 is named by both ribbons and shows Best; pack 2, which lost the popular one in the edited
// layout, shows none.
TEST_F(AltStoreCatalogueTest, OnlyMarkedCoinPacksGetCardsAndTheBestRibbonWinsATie) {
    AltGameStoreWindow& window = MakeWindowWithOneRibbonProduct();
    std::vector<std::string> ids;
    for (AltGameStoreWindowProductView* card : window.ProductViews()) ids.push_back(card->GetNode().Name());
    EXPECT_EQ(ids, (std::vector<std::string>{"seafable_coins_alt_pack_1", "seafable_coins_alt_pack_2",
                                             "seafable_coins_alt_pack_3"}));
    EXPECT_EQ(window.GetProductViewById("seafable_kit_alt_bundle"), nullptr);
    EXPECT_EQ(window.GetProductViewById("seafable_offer_alt_deal"), nullptr);
    EXPECT_EQ(window.GetProductViewById("seafable_coins_alt_pack_3")->Tag(), StoreProductTag::Best);
    EXPECT_EQ(Text(window.GetProductViewById("seafable_coins_alt_pack_3")->GetNode(), "Tag/Text"), "Best!");
    EXPECT_EQ(window.GetProductViewById("seafable_coins_alt_pack_2")->Tag(), StoreProductTag::Empty);
}

// In the lobby the coins fly to the lobby's own panel, which takes them only while the region map shows; the
// store does not switch screens for them.
class AltStoreLobbyTest : public AltStoreTest {
protected:
    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        AltStoreTest::InstallScene(container, scene);
        // The scene shares this object with the test, which switches CurrentScreen on it between
        // rounds. It is made with the fixture, so it exists before SetUp runs.
        container.BindInstance(metaGame);
    }

    // The lobby's panel, marked as its layout marks it.
    Purchasing::HardCurrencyPanelView& AddLobbyPanel() {
        const fs::path folder = data / "layouts";
        fs::create_directories(folder / "Layouts/Store");
        std::ifstream in(fs::path(TIDEWELL_CONFIG_DIR) / "Layouts/Store/HardCurrencyPanelView.json");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string unmarked = R"("_useMovesPanels": false)";
        // If the text were missing, find would give npos and replace would throw
        // std::out_of_range, so the panel cannot silently stay unmarked.
        text.replace(text.find(unmarked), unmarked.size(), R"("_useMovesPanels": true)");
        std::ofstream(folder / "Layouts/Store/HardCurrencyPanelView.json") << text;
        _lobbyLayouts = std::make_unique<UI::LayoutLoader>(folder, registry);
        UI::LayoutResult made = _lobbyLayouts->Instantiate("Layouts/Store/HardCurrencyPanelView", UiRoot());
        EXPECT_TRUE(made) << made.Error();
        Inject::InjectNode(Scene(), *made.Root());
        return *made.Root()->GetComponent<Purchasing::HardCurrencyPanelView>();
    }

    std::shared_ptr<Meta::MetaGame> metaGame = std::make_shared<Meta::MetaGame>();

private:
    std::unique_ptr<UI::LayoutLoader> _lobbyLayouts;
};

TEST_F(AltStoreLobbyTest, TheLobbysPanelTakesTheCoinsOnTheMapAndNoneAreLeftElsewhere) {
    Purchasing::HardCurrencyPanelView& panel = AddLobbyPanel();
    app->GetRuntime().RunFrames(2);
    // The same panel stays in the scene for both rounds; only the current screen differs. The
    // balance is read again each time, as the second round starts 250 higher.
    for (const Meta::MovePanelScreen screen : {Meta::MovePanelScreen::RegionMap, Meta::MovePanelScreen::Hub}) {
        metaGame->CurrentScreen = screen;
        const bool onMap = screen == Meta::MovePanelScreen::RegionMap;
        const int before = GetPlayer().HardCurrency();
        OpenAltStore(true);
        app->GetRuntime().RunFor(3.1);  // past the last accepted request
        Click(BuyButton("seafable_coins_alt_pack_1"));
        for (int i = 0; i < 10 && GetPlayer().HardCurrency() == before; ++i) app->GetRuntime().RunFrames(1);
        ASSERT_EQ(GetPlayer().HardCurrency(), before + 250);
        // On the map the panel takes the coins as one chain and reads the old total until they
        // land; on the hub it takes none, no chain remains and the panel shows the new total at
        // once. From a balance of 1000, that is 1000 against 1250 at this point.
        EXPECT_EQ(Chains(), onMap ? 1 : 0);
        EXPECT_EQ(metaGame->CurrentScreen, screen);
        // Held back while they fly; the window goes first, the coins land after it.
        EXPECT_EQ(panel.Counter().Value(), onMap ? before : before + 250);
        app->GetRuntime().RunFor(0.4);
        EXPECT_TRUE(AltStore() == nullptr || AltStore()->Closed);
        app->GetRuntime().RunFor(3.5);
        EXPECT_EQ(AltStore(), nullptr);
        EXPECT_EQ(panel.Counter().Value(), before + 250);
        EXPECT_EQ(Chains(), 0);
        EXPECT_EQ(AnimationCount(), 0);
    }
}

class DrawnAltStoreScene : public AltStoreTest {
protected:
    // Both have to be in place before SetUp runs, so the constructor does it and no second SetUp
    // is needed.
    DrawnAltStoreScene() {
        drawn = true;
        WriteStoreSettings(R"({"Currency": "FS"})");
    }

    // Saves the current picture in the test's data folder and loads it back, which shows that a
    // readable image 720 wide was written. A failed ASSERT ends this helper only, not the test
    // that called it.
    void Keep(const std::string& name) {
        const fs::path png = data / name;
        ASSERT_TRUE(app->SaveScreenshot(png));
        auto saved = Render::Image::Load(png);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved.Value().Width(), 720);
        // The variable has to name an existing folder, because copy_file does not create one. A
        // picture from an earlier run is replaced.
        if (const char* keep = std::getenv("TIDEWELL_KEEP_SCREENSHOTS"))
            fs::copy_file(png, fs::path(keep) / name, fs::copy_options::overwrite_existing);
    }
};

TEST_F(DrawnAltStoreScene, ScreenshotsOfTheAlternativeStore) {
    OpenAltStore(true);
    app->GetRuntime().RunFor(1);
    // The FS currency chosen in the constructor shows as two Cyrillic letters after a space.
    EXPECT_TRUE(Text(AltStore()->GetProductViewById("seafable_coins_alt_pack_2")->GetNode(), "BuyButton/Price")
                    .ends_with(" \u0424\u041C"));
    Keep("alt-store-window.png");
    // Added after the first picture, so it has no part in it. Without a catcher no chain would
    // remain, and the second picture would show no coins.
    AddCatcher("CoinsPanel", FlightCatcher::Kind::HardCurrency, 0, 560);
    Click(BuyButton("seafable_coins_alt_pack_3"));
    // A quarter of a second is short of the third after which the window closes, so the second
    // picture has the store still open with the coins in flight.
    app->GetRuntime().RunFor(0.25);
    Keep("alt-store-window-purchase.png");
    app->GetRuntime().RunFor(3);
    EXPECT_EQ(AltStore(), nullptr);
}

}  // namespace
}  // namespace Tidewell::Testing
