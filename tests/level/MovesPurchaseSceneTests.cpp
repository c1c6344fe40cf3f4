// The out-of-moves offer in the game scene on a board level: the check after a move, the window, the purchase
// and the refusal, through the scene's own bindings and the window's buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/GameSignals.h"
#include "board/Tasks/FreeFloorTilesTask.h"
#include "core/Settings/GameSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "game_ui/Windows/EndMovesSignals.h"
#include "game_ui/Windows/EndMovesWindowOptions.h"
#include "platform/engine/Node.h"
#include "platform/render/Graphics.h"
#include "platform/render/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/board/TextBoard.h"
#include "tests/level/GameSceneFixture.h"
#include "tests/support/BoardViews.h"

namespace Tidewell::Testing {
namespace {

// Part paths are appended to this one, so they begin with a slash.
const std::string Window = "/UI/WindowsManager/EndMovesWindow";

// Puts the game record into the state the offer needs, then plays the part of the board's views
// while frames run. Pushed windows, saves and level ends are counted by the base fixture, and the
// tests compare those counts.
class MovesPurchaseScene : public GameSceneFixture {
protected:
    // A board level whose goal is still open, out of moves and at rest, on the board drawn.
    void StartOutOfMoves(const std::vector<std::string>& rows) {
        Enter(OptionsFor(MakeLevel(6)));
        // A goal still open keeps the level undecided, so running out of moves is what matters.
        GameRecord().Tasks.push_back(std::make_shared<Game::FreeFloorTilesTask>(5));
        Run(0.6);
        auto& game = GameRecord();
        ASSERT_TRUE(game.Started);
        // The shipped scene has no field view to end the level's start show; its hold is given back here.
        game.Release(true);
        while (game.UILockedNow()) game.ReleaseUI();
        // The member keeps the drawn board, so a test can take the field away from the record and
        // put it back.
        board = std::make_unique<Game::Testing::TextBoard>(rows);
        game.Field = board->Field;
        game.Moves = 0;
        views.Listen(Scene());
        // The check ignores a moving board, so a field not at rest would make the tests fail for
        // the wrong reason.
        ASSERT_TRUE(game.FieldAtRest());
        _lacks = Scene().Resolve<HardCurrencyLackSignal>()->Subscribe([this] { ++lacks; });
    }
    void Frames(int count) {
        // The views answer after each single frame, because bonus pieces stay caught until a view
        // has shown them.
        for (int i = 0; i < count; ++i) {
            app->GetRuntime().RunFrames(1);
            views.Answer();
        }
    }
    // The node may not exist before the first offer, and after closing it may exist but be
    // inactive; both count as not shown.
    bool Shown() {
        Engine::Node* node = app->GetRuntime().Scenes().Find(Window);
        return node != nullptr && node->ActiveInHierarchy();
    }
    // The part and its label must exist, so call this after Shown has been asserted.
    std::string Text(const std::string& path) {
        return app->GetRuntime().Scenes().Find(Window + path)->GetComponent<UI::Label>()->Text();
    }
    // A press in the middle of the window's part, landing on whatever is on top there.
    void Press(const std::string& path) {
        Engine::Node* node = app->GetRuntime().Scenes().Find(Window + path);
        ASSERT_NE(node, nullptr) << path;
        auto* rect = node->GetComponent<UI::RectTransform>();
        // The click is given in screen coordinates and only takes effect in the frame run after
        // it.
        app->Graphics().GetInput().InjectClick(rect->LocalToScreen(rect->Rect().Center()));
        Frames(1);
    }
    // Counts pushes, not open windows: it stays at 1 after the offer has closed, so a second offer
    // would show as 2.
    int EndMovesWindows() const {
        int n = 0;
        for (const PushedWindow& pushed : windows) n += pushed.type == "EndMovesWindow" ? 1 : 0;
        return n;
    }
    // Returns a reference into the live settings; replacing the list invalidates it, and an index
    // past the end throws.
    const Game::MovesShopItem& Item(std::size_t i) {
        return app->Project().GetContainer()->Resolve<Game::GameSettings>()->MovesShopItemsByAttempt.at(i);
    }

