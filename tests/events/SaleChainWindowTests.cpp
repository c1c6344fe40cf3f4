// The sale chain in the real lobby on virtual time: the game's own events manager builds the chain from the
// manifest kept from the last fetch, the right column shows its button, the window sells the chain's products
// in order through the desktop store, and the last one finishes the event.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "commerce/PurchaseManager.h"
#include "commerce/Store/SaleChainWindowItemView.h"
#include "core/Game/BoosterType.h"
#include "core/Time/IRealTime.h"
#include "core/Views/ViewState.h"
#include "core/Widgets/TimeSpanExt.h"
#include "core/Windows/WindowSignals.h"
#include "core/Windows/WindowType.h"
#include "events/IEventsManager.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "events/SaleChainEvent.h"
#include "events/Views/SaleChain/SaleChainEventButtonView.h"
#include "events/Views/SaleChain/SaleChainWindow.h"
#include "events/Views/SaleChain/SaleChainWindowMediator.h"
#include "platform/engine/Files.h"
#include "platform/engine/Node.h"
#include "platform/purchasing/LocalStore.h"
#include "platform/render/Image.h"
#include "platform/ui/Label.h"
#include "tests/events/EventsFixture.h"
#include "tests/lobby/LobbyFixture.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;

constexpr int ChainId = 601;
constexpr const char* ChainManifest = R"({"Events": [{"Id": 601, "Type": "sale_chain",
    "StartTime": "2027-01-10T00:00:00Z", "FinishTime": "2027-01-15T00:00:00Z"}]})";
constexpr const char* Window = "/UI/WindowsManager/SaleChainWindow";
constexpr const char* Placed = "/UI/RightStackButtonsView/Slot0/SaleChainEventButtonView";
constexpr const char* Unplaced = "/UI/RightStackButtonsView/Buttons/SaleChainEventButtonView";
const std::vector<std::string> Chain = {"seafable_sale_chain_1", "seafable_sale_chain_2", "seafable_sale_chain_3"};

class SaleChainLobby : public LobbyFixture {
protected:
    // The game clock is the server's, an hour into the chain's run.
    void Enter(bool withChain = true) {
        ASSERT_TRUE(Engine::Files::WriteAtomic(data.Path() / Events::NetworkManifestLoader::CacheFileName,
                                               withChain ? ChainManifest : R"({"Events": []})"));
        Start([this](Inject::Container& project) {
            clock = project.Resolve<IRealTime>().get();
            clock->SetNetworkTime(Jan10 + 3600);
        });
        ASSERT_TRUE(Loaded("Lobby"));
        manager = Project().Resolve<Events::IEventsManager>().get();
        manager->ActualizeEvents();
        for (int i = 0; i < 500 && !Shown(); ++i) Frame();
        chain = manager->GetEvent<Events::SaleChainEvent>();
        purchases = Project().Resolve<Purchasing::PurchaseManager>().get();
    }

