/*
 * Checks the life of a level goal apart from a running game: set-up works out the required amount
 * from the board, Validate decides whether a removed node counts, and TaskHelpers supplies icon
 * and description. The cases sit in tables that pair a goal factory with a drawn board or cell and
 * the expected answer. A factory is used rather than a goal because set-up changes the goal, so
 * each check needs a fresh one. The last tests install a translated catalog for a while and take
 * it out again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/Tasks/ActivateSatellitesTask.h"
#include "board/Tasks/CollectArtifactExitTask.h"
#include "board/Tasks/CollectArtifactTask.h"
#include "board/Tasks/CollectBarriersTask.h"
#include "board/Tasks/CollectBoxesTask.h"
#include "board/Tasks/CollectBuoysTask.h"
#include "board/Tasks/CollectChargesTask.h"
#include "board/Tasks/CollectChestsTask.h"
#include "board/Tasks/CollectChipsTask.h"
#include "board/Tasks/CollectContainersTask.h"
#include "board/Tasks/CollectLocksTask.h"
#include "board/Tasks/CollectOilTask.h"
#include "board/Tasks/CollectPlagueTask.h"
#include "board/Tasks/CollectRandomContainersTask.h"
#include "board/Tasks/CollectShellsTask.h"
#include "board/Tasks/CollectSleepTask.h"
#include "board/Tasks/CollectTurtlesTask.h"
#include "board/Tasks/CollectVolcanoesTask.h"
#include "board/Tasks/EscortTask.h"
#include "board/Tasks/FreeFloorStripsTask.h"
#include "board/Tasks/FreeFloorTilesTask.h"
#include "board/Tasks/SpreadFloorTilesTask.h"
#include "board/Tasks/TaskHelpers.h"
#include "core/Localization/T.h"
#include "platform/engine/Files.h"
#include "platform/i18n/Catalog.h"
#include "tests/board/TextBoard.h"

namespace Tidewell::Game {
namespace {

using Testing::TextBoard;

using MakeGoal = std::function<std::shared_ptr<BaseTask>(int amount)>;

// Wraps a goal class in a factory, so that goals of different classes fit in one table. It works
// for classes whose constructor takes just the amount; chip goals also need a colour and have
// their own factory.
template <class Goal>
MakeGoal Make() {
    return [](int amount) { return std::make_shared<Goal>(amount); };
}

MakeGoal Chips(ElementColor color) {
    return [color](int amount) { return std::make_shared<CollectChipsTask>(amount, color); };
}

// What a goal asks for after set-up on a board.
int Required(const MakeGoal& make, int amount, const std::vector<std::string>& rows) {
    // The field must be in place before set-up, which counts the pieces on it. Game and goal are
    // made anew for each call, so no count carries over from one case to the next.
    Game game;
    game.Field = TextBoard(rows).Field;
    auto goal = make(amount);
    goal->Setup(game);
    return goal->RequiredAmount();
}

struct SetupCase {
    const char* goal;
    MakeGoal make;
    std::vector<std::string> board;
    int required;  // without a stated amount
};

// Each board also holds pieces the goal must not count: other kinds, and its kind where the rule excludes it
// (behind a decorator for the goals that test the cell's own piece, a wrong level or colour).
const std::vector<SetupCase>& SetupCases() {
    // Built on the first call and shared by two tests, which only read it. In the first row five
    // red chips count, four in the upper row and one on oil in the lower, with their ropes, boxes
    // and dirt making no difference. In the barrier row just K2 counts: the two k cells are
    // dummies, and K1 sits behind a rope. For boxes the outermost decorator decides, so R1:X:r is
    // left out.
    static const std::vector<SetupCase> cases{
        {"red chips, decorated ones too", Chips(ElementColor::Red), {"r R2:r Xg:r D:R1:r", "b R1:b r/o ."}, 5},
        {"artifacts, decorated ones too", Make<CollectArtifactTask>(), {"F R1:F G r"}, 2},
        {"artifact exits, decorated ones too", Make<CollectArtifactExitTask>(), {"G D:G F ."}, 2},
        {"barriers", Make<CollectBarriersTask>(), {"K2 k k R1:K1"}, 1},
        {"boxes", Make<CollectBoxesTask>(), {"X:r Xr:b R1:X:r D:r"}, 2},
        {"buoys", Make<CollectBuoysTask>(), {"U1 U2r U3 R1:U1"}, 3},
        {"locks", Make<CollectLocksTask>(), {"R1:r R3t:b X:R1:r D:g"}, 2},
        {"shells", Make<CollectShellsTask>(), {"S1 S2 R1:S1 T"}, 2},
        {"sleep", Make<CollectSleepTask>(), {"D:r Dt:b R1:D:r X:r"}, 2},
        {"plague", Make<CollectPlagueTask>(), {"Z Z R1:Z I"}, 2},
        {"turtles", Make<CollectTurtlesTask>(), {"T T R1:T S1"}, 2},
        {"active volcanoes only", Make<CollectVolcanoesTask>(), {"V1 V2 V3 A2"}, 2},
        {"charges of any level", Make<CollectChargesTask>(), {"Q1 Q2 R1:Q1 ."}, 2},
        {"containers, not random ones", Make<CollectContainersTask>(), {"Nrg n Mr m", "n n m m"}, 1},
        {"random containers, not plain ones", Make<CollectRandomContainersTask>(), {"Nrg n Mr m", "n n m m"}, 1},
        {"chests", Make<CollectChestsTask>(), {"H1 H2 R1:H1 r"}, 2},
        {"cells on oil, whatever they hold", Make<CollectOilTask>(), {"r/o ./o R1:b/o r/s"}, 3},
        {"escorts, not their cars", Make<EscortTask>(), {"E1 Y1 E2 W"}, 2},
        {"satellites", Make<ActivateSatellitesTask>(), {"A1 A2 R1:A1 V2"}, 2},
        {"pads", Make<FreeFloorTilesTask>(), {"./p r/p ./s ./o"}, 2},
        {"strips", Make<FreeFloorStripsTask>(), {"./t1> ./u ./p ."}, 1},
    };
    return cases;
}

TEST(LevelGoals, WithoutAStatedAmountSetUpCountsTheKindOnTheBoard) {
    for (const auto& c : SetupCases()) {
        // With an amount of 0 the goal takes the count from the board.
        EXPECT_EQ(Required(c.make, 0, c.board), c.required) << c.goal;
        // Any amount below 1 means all of them.
        EXPECT_EQ(Required(c.make, -2, c.board), c.required) << c.goal;
        // A stated amount is kept as it is, even when the board holds fewer pieces of the kind; no
        // board in the table has seven.
        EXPECT_EQ(Required(c.make, 7, c.board), 7) << c.goal;
    }
}

TEST(LevelGoals, AGoalWithNoneOfItsKindOnTheBoardIsCompleteFromTheStart) {
    for (const auto& c : SetupCases()) {
        Game game;
        // The board has chips in three colours, none of them red, and a hole, which set-up must
        // step over when it counts.
        game.Field = TextBoard({"p b y", ". @. #"}).Field;
        auto goal = c.make(0);
        goal->Setup(game);
        // A count of 0 must not be mistaken for a goal still waiting for its amount: nothing is
        // required, so nothing is left to collect.
        EXPECT_EQ(goal->RequiredAmount(), 0) << c.goal;
        EXPECT_TRUE(goal->Completed()) << c.goal;
    }
}

TEST(LevelGoals, TheSpreadGoalKeepsItsAmountWhateverTheBoard) {
    // The board has three spread tiles, yet an amount of 0 stays 0 and does not become 3. For this
    // goal 0 does not mean all of them, unlike for the goals in the table above.
    for (int amount : {0, 4}) {
        Game game;
        game.Field = TextBoard({"./s ./s r/s"}).Field;
        SpreadFloorTilesTask goal(amount);
        goal.Setup(game);
        EXPECT_EQ(goal.RequiredAmount(), amount);
        EXPECT_EQ(goal.Completed(), amount == 0);
    }
}

TEST(LevelGoals, BoxAndBuoyGoalsNoteAColouredOneWhateverTheAmount) {
    // The game is destroyed when the lambda returns, so the checks below read only values that the
    // goal keeps itself. The goal type stays the concrete one, which gives access to Color.
    const auto setUp = [](auto goal, const std::vector<std::string>& rows) {
        Game game;
        game.Field = TextBoard(rows).Field;
        goal->Setup(game);
        return goal;
    };
    auto counted = setUp(std::make_shared<CollectBuoysTask>(0), {"U1 U2 U1r"});
    EXPECT_EQ(counted->RequiredAmount(), 3);
    EXPECT_TRUE(counted->Color);
    // With a stated amount there is no need to count, but the board still has to be searched for a
    // coloured buoy. If set-up returned early here, the goal would show the icon for plain buoys.
    auto stated = setUp(std::make_shared<CollectBuoysTask>(5), {"U1 U2 U1r"});
    EXPECT_EQ(stated->RequiredAmount(), 5);
    EXPECT_TRUE(stated->Color);
    EXPECT_FALSE(setUp(std::make_shared<CollectBuoysTask>(0), {"U1 U2 b"})->Color);

    EXPECT_TRUE(setUp(std::make_shared<CollectBoxesTask>(2), {"X:r Xb:r"})->Color);
    // The boxes have no colour, although the chips inside them do. The colour of the piece in the
    // box must not set the flag.
    EXPECT_FALSE(setUp(std::make_shared<CollectBoxesTask>(0), {"X:r X:b"})->Color);
    EXPECT_FALSE(setUp(std::make_shared<CollectTurtlesTask>(0), {"T"})->Color);
}

// A removed node drawn as one board cell: its piece, or its floor tile when it has no piece.
std::shared_ptr<INode> Node(const std::string& cell) {
    // The board goes out of scope on return, and the shared pointer keeps the node alive. A piece
    // takes precedence over the floor, so "r/o" gives the chip and "./o" the oil. For "R1:r" the
    // node stands for the rope too, which is why the lock goal counts it and the red chip goal
    // does not. A cell with neither piece nor floor would give null.
    const TextBoard board({cell});
    auto& slot = board.At(0, 0);
    if (slot.Element) return slot.Element;
    return slot.Floor;
}

// The ways of removal that the goals tell apart; Options turns each into the options the game
// would pass.
enum class By { Match, Disappear, Bomb, Police, Destroyer };

// A match leaves the options at their defaults. Bomb and police set both the source piece and the
// booster type, while the destroyer sets a source without a booster. A goal that should react to
// the destroyer therefore has to look at the source.
RemoveElementOptions Options(By by) {
    RemoveElementOptions options;
    switch (by) {
        case By::Match:
            break;
        case By::Disappear:
            options.Disappear = true;
            break;
        case By::Bomb:
            options.Source = std::make_shared<Bomb>(ElementDirection::Down, false);
            options.Booster = BoosterType::Bomb;
            break;
        case By::Police:
            options.Source = std::make_shared<Police>(ElementDirection::Down, false);
            options.Booster = BoosterType::Police;
            break;
        case By::Destroyer:
            options.Source = std::make_shared<Destroyer>(ElementDirection::Left);
            break;
    }
    return options;
}

struct ValidateCase {
    const char* goal;
    MakeGoal make;
    const char* node;
    By by;
    bool counts;
};

TEST(LevelGoals, ARemovedNodeCountsByTheGoalsRule) {
    // Pieces with levels show the main rule. U2 and R2 do not count in a match, as one level goes
    // and the piece stays, but they count under a bomb, the police or a destroyer, as the rows
    // show for each. Shells differ: S2 counts under the destroyer alone. Containers count once
    // they hold no colour, so "N" counts and "Nr" does not. Disappearing counts for artifacts but
    // not for chips.
    const ValidateCase cases[] = {
        {"red chips", Chips(ElementColor::Red), "r", By::Match, true},
        {"red chips", Chips(ElementColor::Red), "r", By::Bomb, true},
        {"red chips", Chips(ElementColor::Red), "r", By::Disappear, false},
        {"red chips", Chips(ElementColor::Red), "b", By::Match, false},
        {"red chips", Chips(ElementColor::Red), "R1:r", By::Match, false},  // the rope goes, the chip stays
        {"artifacts", Make<CollectArtifactTask>(), "F", By::Disappear, true},
        {"artifacts", Make<CollectArtifactTask>(), "G", By::Disappear, false},
        {"artifact exits", Make<CollectArtifactExitTask>(), "G", By::Disappear, true},
        {"artifact exits", Make<CollectArtifactExitTask>(), "F", By::Disappear, false},
        {"barriers", Make<CollectBarriersTask>(), "K2", By::Match, true},
        {"barriers", Make<CollectBarriersTask>(), "k", By::Match, false},
        {"boxes", Make<CollectBoxesTask>(), "Xr:b", By::Match, true},
        {"boxes", Make<CollectBoxesTask>(), "D:b", By::Match, false},
        {"buoys", Make<CollectBuoysTask>(), "U1", By::Match, true},
        {"buoys", Make<CollectBuoysTask>(), "U2", By::Match, false},
        {"buoys", Make<CollectBuoysTask>(), "U2", By::Disappear, false},
        {"buoys", Make<CollectBuoysTask>(), "U2", By::Bomb, true},
        {"buoys", Make<CollectBuoysTask>(), "U3r", By::Police, true},
        {"buoys", Make<CollectBuoysTask>(), "U2", By::Destroyer, true},
        {"buoys", Make<CollectBuoysTask>(), "S1", By::Bomb, false},
        {"locks", Make<CollectLocksTask>(), "R1:r", By::Match, true},
        {"locks", Make<CollectLocksTask>(), "R2:r", By::Match, false},
        {"locks", Make<CollectLocksTask>(), "R3:r", By::Bomb, true},
        {"locks", Make<CollectLocksTask>(), "R2:r", By::Police, true},
        {"locks", Make<CollectLocksTask>(), "R2:r", By::Destroyer, true},
        {"locks", Make<CollectLocksTask>(), "D:r", By::Bomb, false},
        {"shells", Make<CollectShellsTask>(), "S1", By::Match, true},
        {"shells", Make<CollectShellsTask>(), "S2", By::Match, false},
        {"shells", Make<CollectShellsTask>(), "S2", By::Bomb, false},
        {"shells", Make<CollectShellsTask>(), "S2", By::Police, false},
        {"shells", Make<CollectShellsTask>(), "S2", By::Destroyer, true},
        {"sleep", Make<CollectSleepTask>(), "Dt:r", By::Match, true},
        {"sleep", Make<CollectSleepTask>(), "X:r", By::Match, false},
        {"plague", Make<CollectPlagueTask>(), "Z", By::Match, true},
        {"plague", Make<CollectPlagueTask>(), "R1:Z", By::Match, false},
        {"turtles", Make<CollectTurtlesTask>(), "T", By::Match, true},
        {"turtles", Make<CollectTurtlesTask>(), "I", By::Match, false},
        {"volcanoes", Make<CollectVolcanoesTask>(), "V2", By::Match, true},
        {"volcanoes", Make<CollectVolcanoesTask>(), "V1", By::Match, false},
        {"volcanoes", Make<CollectVolcanoesTask>(), "V1", By::Disappear, false},
        {"charges", Make<CollectChargesTask>(), "Q2", By::Disappear, true},
        {"charges", Make<CollectChargesTask>(), "Q1", By::Match, false},
        {"containers", Make<CollectContainersTask>(), "N", By::Match, true},
        {"containers", Make<CollectContainersTask>(), "Nr", By::Match, false},
        {"containers", Make<CollectContainersTask>(), "M", By::Match, false},
        {"containers", Make<CollectContainersTask>(), "n", By::Disappear, false},
        {"random containers", Make<CollectRandomContainersTask>(), "M", By::Match, true},
        {"random containers", Make<CollectRandomContainersTask>(), "Mbg", By::Match, false},
        {"random containers", Make<CollectRandomContainersTask>(), "N", By::Match, false},
        {"chests", Make<CollectChestsTask>(), "H1", By::Match, false},
        {"chests", Make<CollectChestsTask>(), "H2", By::Disappear, false},
        {"oil", Make<CollectOilTask>(), "./o", By::Match, true},
        {"oil", Make<CollectOilTask>(), "./s", By::Match, false},
        {"oil", Make<CollectOilTask>(), "r/o", By::Match, false},  // the chip on the oil
        {"escorts", Make<EscortTask>(), "E1", By::Disappear, true},
        {"escorts", Make<EscortTask>(), "Y1", By::Disappear, false},
        {"satellites", Make<ActivateSatellitesTask>(), "A1", By::Disappear, false},
        {"spread", Make<SpreadFloorTilesTask>(), "./s", By::Match, true},
        {"spread", Make<SpreadFloorTilesTask>(), "./o", By::Match, false},
        {"pads", Make<FreeFloorTilesTask>(), "./p", By::Match, false},
        {"strips", Make<FreeFloorStripsTask>(), "./t1", By::Match, false},
    };
    for (const auto& c : cases) {
        // The amount plays no part in Validate here. Set-up is not run, so the answer rests on the
        // node and the options alone.
        auto goal = c.make(3);
        EXPECT_EQ(goal->Validate(Node(c.node), Options(c.by)), c.counts) << c.goal << " \"" << c.node << "\"";
        // A removal without a node must be answered with false and must not crash, whatever the
        // goal and the way of removal.
        EXPECT_FALSE(goal->Validate(nullptr, Options(c.by))) << c.goal << " no node";
    }
}

struct TextCase {
    const char* goal;
    std::shared_ptr<ITask> task;
    const char* icon;
    const char* description;  // none: asking throws
};

std::vector<TextCase> TextCases() {
    // Set-up, which would find coloured boxes on a board, is not run here, so the flag is set by
    // hand. It changes the icon, while the description stays the same.
    auto colouredBoxes = std::make_shared<CollectBoxesTask>(1);
    colouredBoxes->Color = true;
    auto colouredBuoys = std::make_shared<CollectBuoysTask>(1);
    colouredBuoys->Color = true;
    // The list is built anew for each caller. Artifacts and artifact exits share an icon but not a
    // description. The five goals without a description all show the satellite icon, as does the
    // satellite goal itself. Texts are compared character by character, so a change of wording has
    // to be made here as well.
    return {
        {"purple chips", std::make_shared<CollectChipsTask>(1, ElementColor::Purple), "task_purple",
         "Collect all the pieces"},
        {"blue chips", std::make_shared<CollectChipsTask>(1, ElementColor::Blue), "task_blue",
         "Collect all the pieces"},
        {"red chips", std::make_shared<CollectChipsTask>(1, ElementColor::Red), "task_red", "Collect all the pieces"},
        {"yellow chips", std::make_shared<CollectChipsTask>(1, ElementColor::Yellow), "task_yellow",
         "Collect all the pieces"},
        {"green chips", std::make_shared<CollectChipsTask>(1, ElementColor::Green), "task_green",
         "Collect all the pieces"},
        {"orange chips", std::make_shared<CollectChipsTask>(1, ElementColor::Orange), "task_orange",
         "Collect all the pieces"},
        {"cyan chips", std::make_shared<CollectChipsTask>(1, ElementColor::Cyan), "task_cyan",
         "Collect all the pieces"},
        {"artifacts", std::make_shared<CollectArtifactTask>(1), "task_artifact", "Collect all penguins"},
        {"artifact exits", std::make_shared<CollectArtifactExitTask>(1), "task_artifact", "Collect all taxis"},
        {"barriers", std::make_shared<CollectBarriersTask>(1), "task_barrier", "Collect all the barriers"},
        {"boxes", std::make_shared<CollectBoxesTask>(1), "task_boxes", "Collect all the boxes"},
        {"coloured boxes", colouredBoxes, "task_boxes_color", "Collect all the boxes"},
        {"buoys", std::make_shared<CollectBuoysTask>(1), "task_buoy", "Collect all the buoys"},
        {"coloured buoys", colouredBuoys, "task_buoy_color", "Collect all the buoys"},
        {"locks", std::make_shared<CollectLocksTask>(1), "task_locks", "Collect all the locks"},
        {"shells", std::make_shared<CollectShellsTask>(1), "task_shell", "Collect all the chickens"},
        {"sleep", std::make_shared<CollectSleepTask>(1), "task_sleep", "Collect all the sleep"},
        {"plague", std::make_shared<CollectPlagueTask>(1), "task_plague", "Clean up all the smog"},
        {"turtles", std::make_shared<CollectTurtlesTask>(1), "task_turtle", "Collect all the turtles"},
        {"volcanoes", std::make_shared<CollectVolcanoesTask>(1), "task_volcano", "Dactivate all the volcanoes"},
        {"charges", std::make_shared<CollectChargesTask>(1), "task_satellite", nullptr},
        {"containers", std::make_shared<CollectContainersTask>(1), "task_satellite", nullptr},
        {"random containers", std::make_shared<CollectRandomContainersTask>(1), "task_satellite", nullptr},
        {"chests", std::make_shared<CollectChestsTask>(1), "task_satellite", nullptr},
        {"oil", std::make_shared<CollectOilTask>(1), "task_oil", "Collect all the oil"},
        {"escorts", std::make_shared<EscortTask>(1), "task_escort", "Collect all the trains"},
        {"satellites", std::make_shared<ActivateSatellitesTask>(1), "task_satellite", "Activate all the satellites"},
        {"spread", std::make_shared<SpreadFloorTilesTask>(1), "task_spread", "Spread the grass"},
        {"pads", std::make_shared<FreeFloorTilesTask>(1), "task_pad", "Free all the whales"},
        {"strips", std::make_shared<FreeFloorStripsTask>(1), "task_satellite", nullptr},
    };
}

std::string ThrownBy(const std::function<void()>& call) {
    // Returns the message as a string, because the exception object is gone after the handler.
    // "nothing" means that the call came back normally. An exception of another type is not caught
    // here and fails the test.
    try {
        call();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "nothing";
}

TEST(TaskHelpers, EveryGoalHasItsIconAndAllButFiveTheirDescription) {
    const Game game;
    for (const auto& c : TextCases()) {
        EXPECT_EQ(TaskHelpers::GetTaskIconNameByTask(*c.task, game), c.icon) << c.goal;
        if (c.description != nullptr) {
            EXPECT_EQ(TaskHelpers::GetTaskDescriptionByTask(*c.task), c.description) << c.goal;
        } else {
            // Asking for the missing description must throw. An empty text would leave the player
            // with a goal that has no explanation, and nobody would notice.
            EXPECT_EQ(ThrownBy([&] { TaskHelpers::GetTaskDescriptionByTask(*c.task); }), "Unknown task type") << c.goal;
        }
    }
}

// A complete goal that the helpers have no entry for. It derives straight from BaseTask, so it
// cannot be taken for one of the listed goals.
class UnlistedGoal : public BaseTask {
public:
    using BaseTask::BaseTask;
    bool Validate(const std::shared_ptr<INode>& /*node*/, const RemoveElementOptions& /*options*/) override {
        return false;
    }
    void Setup(Tidewell::Game::Game& /*game*/) override {}
};