    std::unique_ptr<Game::Testing::TextBoard> board;
    Game::Testing::BoardViews views;
    int lacks = 0;

private:
    Engine::Connection _lacks;
};

TEST_F(MovesPurchaseScene, BuyingAddsTheMovesChargesOnceAndTheLevelGoesOn) {
    StartOutOfMoves({"* * .", "r b g", "g r b"});
    auto& game = GameRecord();
    const Game::MovesShopItem first = Item(0);
    // Without bonus pieces nothing has to be shown on the board, so the hold can be checked right
    // after the press.
    ASSERT_TRUE(first.BonusElements.empty());
    // Brings the balance to the price plus 7 whatever it was before, so exactly one charge leaves
    // 7.
    player->AccrueHardCurrency(first.Price + 7 - player->HardCurrency());
    const int extraMoves = player->LogLossExtraMoves;

    Fire<Game::CheckForMovesSignal>();
    EXPECT_TRUE(game.UILockedNow()) << "the board is held while the offer is up";
    ASSERT_EQ(EndMovesWindows(), 1);
    auto options = std::dynamic_pointer_cast<Game::EndMovesWindowOptions>(windows.back().options);
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->StoreProduct) << "the shipped catalogue sells no moves";
    EXPECT_EQ(options->ShopItem.Moves, first.Moves);
    Frames(60);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Text("/Content/Offer/Moves"), "+" + std::to_string(first.Moves));
    EXPECT_EQ(Text("/Content/Buttons/BuyButton/Text"), "Play <sprite name=coin>" + std::to_string(first.Price));

    const int savesBefore = saveCount;
    Press("/Content/Buttons/BuyButton");
    EXPECT_EQ(game.Moves, first.Moves);
    EXPECT_EQ(game.NumOfMovesPurchases, 1);
    EXPECT_EQ(player->HardCurrency(), 7);
    EXPECT_EQ(player->LogLossExtraMoves, extraMoves + first.Moves);
    // The purchase saves twice within the frame of the press.
    EXPECT_EQ(saveCount - savesBefore, 2);
    // The board is free at once, while the window still needs frames to close.
    EXPECT_FALSE(game.UILockedNow());
    EXPECT_FALSE(game.Finished);
    Frames(60);
    EXPECT_FALSE(Shown()) << "the new move count closes the window";
    EXPECT_EQ(player->HardCurrency(), 7) << "charged once";
    EXPECT_EQ(lacks, 0);
    EXPECT_EQ(EndMovesWindows(), 1);
    views.StopListening();
}

TEST_F(MovesPurchaseScene, WithoutTheCurrencyTheStoreOpensAndTheOfferStaysUntilTheMovesAreBought) {
    StartOutOfMoves({"* * .", "r b g", "g r b"});
    auto& game = GameRecord();
    // Takes the whole balance, so any price above zero is out of reach.
    player->TakeHardCurrency(player->HardCurrency());
    Fire<Game::CheckForMovesSignal>();
    Frames(60);
    ASSERT_TRUE(Shown());
    Press("/Content/Buttons/BuyButton");
    EXPECT_EQ(lacks, 1);
    // The lack signal leads to the store being pushed after the offer, which makes it the last
    // window recorded.
    EXPECT_EQ(windows.back().type, "GameStoreWindow");
    EXPECT_EQ(game.Moves, 0);
    EXPECT_EQ(game.NumOfMovesPurchases, 0);
    EXPECT_TRUE(game.UILockedNow()) << "still held";
    EXPECT_FALSE(game.Finished);

    // Topped up, the same offer sells.
    player->AccrueHardCurrency(Item(0).Price);
    // A press lands on whatever is on top, and the store was opened last, so the purchase is asked
    // for by its signal.
    Fire<Game::BuyMovesSignal>();
    EXPECT_EQ(game.Moves, Item(0).Moves);
    EXPECT_EQ(player->HardCurrency(), 0);
    EXPECT_FALSE(game.UILockedNow());
    views.StopListening();
}

// Finishing and losing are separate steps: Finished is set in the frame of the press, while the
// loss is counted after further frames.
TEST_F(MovesPurchaseScene, RefusingGivesTheBoardBackAndFinishesTheLevel) {
    StartOutOfMoves({"* * .", "r b g", "g r b"});
    auto& game = GameRecord();
    const int coins = player->HardCurrency();
    Fire<Game::CheckForMovesSignal>();
    Frames(60);
    ASSERT_TRUE(Shown());
    Press("/Content/Buttons/RejectButton");
    EXPECT_TRUE(game.Finished);
    EXPECT_EQ(views.finishings, 1);
    EXPECT_EQ(game.Moves, 0);
    EXPECT_EQ(player->HardCurrency(), coins);
    Frames(200);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(loseCount, 1);
    views.StopListening();
}

