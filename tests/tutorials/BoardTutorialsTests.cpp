// The board's tutorials without a scene: the per-move file's stored form, the pipeline's check of a step the
// board cannot play, the booster tutorials' checks of board input, and the obstacle introduction's picks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/GameTutorialShowSignal.h"
#include "board/Tasks/FreeFloorTilesTask.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Tutorials/TutorialFile.h"
#include "platform/archive/Gzip.h"
#include "platform/engine/Log.h"
#include "tests/board/TextBoard.h"
#include "tests/board/TurnFixture.h"
#include "tutorials/Board/BombBoosterTutorialController.h"
#include "tutorials/Board/JokerBoosterTutorialController.h"
#include "tutorials/Board/PoliceBoosterTutorialController.h"
#include "tutorials/Board/UncompleteTutorialController.h"
#include "tutorials/Records/MoveTutorialCheck.h"
#include "tutorials/Records/TryShowTutorialCommand.h"

namespace Tidewell {
namespace {

// One record as the level editor stores it: indented, every member, enumerations by name.
const char* const StoredText = R"([
  {
    "move": 1,
    "options": {
      "mechanics": "emitters",
      "slotPointer": {
        "x": 2,
        "y": 9
      },
      "slotPointerExtended": [
        {
          "slotPointer": {
            "x": 3,
            "y": 9
          },
          "orientation": "Bottom"
        }
      ],
      "activeSlots": [
        {
          "x": 2,
          "y": 9
        }
      ],
      "lightedSlots": [],
      "exitCondition": "Move",
      "hint": null,
      "preventToggleMoving": true,
      "withPause": false,
      "blackout": true,
      "narrator": {
        "speech": "Tap \"here\"\nnow",
        "position": {
          "x": 0.5,
          "y": 0.25
        },
        "confirmText": "",
        "image": ""
      },
      "elementPointer": null,
      "pulledElements": [
        {
          "element": "BoosterGlove",
          "interactive": true
        }
      ]
    }
  }
])";

// Takes the characters only, without a closing zero, so what Gzip packs is the text itself and can
// be compared with it once unpacked.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Two round trips are checked: ToText against the literal, then Write followed by Gunzip. The
// packed bytes themselves are never compared, only the JSON inside them, so "byte for byte" holds
// for the text: indentation, member order and members that are null all count.
TEST(TutorialFileForm, AStoredFileReadsAndWritesBackByteForByte) {
    const std::vector<std::uint8_t> file = Archive::Gzip(Bytes(StoredText));
    std::vector<Game::TutorialData> records;
    ASSERT_TRUE(Game::TutorialFile::Read(file, records));
    ASSERT_EQ(records.size(), 1u);
    // A reference into records, so records must stay unchanged while options is in use. The ASSERT
    // on the size comes first because records[0] on an empty vector would be undefined.
    const auto& options = *records[0].Options;
    EXPECT_EQ(options.ExitCondition, Game::ExitConditionType::Move);
    EXPECT_EQ(options.SlotPointerExtended->at(0).Orientation, PointerOrientation::Bottom);
    ASSERT_TRUE(options.LightedSlots);
    EXPECT_TRUE(options.LightedSlots->empty()) << "an empty list stays a list, apart from null";
    EXPECT_FALSE(options.Hint);
    EXPECT_EQ(options.Narrator->Speech, "Tap \"here\"\nnow");

    EXPECT_EQ(Game::TutorialFile::ToText(records), StoredText);
    auto again = Archive::Gunzip(Game::TutorialFile::Write(records));
    ASSERT_TRUE(again);
    EXPECT_EQ(std::string(again.Value().begin(), again.Value().end()), StoredText);
}