TEST(TaskHelpers, AnUnlistedGoalOrAColourOutsideTheSevenIsUnknown) {
    const Game game;
    const UnlistedGoal unlisted(1);
    EXPECT_EQ(ThrownBy([&] { TaskHelpers::GetTaskIconNameByTask(unlisted, game); }), "Unknown task type");
    EXPECT_EQ(ThrownBy([&] { TaskHelpers::GetTaskDescriptionByTask(unlisted); }), "Unknown task type");
    // The seven colours have the values 0 to 6, so 7 is the first one outside. The icon depends on
    // the colour and cannot be found, whereas the description is the same for all chip goals and
    // is still given.
    const CollectChipsTask odd(1, static_cast<ElementColor>(7));
    EXPECT_EQ(ThrownBy([&] { TaskHelpers::GetTaskIconNameByTask(odd, game); }), "Unknown task type");
    EXPECT_EQ(TaskHelpers::GetTaskDescriptionByTask(odd), "Collect all the pieces");
}

// The shipped Russian catalog, installed for one test.
class RussianCatalog {
public:
    // Failures are noted with EXPECT, as ASSERT cannot be used in a constructor. If the file
    // cannot be read, an empty byte list goes to the catalog reader, and a catalog that does not
    // read is not installed. The test then fails on the untranslated texts as well.
    RussianCatalog() {
        const auto bytes = Engine::Files::ReadBytes(std::filesystem::path(TIDEWELL_ASSETS_DIR) / "Locale" / "ru" /
                                                    "LC_MESSAGES" / "messages.mo");
        EXPECT_TRUE(bytes) << bytes.Error();
        auto catalog = I18n::Catalog::Read(bytes ? bytes.Value() : std::vector<std::uint8_t>{});
        EXPECT_TRUE(catalog) << catalog.Error();
        if (catalog) Localization::T::Initialize(std::move(catalog).Value());
    }
    // The installed catalog is global to the program. Putting an empty one back restores the
    // English texts, without which tests that run later and compare descriptions would meet
    // Russian ones.
    ~RussianCatalog() { Localization::T::Initialize(I18n::Catalog{}); }
    // A copy would reset the catalog when it is destroyed, while the first object is still in use.
    RussianCatalog(const RussianCatalog&) = delete;
    RussianCatalog& operator=(const RussianCatalog&) = delete;
};

TEST(TaskHelpers, DescriptionsAreTranslatedInEveryCatalog) {
    // Must be created before the first description is asked for and live to the end of the test,
    // as its destructor takes the translation out again.
    const RussianCatalog russian;
    for (const auto& c : TextCases()) {
        if (c.description == nullptr) continue;
        const auto text = TaskHelpers::GetTaskDescriptionByTask(*c.task);
        EXPECT_FALSE(text.empty()) << c.goal;
        // Without a translation the English text would come back, so a text that differs from it
        // shows that the catalog has an entry.
        EXPECT_NE(text, c.description) << c.goal << ": no Russian text";
    }
    // One text is checked word for word, since the loop above would also accept a wrong
    // translation.
    EXPECT_EQ(TaskHelpers::GetTaskDescriptionByTask(FreeFloorTilesTask(1)), "Освободи всех китов");
}

}  // namespace
}  // namespace Tidewell::Game
