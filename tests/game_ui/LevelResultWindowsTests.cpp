/*
 * Opens the windows that end a level, presses their buttons, and compares the labels, the window
 * stack and the recorded signals with what is expected. Small helpers build the options, and Open
 * pushes a window and lets it settle before anything is read. The lobby, restart, pause, push and
 * confirm records come from the base fixture and grow through a whole test, so tables of cases
 * clear the ones they index. The game and the player are shared by the cases too, so each row sets
 * the values it depends on before opening its window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelWindowsFixture.h"
#include "core/Items/BookItemView.h"
#include "core/Items/InventoryItemView.h"
#include "core/Player/BookItem.h"
#include "core/Player/EquipmentInventoryItem.h"
#include "core/Windows/LostConnectionWindow.h"
#include "game_ui/CompleteLevelWindow.h"
#include "game_ui/LoseLevelWindow.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"

namespace Tidewell {
namespace {

const std::string Complete = "/UI/WindowsManager/CompleteLevelWindow";
const std::string Lose = "/UI/WindowsManager/LoseLevelWindow";

class LevelResultWindows : public Testing::LevelWindowsFixture {
protected:
    // Only the stars, the coins and the pause flag vary between tests; the id and the total score
    // are fixed. The pause is on by default, and one test turns it off.
    std::shared_ptr<Game::CompleteLevelWindowOptions> Won(int stars, int coins, bool withPause = true) {
        auto options = std::make_shared<Game::CompleteLevelWindowOptions>();
        options->LevelId = "7";
        options->Stars = stars;
        options->Coins = coins;
        options->TotalScore = 100;
        options->WithPause = withPause;
        return options;
    }
    std::shared_ptr<Game::LoseLevelWindowOptions> Lost(int reward) {
        auto options = std::make_shared<Game::LoseLevelWindowOptions>();
        options->LevelId = "7";
        options->Reward = reward;
        options->WithPause = true;
        return options;
    }
    // The options arrive as the base type and are moved into the push. Settling here means callers
    // can read or click the window right away.
    template <class T>
    void Open(std::shared_ptr<WindowOptions> options) {
        Push<T>(std::move(options));
        Settle();
    }
};

TEST_F(LevelResultWindows, CompleteShowsTheStarsOfTheResultAndTheCoins) {
    struct Case {
        int stars;
        bool first, second, third;
    };
    // Stars fill from the left, so 2 lights the first and second slots and leaves the third dark.
    for (const Case& c : std::vector<Case>{
             {0, false, false, false}, {1, true, false, false}, {2, true, true, false}, {3, true, true, true}}) {
        SCOPED_TRACE(c.stars);
        // Coins run from 40 to 43 along with the stars, so a text left over from the row before
        // would not match.
        Open<Game::CompleteLevelWindow>(Won(c.stars, 40 + c.stars));
        EXPECT_EQ(Active(Complete + "/Content/Stars/Slot1/Star"), c.first);
        EXPECT_EQ(Active(Complete + "/Content/Stars/Slot2/Star"), c.second);
        EXPECT_EQ(Active(Complete + "/Content/Stars/Slot3/Star"), c.third);
        EXPECT_EQ(Text(Complete + "/Content/Coins/Amount"), std::to_string(40 + c.stars));
        // Each row opens its window under the same path, so the old one is removed before the next
        // is looked up.
        PopTop();
        Settle();
    }
}

TEST_F(LevelResultWindows, CompleteMakesOneEntryPerItemInOrderBooksFromTheBookTemplate) {
    auto staff = std::make_shared<EquipmentInventoryItem>();
    staff->ItemFullName = "Staff_rare";
    staff->Type = InventoryItemType::Staff;
    staff->Rare = ItemRare::rare;
    auto book = std::make_shared<BookItem>();
    book->ItemFullName = "book_fire";
    book->Type = InventoryItemType::Book;
    book->BookType = MagicSchool::Fire;
    auto ring = std::make_shared<EquipmentInventoryItem>();
    ring->ItemFullName = "Ring_legendary";
    ring->Type = InventoryItemType::Ring;
    ring->Rare = ItemRare::legendary;
    // The book sits between two pieces of equipment on purpose for the check: entries grouped by
    // template would come out in another order than staff, book, ring.
    game->LevelResult->Items = {staff, book, ring};

    Open<Game::CompleteLevelWindow>(Won(3, 50));
    Engine::Node& items = *Find(Complete + "/Content/Items");
    struct Entry {
        bool book;
        std::string icon, background;
    };
    std::vector<Entry> shown;
    for (Engine::Node* child : items.Children()) {
        // The two templates live under the same parent as the entries and are inactive, so
        // skipping hidden children leaves just the entries made for the items.
        if (!child->ActiveSelf()) continue;
        // Every entry, a book's included, must have an InventoryItemView; the presence of a
        // BookItemView is what marks a book.
        ASSERT_NE(child->GetComponent<Meta::InventoryItemView>(), nullptr);
        shown.push_back({child->GetComponent<Meta::BookItemView>() != nullptr,
                         child->FindChild("Icon")->GetComponent<UI::Image>()->SpriteSetting().Name(),
                         child->GetComponent<UI::Image>()->SpriteSetting().Name()});
    }
    // Stops the test here when the count is wrong, since the lines below index the entries
    // directly.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FALSE(shown[0].book);
    EXPECT_EQ(shown[0].icon, "Staff_rare");
    EXPECT_EQ(shown[0].background, "rare_action");
    EXPECT_TRUE(shown[1].book);
    EXPECT_EQ(shown[1].icon, "book_fire");
    EXPECT_EQ(shown[1].background, "item_all_common");
    EXPECT_FALSE(shown[2].book);
    EXPECT_EQ(shown[2].icon, "Ring_legendary");
    EXPECT_EQ(shown[2].background, "item_amount_legendary");
    // The templates stay as the layout has them.
    EXPECT_FALSE(Find(Complete + "/Content/Items/ItemView")->ActiveSelf());
    EXPECT_FALSE(Find(Complete + "/Content/Items/BookItemView")->ActiveSelf());
}

// The fixture's level result has no items added, so the hidden templates are the only children
// expected and the active count is 0.
TEST_F(LevelResultWindows, CompleteWithoutItemsMakesNoEntry) {
    Open<Game::CompleteLevelWindow>(Won(1, 10));
    int active = 0;
    for (Engine::Node* child : Find(Complete + "/Content/Items")->Children()) active += child->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 0);
}

TEST_F(LevelResultWindows, CompleteSubmitTellsTheLobbyTheLevelUpTheWinAndTheCoins) {
    struct Case {
        const char* name;
        int prevLevel, playerLevel, wave;
        bool levelUp, win;
    };
    // LevelUp follows the player's level against the earlier one, and Win follows the wave against
    // the one-star wave of 3. Going from 7 to 8 is a level up and 8 to 8 is not; wave 3 still
    // wins, while wave 2 does not.
    const std::vector<Case> cases{
        {"first win raises the level", 7, 8, 10, true, true},
        {"replay of an old level", 8, 8, 10, false, true},
        {"hero fell after the one-star wave", 7, 8, 3, true, true},
        {"completed before the one-star wave", 7, 7, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so that entry 0 below belongs to this row's click.
        lobby.clear();
        game->PlayerPrevLevel = c.prevLevel;
        player->Level = c.playerLevel;
        game->CurrentWaweNumber = c.wave;
        Open<Game::CompleteLevelWindow>(Won(2, 35));
        Click(Complete + "/Content/SubmitButton");
        Settle();
        ASSERT_EQ(lobby.size(), 1u);
        EXPECT_EQ(lobby[0].LevelUp, c.levelUp);
        EXPECT_EQ(lobby[0].Win, c.win);
        EXPECT_EQ(lobby[0].SoftCurrencyReward, 35);
        // The fixture's game is of type Raccoon, so this value cannot come from there unchanged.
        EXPECT_EQ(lobby[0].LevelType, Game::LevelType::MainChain);
        EXPECT_FALSE(lobby[0].InstantExit);
        EXPECT_TRUE(Manager().StackTypes().empty());
    }
}

TEST_F(LevelResultWindows, CompletePausesOnlyWhenOpenedWithPause) {
    Open<Game::CompleteLevelWindow>(Won(3, 10, false));  // the leftover-moves path
    // With the flag off, neither opening nor closing may touch the pause. The record is still
    // empty when the second half starts, so it can then be compared whole.
    EXPECT_TRUE(pauses.empty());
    Click(Complete + "/Content/SubmitButton");
    Settle();
    EXPECT_TRUE(pauses.empty());

    Open<Game::CompleteLevelWindow>(Won(3, 10));
    EXPECT_EQ(pauses, (std::vector<bool>{true}));
    Click(Complete + "/Content/SubmitButton");
    Settle();
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(LevelResultWindows, CompleteBackdropDoesNotCloseIt) {
    Open<Game::CompleteLevelWindow>(Won(2, 10));
    // The press lands above the window, and the result has to stay until its button is used.
    ClickBackdrop();
    Settle();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"CompleteLevelWindow"}));
    EXPECT_TRUE(lobby.empty());
}

TEST_F(LevelResultWindows, LoseShowsTheRewardAndPausesFromRegisterToRemoval) {
    Open<Game::LoseLevelWindow>(Lost(0));
    // A reward of zero is still written out as "0" and not left blank.
    EXPECT_EQ(Text(Lose + "/Content/Reward/Amount"), "0");
    EXPECT_EQ(pauses, (std::vector<bool>{true}));  // once, though opened WithPause
    Click(Lose + "/Content/Buttons/SubmitButton");
    Settle();
    EXPECT_EQ(loseConfirms, (std::vector<std::size_t>{0}));  // closed before the confirm
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Manager().StackTypes().empty());
}

TEST_F(LevelResultWindows, LoseConfirmsOnAPressAnywhereOnTheWindowButNotOnTheBackdrop) {
    Open<Game::LoseLevelWindow>(Lost(12));
    EXPECT_EQ(Text(Lose + "/Content/Reward/Amount"), "12");
    ClickBackdrop();
    Settle();
    EXPECT_TRUE(loseConfirms.empty());
    // The message is not a button of its own, yet a press on it confirms like the submit button
    // does, because the whole window takes the press.
    Click(Lose + "/Content/Message");
    Settle();
    EXPECT_EQ(loseConfirms.size(), 1u);
    EXPECT_TRUE(lobby.empty());  // the game view answers the confirm
}

TEST_F(LevelResultWindows, LoseRestartNeedsMoreThanOneLifeOrUnlimitedLives) {
    struct Case {
        const char* name;
        float health;
        int unlimitedSeconds;
        bool restarts;
    };
    // The limit is strictly more than one life: 1.0 is refused and 1.5 is enough. With unlimited
    // time running, even 0.2 passes.
    const std::vector<Case> cases{
        {"exactly one life", 1.0f, 0, false},
        {"no life", 0.0f, 0, false},
        {"one and a half lives", 1.5f, 0, true},
        {"unlimited lives, little health", 0.2f, 60, true},
    };
    Engine::LogCapture log(Engine::LogLevel::Error);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restarts.clear();
        pushes.clear();
        pauses.clear();
        player->InfinityLivesEndTime = 0;
        player->SetHealth(c.health);
        if (c.unlimitedSeconds > 0) {
            player->SetInfinityLivesTime(c.unlimitedSeconds);
            // Starting the unlimited time fills the lives, so the low value is written back
            // afterwards. Without this the last row would pass on its health and prove nothing
            // about unlimited lives.
            player->HealthValue = c.health;
        }
        Open<Game::LoseLevelWindow>(Lost(5));
        // Cleared again after opening, so that what remains is caused by the restart click alone.
        pushes.clear();
        Click(Lose + "/Content/Buttons/RestartButton");
        Settle();
        EXPECT_EQ(pauses, (std::vector<bool>{true, false}));  // resumed before the restart or the store
        if (c.restarts) {
            ASSERT_EQ(restarts.size(), 1u);
            const Game::StartGameOptions& start = restarts[0];
            EXPECT_EQ(start.LevelData, game->LevelData);
            EXPECT_TRUE(start.Boosters.empty());
            EXPECT_FALSE(start.BotMode.has_value());
            EXPECT_EQ(start.LevelType, Game::LevelType::Raccoon);
            // The window was opened with the id "7", so the restart takes its type and id from the
            // running game and not from the window's options.
            EXPECT_EQ(start.LevelId, std::optional<std::string>("raccoon_7"));
            EXPECT_EQ(start.LevelPattern, 0);
            EXPECT_FALSE(start.BonusBoosters.has_value());
            EXPECT_TRUE(pushes.empty());
        } else {
            EXPECT_TRUE(restarts.empty());
            ASSERT_EQ(pushes.size(), 1u);
            EXPECT_EQ(pushes[0].type, "HealthStoreWindow");
            // These are shared pointers, so the comparison is by address: the store must be pushed
            // with that very empty options object.
            EXPECT_EQ(pushes[0].options, WindowOptions::Empty());
        }
        // Either way the window stays until the scene goes or the player confirms.
        EXPECT_EQ(StackNames(), (std::vector<std::string>{"LoseLevelWindow"}));
        // This record is not cleared between rows, so it shows that no restart click so far has
        // counted as confirming the loss.
        EXPECT_TRUE(loseConfirms.empty());
        PopTop();
        Settle();
    }
}

TEST_F(LevelResultWindows, LostConnectionContinueOnlyClosesIt) {
    Push<LostConnectionWindow>();
    Settle();
    // Drops whatever opening the window recorded, so the last check sees just what the continue
    // button does.
    pushes.clear();
    Click("/UI/WindowsManager/LostConnectionWindow/Content/ContinueButton");
    Settle();
    EXPECT_TRUE(Manager().StackTypes().empty());
    EXPECT_TRUE(lobby.empty());
    EXPECT_TRUE(restarts.empty());
    EXPECT_TRUE(pushes.empty());
}

}  // namespace
}  // namespace Tidewell