// The reader is looser than the writer. Here 2 stands in for the name "Move", "left" is accepted
// for Left, members such as narrator are absent altogether, and a member called "unknown" does not
// make Read fail.
TEST(TutorialFileForm, NumbersAndAnyCaseReadAsEnumerationsAndBrokenFilesAreErrors) {
    std::vector<Game::TutorialData> records;
    ASSERT_TRUE(
        Game::TutorialFile::Read(Archive::Gzip(Bytes(R"([{"move":2,"options":{"exitCondition":2,"slotPointer":null,
          "slotPointerExtended":[{"orientation":"left","slotPointer":null}],"unknown":5}}])")),
                                 records));
    EXPECT_EQ(records[0].Options->ExitCondition, Game::ExitConditionType::Move);
    EXPECT_FALSE(records[0].Options->SlotPointer) << "an optional cell given as null is empty";
    // SlotPointer has two types: optional in the options, a plain cell inside SlotPointerData. The
    // same JSON null therefore gives "no cell" in one and the real cell 0, 0 in the other, where
    // it can't be told from a cell written as 0, 0.
    EXPECT_EQ(records[0].Options->SlotPointerExtended->at(0).SlotPointer, (Render::Vector2Int{0, 0}))
        << "a plain cell given as null reads as 0, 0";
    EXPECT_EQ(records[0].Options->SlotPointerExtended->at(0).Orientation, PointerOrientation::Left);

    std::vector<Game::TutorialData> none;
    EXPECT_FALSE(Game::TutorialFile::Read(Bytes(StoredText), none)) << "not gzip";
    // This one unpacks well and fails later, in the JSON, which breaks off after the colon.
    // Together with the line before it, both stages of Read are shown to report failure through
    // the return value.
    EXPECT_FALSE(Game::TutorialFile::Read(Archive::Gzip(Bytes("[{\"move\":")), none));
}

// A 4 x 3 board: emitters on top (one blocked by a chip), chips below, a hole in the corner, a ghost cell.
void UseBoard(Game::Game& game) {
    // Rows are written top first while y grows upwards, so the first string is y = 2 and the last
    // is y = 0. That puts the chip-blocked emitter at 1, 2, the hole at 3, 2 and the ghost cell at
    // 3, 1; the cases below rely on these coordinates.
    Game::Testing::TextBoard board({"* *r * #", ". r b @.", "g r b y"});
    game.Field = board.Field;
    game.LevelData = std::make_shared<Game::Level>();
    game.Prepared = true;
}

// Always sets ActiveSlots, even for an empty list. Step({}) thus means "no cell may answer",
// whereas a default GameTutorialOptions leaves the list unset and means "every cell may answer".
Game::GameTutorialOptions Step(std::vector<Render::Vector2Int> active) {
    Game::GameTutorialOptions step;
    step.ActiveSlots = std::move(active);
    return step;
}

TEST(MoveTutorialCheck, AStepTheBoardCannotPlayIsNamed) {
    Game::Game game;
    UseBoard(game);
    // The emitters lie in the highest row; on this board of height 3, top(0) is the cell 0, 2.
    const auto top = [&](int x) { return Render::Vector2Int{x, game.Field->Size().y - 1}; };
    struct Case {
        const char* what;
        Game::GameTutorialOptions step;
        bool playable;
    };
    // These two steps leave ActiveSlots unset, which is playable by itself, so a fault can only
    // come from the lit cell or the pointer.
    Game::GameTutorialOptions lit;
    lit.LightedSlots = std::vector<Render::Vector2Int>{{9, 9}};
    Game::GameTutorialOptions ghostPointer;
    ghostPointer.SlotPointer = Render::Vector2Int{3, 1};
    // One good cell does not make up for a bad one: top(0) alone passes, but top(0) together with
    // -1, 0 or with the hole is refused. With cells that are all on the board, at least one has to
    // be a free emitter.
    const std::vector<Case> cases{
        {"a free emitter", Step({top(0)}), true},
        {"every cell answers", Game::GameTutorialOptions{}, true},
        {"a blocked emitter only", Step({top(1)}), false},
        {"a chip cell only", Step({{1, 0}}), false},
        {"no cell at all", Step({}), false},
        {"a cell off the board", Step({top(0), {-1, 0}}), false},
        {"the hole", Step({top(0), top(3)}), false},
        {"a lit cell off the board", lit, false},
        {"a pointer at a ghost cell", ghostPointer, false},
    };
    // Fault gives something that tests true when the step can't be played, hence the negation.
    for (const Case& c : cases) EXPECT_EQ(!Tutorials::MoveTutorialCheck::Fault(game, c.step), c.playable) << c.what;
}