TEST_F(MovesPurchaseScene, TheCloseButtonRefusesToo) {
    StartOutOfMoves({"* * .", "r b g", "g r b"});
    Fire<Game::CheckForMovesSignal>();
    Frames(60);
    // This button sits directly under the window, not under its content like the buy and reject
    // buttons.
    Press("/CloseButton");
    EXPECT_TRUE(GameRecord().Finished);
    views.StopListening();
}

// Both emitters hold a piece, so no offer is made, and the level has to finish itself because no
// window is there to be answered.
TEST_F(MovesPurchaseScene, WithEveryEmitterFullNoWindowOpensAndTheLevelFinishesInsteadOfHanging) {
    StartOutOfMoves({"*r *b", "g r", "b g"});
    auto& game = GameRecord();
    Fire<Game::CheckForMovesSignal>();
    // No frame has run since the signal, so the check decides within the call.
    EXPECT_EQ(EndMovesWindows(), 0);
    EXPECT_TRUE(game.Finished);
    Frames(200);
    EXPECT_EQ(loseCount, 1);
    EXPECT_FALSE(Shown());
    views.StopListening();
}

// Each block breaks one condition of the offer and restores it before the next, so every check
// fails for a single reason. The window count at the end covers all four.
TEST_F(MovesPurchaseScene, TheCheckOffersNothingWhileMovesAreLeftTheBoardMovesWithoutABoardOrOnceTheLevelIsDecided) {
    StartOutOfMoves({"* * .", "r b g", "g r b"});
    auto& game = GameRecord();
    game.Moves = 1;
    Fire<Game::CheckForMovesSignal>();
    game.Moves = 0;
    game.Animate(false);
    Fire<Game::CheckForMovesSignal>();
    // Pairs with Animate(false) above; without it the board would still count as moving and hide
    // the reason of the later checks.
    game.Release(false);
    // The wave battles have no board.
    game.Field = std::make_shared<Game::SlotMatrix>();
    Fire<Game::CheckForMovesSignal>();
    // Asked before the test sets Finished itself: none of the first three checks may end the
    // level.
    EXPECT_FALSE(game.Finished);
    game.Field = board->Field;
    game.Finished = true;
    Fire<Game::CheckForMovesSignal>();
    EXPECT_EQ(EndMovesWindows(), 0);
    EXPECT_FALSE(game.UILockedNow());
    views.StopListening();
}

TEST_F(MovesPurchaseScene, BoughtBonusPiecesReplaceFreeChipsAndBoostersGoToTheStock) {
    StartOutOfMoves({"* * .", "r b g"});
    auto& game = GameRecord();
    // An entry with two boosters of one kind and more bonus pieces than the board has chips.
    auto& items = app->Project().GetContainer()->Resolve<Game::GameSettings>()->MovesShopItemsByAttempt;
    Game::MovesShopItem rich;
    rich.Moves = 3;
    rich.Price = 10;
    rich.Boosters = {"Bomb", "Bomb"};
    rich.BonusElements = {"Police", "Joker", "Bomb", "Police"};
    items = {rich};
    player->AccrueHardCurrency(10);
    const int bombs = player->GetBoostersAmount(Game::BoosterType::Bomb);
    Fire<Game::CheckForMovesSignal>();
    Frames(60);
    Press("/Content/Buttons/BuyButton");
    // Only Boosters go to the stock. The "Bomb" among the bonus elements goes to the board, so the
    // count rises by 2 and not 3.
    EXPECT_EQ(player->GetBoostersAmount(Game::BoosterType::Bomb), bombs + 2);
    Frames(100);
    int boosters = 0;
    // Slots may be null and cells may be empty, so both are tested before the element is read.
    for (const auto& slot : *game.Field)
        if (slot && slot->Element && slot->Element->IsBooster()) {
            ++boosters;
            EXPECT_FALSE(slot->Element->Catched()) << "released once the view has shown it";
        }
    // Each piece replaces one of the chips r, b and g: four pieces for three chips place three.
    EXPECT_EQ(boosters, 3) << "three chips, so the fourth piece is dropped";
    EXPECT_FALSE(game.UILockedNow());
    views.StopListening();
}

}  // namespace
}  // namespace Tidewell::Testing