    void Frame() {
        app->GetRuntime().RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    Engine::Node* ButtonNode() {
        Engine::Node* placed = Find(Placed);
        return placed != nullptr ? placed : Find(Unplaced);
    }
    Events::SaleChainEventButtonView& Button() {
        return *ButtonNode()->GetComponent<Events::SaleChainEventButtonView>();
    }
    bool Shown() { return ButtonNode() != nullptr && Button().Active() && ButtonNode()->ActiveInHierarchy(); }
    bool WindowOpen() { return Find(Window) != nullptr; }
    void Click(const std::string& path) {
        ASSERT_TRUE(app->Events().Click(path)) << path;
        app->GetRuntime().RunFrames(1);
    }
    void OpenWindow() {
        Click(std::string(Placed) + "/Button");
        Run(0.5);
        ASSERT_TRUE(WindowOpen());
    }
    Events::SaleChainWindow& TheWindow() { return *Find(Window)->GetComponent<Events::SaleChainWindow>(); }
    // The ids of the window's cards, in order.
    std::vector<std::string> Cards() {
        std::vector<std::string> ids;
        for (Purchasing::SaleChainWindowItemView* card : TheWindow().ItemViews) ids.push_back(card->ProductId);
        return ids;
    }
    std::string Card(const std::string& id) { return std::string(Window) + "/Content/Items/" + id; }
    std::string Stored() { return app->Preferences().GetString("game_event_" + std::to_string(ChainId)); }
    // Until the window has closed (bounded).
    void RunUntilClosed() {
        for (int i = 0; i < 600 && WindowOpen(); ++i) app->GetRuntime().RunFrames(1);
    }

    IRealTime* clock = nullptr;
    Events::IEventsManager* manager = nullptr;
    Events::SaleChainEvent* chain = nullptr;
    Purchasing::PurchaseManager* purchases = nullptr;
};

// The player's walk through the chain, step by step; each step is bought from a freshly opened window.
TEST_F(SaleChainLobby, TheChainSellsInOrderAndFinishesWithItsLastProduct) {
    Enter();
    ASSERT_NE(chain, nullptr);
    ASSERT_TRUE(Shown());
    EXPECT_NE(Find(Placed), nullptr) << "packed into the column's first slot";
    EXPECT_FALSE(chain->Runned());

    struct Row {
        std::vector<std::string> cards;  // shown when the window opens
        int coins;
        int jokers;
    };
    const std::vector<Row> rows = {
        {Chain, 150, 1},
        {{Chain[1], Chain[2]}, 400, 0},
        {{Chain[2]}, 1000, 3},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        OpenWindow();
        EXPECT_TRUE(chain->Runned()) << "opening the window starts the event";
        EXPECT_EQ(Cards(), rows[i].cards);
        const int coins = player->HardCurrency();
        const int jokers = player->GetBoostersAmount(Game::BoosterType::Joker);
        if (rows[i].cards.size() > 1) {
            // A later card is shown but not for sale yet.
            Click(Card(rows[i].cards[1]) + "/BuyButton");
            Run(0.2);
            EXPECT_EQ(player->HardCurrency(), coins);
            EXPECT_FALSE(purchases->PurchaseInProgress());
        }
        Click(Card(rows[i].cards[0]) + "/BuyButton");
        Run(0.2);
        EXPECT_EQ(player->HardCurrency(), coins + rows[i].coins);
        EXPECT_EQ(player->GetBoostersAmount(Game::BoosterType::Joker), jokers + rows[i].jokers);
        EXPECT_EQ(chain->LastPurchase, rows[i].cards[0]);
        EXPECT_NE(Stored().find("\"last_purchase\":\"" + rows[i].cards[0] + "\""), std::string::npos) << Stored();
        RunUntilClosed();
        EXPECT_FALSE(WindowOpen()) << "the rewards fly and the window closes";
        Run(4);  // the flights land
    }
    EXPECT_EQ(manager->GetEvent<Events::SaleChainEvent>(), nullptr) << "the last product finishes the event";
    EXPECT_NE(Stored().find("\"was_finished\":true"), std::string::npos) << Stored();
    app->GetRuntime().RunFrames(2);
    EXPECT_FALSE(Button().Active()) << "its button goes with it";
    EXPECT_FALSE(Find("/UI/RightStackButtonsView/Slot0")->ActiveSelf()) << "the column closes up";
    EXPECT_FALSE(Lobby().Resolve<ViewState>()->AnimatedNow());
}

TEST_F(SaleChainLobby, TheTimerCountsTheChainsTimeDown) {
    Enter();
    ASSERT_NE(chain, nullptr);
    // Half an hour into the chain's run: 4 days and 23 hours and a half are left, so the hour the window shows
    // cannot turn while the test runs.
    clock->SetOffset(clock->Offset() - 1800);
    OpenWindow();
    const std::string timer = Find(std::string(Window) + "/Content/Timer")->GetComponent<UI::Label>()->Text();
    EXPECT_EQ(timer, "4d. 23h.");
    EXPECT_EQ(TimeSpanExt::FormatTime(chain->GetRemainingTime()), timer);
    EXPECT_EQ(Find(std::string(Placed) + "/Button/Timer")->GetComponent<UI::Label>()->Text().empty(), false);
}

// Closing the window while the store has the payment: the fulfillment still grants and records the step,
// once; the window lets go of the purchase manager when it is removed.
TEST_F(SaleChainLobby, ClosingTheWindowMidPurchaseNeitherLosesNorRepeatsTheStep) {
    Enter();
    ASSERT_NE(chain, nullptr);
    const std::size_t listeners = purchases->ProductPurchased.Count();
    const std::size_t failures = purchases->ProductPurchaseFailed.Count();
    OpenWindow();
    const int coins = player->HardCurrency();
    // The press and the close come before the store's next pump.
    auto& mediator = *Find(Window)->GetComponent<Events::SaleChainWindowMediator>();
    mediator.OnPurchaseRequested(Chain[0], chain->Settings.Rewards[0], TheWindow().ItemViews.front());
    ASSERT_TRUE(purchases->PurchaseInProgress()) << "the store answers at its next pump";
    EXPECT_TRUE(mediator.PurchaseUnderWay());
    EXPECT_EQ(purchases->ProductPurchased.Count(), listeners + 1);
    TheWindow().Close();
    RunUntilClosed();
    Run(4);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(player->HardCurrency(), coins + 150) << "granted once";
    EXPECT_EQ(chain->LastPurchase, Chain[0]);
    EXPECT_EQ(purchases->ProductPurchased.Count(), listeners) << "the window's subscription went with it";
    EXPECT_EQ(purchases->ProductPurchaseFailed.Count(), failures);

    OpenWindow();
    EXPECT_EQ(Cards(), (std::vector<std::string>{Chain[1], Chain[2]})) << "the paid step is not offered again";
}

// The window's mediator removed before the store answers (its scene ends with it): it lets go of the purchase
// manager at once, and the answer still grants and records the step.
TEST_F(SaleChainLobby, AWindowRemovedBeforeTheStoreAnswersLetsGoAndTheStepIsStillRecorded) {
    Enter();
    ASSERT_NE(chain, nullptr);
    const std::size_t listeners = purchases->ProductPurchased.Count();
    const std::size_t failures = purchases->ProductPurchaseFailed.Count();
    OpenWindow();
    const int coins = player->HardCurrency();
    auto& mediator = *Find(Window)->GetComponent<Events::SaleChainWindowMediator>();
    mediator.OnPurchaseRequested(Chain[0], chain->Settings.Rewards[0], TheWindow().ItemViews.front());
    ASSERT_TRUE(purchases->PurchaseInProgress());
    mediator.Dispose();
    EXPECT_FALSE(mediator.PurchaseUnderWay());
    EXPECT_EQ(purchases->ProductPurchased.Count(), listeners);
    EXPECT_EQ(purchases->ProductPurchaseFailed.Count(), failures);
    Run(0.5);
    EXPECT_EQ(player->HardCurrency(), coins + 150);
    EXPECT_EQ(chain->LastPurchase, Chain[0]);
}

// The 3 s guard: a press a second after a cancelled purchase is ignored; the card can be bought again later.
TEST_F(SaleChainLobby, APressWithinThreeSecondsOfTheLastAttemptIsIgnoredAndACancelLeavesTheChainAsItWas) {
    Enter();
    ASSERT_NE(chain, nullptr);
    OpenWindow();
    const int coins = player->HardCurrency();
    auto& mediator = *Find(Window)->GetComponent<Events::SaleChainWindowMediator>();
    const Events::SaleChainEventReward reward = chain->Settings.Rewards[0];
    Purchasing::SaleChainWindowItemView* card = TheWindow().ItemViews.front();
    app->Store().QueueOutcome(IAP::LocalPurchaseOutcome::Cancel);
    mediator.OnPurchaseRequested(Chain[0], reward, card);
    Run(0.2);
    EXPECT_FALSE(mediator.PurchaseUnderWay()) << "the cancel ends the purchase";
    EXPECT_TRUE(WindowOpen()) << "the window stays open";
    EXPECT_EQ(player->HardCurrency(), coins);
    EXPECT_TRUE(chain->LastPurchase.empty());

    Run(0.8);
    mediator.OnPurchaseRequested(Chain[0], reward, card);
    EXPECT_FALSE(purchases->PurchaseInProgress()) << "a second after the last attempt";
    Run(2.5);
    mediator.OnPurchaseRequested(Chain[0], reward, card);
    EXPECT_TRUE(purchases->PurchaseInProgress());
    Run(0.2);
    EXPECT_EQ(player->HardCurrency(), coins + 150);
    EXPECT_EQ(chain->LastPurchase, Chain[0]);
}

TEST_F(SaleChainLobby, AClickDoesNothingWhileALobbyAnimationRunsAndWithoutAChainTheButtonStaysHidden) {
    Enter();
    ASSERT_NE(chain, nullptr);
    auto& state = *Lobby().Resolve<ViewState>();
    state.Animate();
    Click(std::string(Placed) + "/Button");
    Run(0.5);
    EXPECT_FALSE(WindowOpen());
    state.Release();
    Stop();

    Enter(false);
    EXPECT_EQ(chain, nullptr);
    EXPECT_FALSE(Button().Active());
    // Opened anyway, the window is empty and has no timer.
    Lobby().Resolve<PushWindowSignal>()->Fire(WindowType<Events::SaleChainWindow>(), WindowOptions::Empty());
    Run(0.5);
    ASSERT_TRUE(WindowOpen());
    EXPECT_TRUE(Cards().empty());
    EXPECT_FALSE(Find(std::string(Window) + "/Content/Timer")->ActiveSelf());
    EXPECT_TRUE(Find(std::string(Window) + "/Content/EmptyNote")->ActiveSelf());
}

// TIDEWELL_LOBBY_PNGS names the folder the pictures are kept in; without it, they go to the run's folder.
class SaleChainPictures : public SaleChainLobby {
protected:
    SaleChainPictures() { target = Render::RenderTarget::Offscreen; }
    void Keep(const std::string& name) {
        const char* kept = std::getenv("TIDEWELL_LOBBY_PNGS");
        const fs::path folder = kept != nullptr && *kept != '\0' ? fs::path(kept) : data.Path() / "pictures";
        fs::create_directories(folder);
        const fs::path png = folder / name;
        ASSERT_TRUE(app->SaveScreenshot(png));
        ASSERT_TRUE(Render::Image::Load(png));
    }
};

TEST_F(SaleChainPictures, TheButtonAndTheWindowAtTheFirstAMiddleAndTheFinishedStep) {
    Enter();
    ASSERT_NE(chain, nullptr);
    app->GetRuntime().RunFrames(2);
    Keep("sale-chain-button.png");
    OpenWindow();
    Run(0.5);
    Keep("sale-chain-window-first.png");
    Click(std::string(Window) + "/CloseButton");
    RunUntilClosed();

    chain->LastPurchase = Chain[0];
    OpenWindow();
    Run(0.5);
    Keep("sale-chain-window-middle.png");
    Click(std::string(Window) + "/CloseButton");
    RunUntilClosed();

    chain->LastPurchase = Chain[2];
    OpenWindow();
    Run(0.5);
    EXPECT_TRUE(Cards().empty());
    Keep("sale-chain-window-finished.png");
}

}  // namespace
}  // namespace Tidewell::Testing