// A record the board cannot play is logged and ends the level's tutorial: nothing is announced, and board
// input no longer sees a record, so nothing holds the board.
TEST(MoveTutorialCheck, AnUnplayableStepEndsTheTutorialInsteadOfHoldingTheBoard) {
    Game::Game game;
    UseBoard(game);
    Game::TutorialData record;
    record.Move = 1;
    record.Options = Step({{7, 7}});
    // The second record differs in move and cell: 0, 2 is a free emitter, so this step would be
    // playable. It shows later that the whole tutorial ended, not just the faulty step.
    Game::TutorialData later = record;
    later.Move = 2;
    later.Options = Step({{0, game.Field->Size().y - 1}});
    game.LevelData->Tutorials = {record, later};
    auto signal = std::make_shared<Game::GameTutorialShowSignal>();
    int announced = 0;
    Engine::Connection heard = signal->Subscribe([&](const Game::GameTutorialOptions&) { ++announced; });
    std::vector<std::string> errors;
    // Only errors are collected, so messages of other levels don't upset the count of exactly one
    // below.
    Engine::Connection log = Engine::Log::AddListener([&](Engine::LogLevel level, const std::string& text) {
        if (level == Engine::LogLevel::Error) errors.push_back(text);
    });
    Tutorials::TryShowTutorialCommand show{game, signal};
    show.Execute();
    EXPECT_EQ(announced, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("the cell 7, 7 is not on the board"), std::string::npos) << errors[0];
    EXPECT_TRUE(game.MoveTutorialsEnded);
    EXPECT_FALSE(game.GetCurrentMoveTutorial());
    // Move numbers start at 1 and MadeMoves at 0, so one made move is where the record with Move 2
    // would be due.
    game.MadeMoves = 1;
    EXPECT_FALSE(game.GetCurrentMoveTutorial()) << "the later records go with it";
}

// The joker unlocks on level 12, the bomb on 20; the police has no entry.
struct Unlocks {
    // The body runs after the members are built, so player already exists when the entries are
    // added. The checks count on player seeing entries that arrive this late.
    Unlocks() {
        for (auto [type, level] : {std::pair{"Joker", 12}, std::pair{"Bomb", 20}})
            settings.BoosterAccessLevels.push_back(BoosterAccessLevel{type, level});
    }
    // Declaration order matters: player is built from settings and clock, so both must stand above
    // it.
    ApplicationSettings settings;
    Game::Testing::StillClock clock;
    Player player{settings, clock};
};

// The checks get a level id, a move count and a cell; no Field is set, so nothing here depends on
// a board.
TEST(BoosterTutorialChecks, OnTheUnlockLevelTheFirstMovesAcceptOnlyTheTaughtCells) {
    Unlocks unlocks;
    const Player& player = unlocks.player;
    using Joker = Tutorials::JokerBoosterTutorialController;
    using Bomb = Tutorials::BombBoosterTutorialController;
    using Police = Tutorials::PoliceBoosterTutorialController;
    Game::Game game;
    game.LevelData = std::make_shared<Game::Level>();
    struct Case {
        int level, moves;
        Render::Vector2Int cell;
        bool jokerActive, jokerWrong, bombWrong;
    };
    // The taught cell changes with the move. On level 12 the joker refuses 5, 1 and takes 8, 1
    // before the first move, then the reverse after it. It is active for three moves and the bomb
    // for two, each on its unlock level alone: level 13 activates neither.
    const std::vector<Case> cases{
        {12, 0, {5, 1}, true, true, false},   {12, 0, {8, 1}, true, false, false}, {12, 1, {5, 1}, true, false, false},
        {12, 1, {8, 1}, true, true, false},   {12, 2, {4, 1}, true, false, false}, {12, 3, {0, 0}, false, false, false},
        {20, 0, {1, 4}, false, false, false}, {20, 1, {1, 4}, false, false, true}, {20, 2, {0, 0}, false, false, false},
        {13, 0, {0, 0}, false, false, false},
    };
    for (const Case& c : cases) {
        game.LevelData->Id = c.level;
        game.MadeMoves = c.moves;
        EXPECT_EQ(Joker::Active(game, player), c.jokerActive) << c.level << "/" << c.moves;
        EXPECT_EQ(Joker::WrongSlot(player, game, c.cell), c.jokerWrong) << c.level << "/" << c.moves;
        EXPECT_EQ(Bomb::WrongSlot(player, game, c.cell), c.bombWrong) << c.level << "/" << c.moves;
        EXPECT_EQ(Bomb::Active(game, player), c.level == 20 && c.moves < 2);
        EXPECT_FALSE(Police::Active(game, player)) << "no entry: unlock level 0";
    }
    game.LevelData->Id = 0;
    game.MadeMoves = 0;
    EXPECT_TRUE(Police::Active(game, player)) << "level 0 is the police's unlock level";
    EXPECT_TRUE(Police::WrongSlot(player, game, {1, 1}));
    EXPECT_FALSE(Police::WrongSlot(player, game, {8, 4}));
}

