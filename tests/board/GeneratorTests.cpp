/*
 * Checks which colour the Generator offers next, by drawing small boards as text and reading the
 * answer. Initialize takes the weights first; PrepareColor then looks at the board in game.Field,
 * narrows the available colours to the weighted ones found there and keeps one, which
 * RestoreColor, GetNextColor and GetNextChip give out again. The kept colour, the queue and the
 * random stream live on in the generator between calls, so the order of calls inside a test
 * matters. The last two tests do the set-up through InitGeneratorCommand, from the level's own
 * data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/Commands/InitGeneratorCommand.h"
#include "board/Game.h"
#include "board/Queries/Generator.h"
#include "core/Random/GameplayRandom.h"
#include "platform/engine/Random.h"
#include "tests/board/TextBoard.h"

namespace Tidewell::Game {
namespace {

using Testing::TextBoard;
using C = ElementColor;
using Colors = std::vector<ElementColor>;
using Texts = std::vector<std::string>;

// Orange and cyan have no weight in these defaults, and several expectations below rest on that.
const std::vector<int> Default = InitGeneratorCommand::DefaultWeights;

// A generator on a drawn board, seeded with the level's colour seed (0: from the gameplay source).
struct Fixture {
    // The colour seed is set after the generator member has been built, so it takes effect only
    // because the generator reads it from the game later.
    explicit Fixture(const Texts& rows, int colorSeed = 1234, std::uint64_t gameplaySeed = 1) : gameplay(gameplaySeed) {
        Draw(rows);
        game.LevelSettings.ColorSeed = colorSeed;
    }
    // The board changes under the generator, as moves change it.
    void Draw(const Texts& rows) {
        // Both lines belong together: the new TextBoard replaces the old one, and game.Field,
        // where the generator looks, must then follow it. The generator itself is not rebuilt, so
        // its kept colour, queue and random stream carry over to the new board.
        board = std::make_unique<TextBoard>(rows);
        game.Field = board->Field;
    }

    Colors Prepared(int count) {
        Colors colors;
        for (int i = 0; i < count; ++i) colors.push_back(generator.PrepareColor());
        return colors;
    }
    Colors Mapped(int count) {
        Colors colors;
        for (int i = 0; i < count; ++i) colors.push_back(generator.GetRandomMappedColor());
        return colors;
    }

    std::unique_ptr<TextBoard> board;
    Game game;
    GameplayRandom gameplay;
    // Declared after game and gameplay because members are built in declaration order and this one
    // is built from both.
    Generator generator{game, gameplay};
};

bool Among(C color, const Colors& colors) { return std::find(colors.begin(), colors.end(), color) != colors.end(); }

TEST(Generator, TheWeightsGiveTheAvailableColoursAndTheirMap) {
    Fixture fixture({"."});
    fixture.generator.Initialize({0, 5, 0, 1, 0, 0, 0});
    EXPECT_EQ(fixture.generator.GetCurrentFieldColors(), (Colors{C::Blue, C::Yellow}));
    // The map holds runs, not one entry per unit of weight: weight 5 for blue and 1 for yellow
    // make two runs, six units in all.
    EXPECT_EQ(fixture.generator.GetColorsMap(), (std::vector<Generator::MapRun>{{C::Blue, 5}, {C::Yellow, 1}}));
    EXPECT_EQ(fixture.generator.GetCurrentWeights(), (std::vector<int>{0, 5, 0, 1, 0, 0, 0}));
    // Initialize alone keeps no colour; that takes a prepare or ForceColor.
    EXPECT_FALSE(fixture.generator.GetNextColor());

    // Covers lists longer and shorter than the seven colours, a negative weight, which counts like
    // zero, and all zeros, which is accepted and leaves no colour available.
    const std::pair<std::vector<int>, Colors> cases[] = {
        {{1, 0, 0, 0, 0, 0, 0, 9, 9}, {C::Purple}},  // weights past the last colour name none
        {{0, 2}, {C::Blue}},
        {{-3, 1, 0}, {C::Blue}},
        {{0, 0, 0, 0, 0, 0, 0}, {}},
    };
    for (const auto& [weights, colors] : cases) {
        fixture.generator.Initialize(weights);
        EXPECT_EQ(fixture.generator.GetCurrentFieldColors(), colors) << weights.size();
        EXPECT_LE(fixture.generator.GetCurrentWeights().size(), 7U);
    }
    // A huge weight cannot blow the map up.
    fixture.generator.Initialize({2000000000, 1});
    EXPECT_EQ(fixture.generator.GetColorsMap(),
              (std::vector<Generator::MapRun>{{C::Purple, Generator::MaxWeight}, {C::Blue, 1}}));
}

TEST(Generator, OneSeedReplaysOneSequenceOfColours) {
    // Each run builds a fresh fixture, so nothing carries over from one to the next. It returns 24
    // colours, 12 prepared on an empty board and 12 drawn from the map, so both ways of drawing
    // must replay.
    auto run = [](int colorSeed, std::uint64_t gameplaySeed) {
        Fixture fixture({"."}, colorSeed, gameplaySeed);
        fixture.generator.Initialize(Default);
        // An empty board offers a new colour each time; a full one draws from the weighted map.
        auto colors = fixture.Prepared(12);
        fixture.Draw({"r g b y p r"});
        const auto mapped = fixture.Mapped(12);
        colors.insert(colors.end(), mapped.begin(), mapped.end());
        return colors;
    };
    const auto first = run(1234, 1);
    EXPECT_EQ(run(1234, 1), first);
    EXPECT_EQ(run(1234, 99), first);  // the level's seed alone decides
    EXPECT_NE(run(4321, 1), first);
    // The same seed draws the same on every device: the first colours of seed 1234, pinned.
    EXPECT_EQ(Colors(first.begin(), first.begin() + 6), (Colors{C::Red, C::Red, C::Red, C::Yellow, C::Red, C::Yellow}));
    // Without a level seed the gameplay source seeds it, so a seeded program replays its levels too.
    EXPECT_EQ(run(0, 7), run(0, 7));
    // With colour seed 0 the gameplay seed is the only difference between these two runs, so it
    // must reach the sequence.
    EXPECT_NE(run(0, 7), run(0, 8));
}

TEST(Generator, TheColoursAreLimitedToThoseOnTheBoard) {
    // The expected lists are in the order the colours are first met, each once. In the first case
    // the bottom row gives green, then the top row adds red. In the last one J, B and Mb add
    // nothing, so the b after the M does not make blue available.
    const std::pair<Texts, Colors> cases[] = {
        {{"r g r", ". . g"}, {C::Green, C::Red}},  // board order: the bottom row first
        {{"g o r"}, {C::Green, C::Red}},           // orange has no weight
        {{"U1b U1 Xy:p X:r Nbg R1:y D:g"}, {C::Blue, C::Yellow, C::Purple, C::Red, C::Green}},
        {{"r? J B Mb r"}, {C::Red}},
    };
    for (const auto& [rows, colors] : cases) {
        Fixture fixture(rows);
        fixture.generator.Initialize(Default);
        EXPECT_TRUE(Among(fixture.generator.PrepareColor(), colors)) << rows.front();
        EXPECT_EQ(fixture.generator.GetCurrentFieldColors(), colors) << rows.front();
    }
    // A removed piece no longer counts.
    Fixture removed({"r g"});
    // The removal comes before the first look at the board, so green at (1, 0) must already be
    // left out although its cell was drawn with it.
    removed.board->Element(1, 0)->Remove();
    removed.generator.Initialize(Default);
    EXPECT_EQ(removed.generator.PrepareColor(), C::Red);
    EXPECT_EQ(removed.generator.GetCurrentFieldColors(), Colors{C::Red});
}

TEST(Generator, ABoardOfUnweightedColoursOffersTheQueueHeadOrAWeightedColour) {
    for (int seed = 1; seed <= 20; ++seed) {
        // The board shows red and orange only, and both weigh zero below. No weighted colour is on
        // the board, so one is drawn from purple, blue, yellow and green, and it becomes the
        // single available colour. Twenty seeds are tried because the draw is random.
        Fixture fixture({"r r", "r o"}, seed);
        fixture.generator.Initialize({1, 1, 0, 1, 1, 0, 0});
        const auto color = fixture.generator.PrepareColor();
        EXPECT_NE(color, C::Red) << seed;
        EXPECT_NE(color, C::Orange) << seed;
        EXPECT_EQ(fixture.generator.GetCurrentFieldColors(), Colors{color});
    }
    // Here the queue head is taken though green is not on the board, since the board offers no
    // weighted colour to hold it against. With weighted colours on the board, a queued colour
    // missing from it is dropped instead.
    Fixture queued({"r r"});
    queued.generator.Initialize({1, 1, 0, 1, 1, 0, 0});
    queued.generator.SetColorsQueue({C::Green, C::Blue});
    EXPECT_EQ(queued.generator.PrepareColor(), C::Green);
    EXPECT_EQ(queued.generator.GetColorsQueue(), Colors{C::Blue});
}

TEST(Generator, TheKeptColourIsOfferedWhileTheBoardStillShowsIt) {
    Fixture fixture({"g r b"});
    fixture.generator.Initialize(Default);
    fixture.generator.ForceColor(C::Green);
    EXPECT_EQ(fixture.Prepared(3), (Colors{C::Green, C::Green, C::Green}));
    // Green appears in none of these rows as a plain chip: it is the X's own colour, the second
    // letter of an N, and a chip behind an R2. Each still counts as shown, so the kept green
    // stays.
    for (const Texts& rows : {Texts{"Xg:r b"}, Texts{"Nrg b"}, Texts{"R2:g r"}}) {
        fixture.Draw(rows);
        EXPECT_EQ(fixture.generator.PrepareColor(), C::Green) << rows.front();
    }
    fixture.Draw({"r b r"});
    // Restoring does not look at the board again; preparing does.
    EXPECT_EQ(fixture.generator.RestoreColor(), C::Green);
    const auto next = fixture.generator.PrepareColor();
    EXPECT_TRUE(next == C::Red || next == C::Blue);
    EXPECT_EQ(fixture.generator.GetNextColor(), next);
    EXPECT_EQ(fixture.generator.RestoreColor(), next);
    // A colour prepared while none is kept is kept.
    Fixture fresh({"y"});
    fresh.generator.Initialize(Default);
    // RestoreColor with nothing kept has to prepare a colour itself, and yellow is the only one on
    // this board.
    EXPECT_EQ(fresh.generator.RestoreColor(), C::Yellow);
    EXPECT_EQ(fresh.generator.GetNextColor(), C::Yellow);
}

TEST(Generator, QueuedColoursGoFirstOnePerPreparedColour) {
    Fixture fixture({"r b"});
    fixture.generator.Initialize(Default);
    // The queue runs down as follows: preparing takes blue and leaves green and red; preparing
    // again keeps blue and takes nothing; the first PrepareNextColor drops green and draws; the
    // second takes red and leaves the queue empty. PrepareNextColor moves on even while the kept
    // colour is still on the board, which PrepareColor does not.
    fixture.generator.SetColorsQueue({C::Blue, C::Green, C::Red});
    EXPECT_EQ(fixture.generator.PrepareColor(), C::Blue);
    // A kept colour still on the board leaves the queue alone.
    EXPECT_EQ(fixture.generator.PrepareColor(), C::Blue);
    EXPECT_EQ(fixture.generator.GetColorsQueue().size(), 2U);
    // Green is not on the board: dropped, and a weighted draw takes its turn.
    EXPECT_TRUE(Among(fixture.generator.PrepareNextColor(), {C::Red, C::Blue}));
    EXPECT_EQ(fixture.generator.PrepareNextColor(), C::Red);
    EXPECT_TRUE(fixture.generator.GetColorsQueue().empty());
}

TEST(Generator, ARandomColourTakesTheHundredAndFirstDrawWhenNoWeightIsPositive) {
    Fixture fixture({"."}, 1234);
    fixture.generator.Initialize({0, 0, 0, 0, 0, 0, 0});
    // The reference starts from the same seed and is advanced in step with the generator, so the
    // test holds only if Initialize spends no draw of its own. The second call must go on in the
    // same stream, with draws 102 to 202, and give the last of them.
    Engine::SubtractiveRandom reference(1234);
    for (int call = 0; call < 2; ++call) {
        int last = 0;
        for (int draw = 0; draw < 101; ++draw) last = reference.Next(0, 7);
        EXPECT_EQ(fixture.generator.GetRandomColor(), static_cast<C>(last)) << call;
    }
    // Before any board test the map is empty: a draw still gives a colour.
    const auto color = fixture.generator.GetRandomMappedColor();
    EXPECT_GE(static_cast<int>(color), 0);
    EXPECT_LT(static_cast<int>(color), Generator::ColorCount);

    // One positive weight is enough to leave the fallback: yellow is the only colour that can come
    // out.
    fixture.generator.Initialize({0, 0, 0, 3, 0, 0, 0});
    for (int i = 0; i < 10; ++i) EXPECT_EQ(fixture.generator.GetRandomColor(), C::Yellow);
}

TEST(Generator, AnyColourPassesWhileFewerThanTwoAreAvailable) {
    Fixture fixture({"r"});
    fixture.generator.Initialize(Default);
    // Right after Initialize the available colours are all those with a weight. Preparing narrows
    // them to the board's, here red alone, and with a single colour available CheckColor lets even
    // cyan through. The same call is needed again after the next Draw.
    fixture.generator.PrepareColor();
    EXPECT_TRUE(fixture.generator.CheckColor(C::Cyan));
    fixture.Draw({"r b"});
    fixture.generator.PrepareColor();
    EXPECT_TRUE(fixture.generator.CheckColor(C::Blue));
    EXPECT_FALSE(fixture.generator.CheckColor(C::Cyan));
    EXPECT_TRUE(Among(fixture.generator.GetRandomAvaliableColor(), {C::Red, C::Blue}));
}

TEST(Generator, PiecesThatShowAColourForTheBoardTest) {
    // A colour letter is not enough, as Mr shows none, and U1 shows one without a letter. An R1
    // goes by what it holds: R1:r and R1:X:J show a colour, R1:J does not.
    const std::pair<const char*, bool> cases[] = {
        {"r", true},      {"r?", true},    {"U1", true}, {"X:J", true}, {"Nr", true},    {"R1:r", true},
        {"R1:X:J", true}, {"D:U2b", true}, {"J", false}, {"Mr", false}, {"R1:J", false}, {"I", false},
    };
    for (const auto& [token, shows] : cases) {
        // The temporary board lives until the whole check has been evaluated, so the reference to
        // its piece stays valid during the call.
        EXPECT_EQ(Generator::CheckColoredElement(*TextBoard({token}).Element(0, 0)), shows) << token;
    }
}

TEST(Generator, UseBeforeSetUpAndAMissingColourAreErrors) {
    Fixture fixture({"r"});
    EXPECT_FALSE(fixture.generator.Initialized());
    EXPECT_THROW(fixture.generator.PrepareColor(), std::logic_error);
    EXPECT_THROW(fixture.generator.RestoreColor(), std::logic_error);
    EXPECT_THROW(fixture.generator.GetRandomColor(), std::logic_error);
    EXPECT_THROW(fixture.generator.PrepareNextColor(), std::logic_error);
    EXPECT_THROW(fixture.generator.GetNextChip(ElementDirection::Down), std::logic_error);
    EXPECT_THROW(fixture.generator.Initialize({}), std::invalid_argument);

    fixture.generator.Initialize(Default);
    // Being initialized is not enough for a chip: no colour is kept yet, and GetNextChip does not
    // prepare one.
    EXPECT_THROW(fixture.generator.GetNextChip(ElementDirection::Down), std::logic_error);
    // ForceColor takes cyan although it has no weight and is not on the board.
    fixture.generator.ForceColor(C::Cyan);
    const auto chip = fixture.generator.GetNextChip(ElementDirection::Left);
    EXPECT_EQ(chip->Color, C::Cyan);
    EXPECT_EQ(chip->GetDirection(), ElementDirection::Left);
    EXPECT_FALSE(chip->Hint);
    EXPECT_FALSE(chip->Mark);
}

TEST(Generator, TheLevelSetUpInitializesItAndKeepsAColourForTheFirstLaunch) {
    // The three boards are one with colours, one with empty cells only and one with no rows at
    // all; the set-up must leave a kept colour for each.
    for (const Texts& rows : {Texts{"r g", "g ."}, Texts{". ."}, Texts{}}) {
        Fixture fixture(rows, 0);
        InitGeneratorCommand(fixture.game, fixture.generator).Execute();
        EXPECT_TRUE(fixture.generator.Initialized());
        EXPECT_EQ(fixture.generator.GetCurrentWeights(), Default);
        // Has to stop the test on failure, as the optional is dereferenced below.
        ASSERT_TRUE(fixture.generator.GetNextColor());
        const auto chip = fixture.generator.GetNextChip(ElementDirection::Down);
        EXPECT_EQ(chip->Color, *fixture.generator.GetNextColor());
        // The board without rows is ruled out first, since front() on an empty vector is
        // undefined.
        if (!rows.empty() && rows.front() == "r g") {
            EXPECT_TRUE(Among(chip->Color, {C::Red, C::Green}));
        }
        EXPECT_NE(chip->Color, C::Orange);
        EXPECT_NE(chip->Color, C::Cyan);
    }
}

TEST(Generator, TheLevelSetUpTakesTheLevelsWeightsAndPresetColours) {
    Fixture fixture({"c r"}, 0);
    // Only red and cyan have a weight, and both are on the board, so neither queued colour is
    // dropped. The set-up prepares one colour, which moves cyan from the queue to the kept colour
    // and leaves red waiting.
    fixture.game.GeneratorWeights = {0, 0, 1, 0, 0, 0, 1};
    fixture.game.ColorsQueue = {C::Cyan, C::Red};
    InitGeneratorCommand(fixture.game, fixture.generator).Execute();
    EXPECT_EQ(fixture.generator.GetCurrentWeights(), fixture.game.GeneratorWeights);
    EXPECT_EQ(fixture.generator.GetNextColor(), C::Cyan);
    EXPECT_EQ(fixture.generator.GetColorsQueue(), Colors{C::Red});
}

}  // namespace
}  // namespace Tidewell::Game