// The obstacle introduction on a board of its own, without a view: picks and lit cells.
class ObstacleIntroduction : public ::testing::Test {
protected:
    // Builds game and controller anew, while unlocks and save stay, so tutorials marked as
    // completed carry over to another Use within one test. It must run before controller is
    // touched, which is null until then.
    void Use(const std::vector<std::string>& rows) {
        game = std::make_shared<Game::Game>();
        game->Field = Game::Testing::TextBoard(rows).Field;
        game->LevelData = std::make_shared<Game::Level>();
        // The empty deleter is needed because the player is a member of unlocks, not a heap object
        // of its own. As unlocks is declared first it is destroyed last, so the pointer held by
        // the controller doesn't dangle.
        controller = std::make_shared<Tutorials::UncompleteTutorialController>(
            std::shared_ptr<Player>(&unlocks.player, [](Player*) {}), game, save);
    }
    Unlocks unlocks;
    std::shared_ptr<Game::Game> game;
    std::shared_ptr<SavePlayerProfileSignal> save = std::make_shared<SavePlayerProfileSignal>();
    std::shared_ptr<Tutorials::UncompleteTutorialController> controller;
};

TEST_F(ObstacleIntroduction, TheTurnArrowComesBeforeTheCratesAndEachIsLitOnce) {
    Use({"* * *", "X:r +>g X:b", "g r b"});
    ASSERT_TRUE(Tutorials::UncompleteTutorialController::ShouldBeShown(unlocks.player, *game));
    EXPECT_EQ(controller->PickTutorialType(), "turn");
    // Completed names are skipped when picking, so with "turn" in the list the choice moves on to
    // "box".
    unlocks.player.CompletedTutorials.push_back("turn");
    EXPECT_EQ(controller->PickTutorialType(), "box");
    // Repeating the call with the same argument is deliberate: which boxes were lit is remembered
    // between calls. The board has two, at 0, 1 and 2, 1, so the third call has no fresh one.
    const auto first = controller->PickTutorialHighlights("box");
    const auto second = controller->PickTutorialHighlights("box");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NE(first, second) << "a second introduction lights the other box";
    const auto third = controller->PickTutorialHighlights("box");
    EXPECT_EQ(third, first) << "with none left, the first lit again";
    unlocks.player.CompletedTutorials.push_back("box");
    EXPECT_FALSE(Tutorials::UncompleteTutorialController::ShouldBeShown(unlocks.player, *game));
}

TEST_F(ObstacleIntroduction, APadLightsItsBlockAndAMissingObstacleLightsNothing) {
    Use({"* * *", "r/p g/p b", "g/p r/p b"});
    game->Tasks.push_back(std::make_shared<Game::FreeFloorTilesTask>(4));
    EXPECT_EQ(controller->PickTutorialType(), "pad");
    const auto pad = controller->PickTutorialHighlights("pad");
    ASSERT_EQ(pad.size(), 4u);
    // The block comes row by row from its upper left cell. With the pad on x 0 to 1 and y 0 to 1,
    // pad[0] is 0, 1, pad[1] is 1, 1 and pad[3] is 1, 0.
    EXPECT_EQ(pad[1], (Render::Vector2Int{pad[0].x + 1, pad[0].y}));
    EXPECT_EQ(pad[3], (Render::Vector2Int{pad[0].x + 1, pad[0].y - 1}));
    // "Nothing to light" is a list holding the single cell -1, -1, not an empty list, and an
    // unknown name gives the same answer as an obstacle the board lacks.
    const std::vector<Render::Vector2Int> nothing{{-1, -1}};
    EXPECT_EQ(controller->PickTutorialHighlights("escort"), nothing);
    EXPECT_EQ(controller->PickTutorialHighlights("nothing"), nothing);
    // The marker cell is valid input here too. The narrator's height depends on the cells: 0.675
    // for the marker, 0.25 for the cell 2, 7.
    const auto step = Tutorials::UncompleteTutorialController::Tutorial("x", {{-1, -1}});
    EXPECT_EQ(step.Narrator->Position, (Render::Vector2{0.35f, 0.675f}));
    EXPECT_EQ(Tutorials::UncompleteTutorialController::Tutorial("x", {{2, 7}}).Narrator->Position,
              (Render::Vector2{0.35f, 0.25f}));
    // "pad" was never marked as completed, so the introduction is still due by name; the made move
    // alone rules it out.
    game->MadeMoves = 1;
    EXPECT_FALSE(Tutorials::UncompleteTutorialController::ShouldBeShown(unlocks.player, *game));
}

}  // namespace
}  // namespace Tidewell
