/*
 * Drives the lucky camera event through won, lost and abandoned levels and checks its stage, its
 * bonus and its stored state. A level start spends the stage and remembers it; a win puts back the
 * remembered stage plus one, up to the last stage, while a loss or no result leaves it at zero.
 * Tests therefore read the bonus between levels, before the next start uses it up. The hooks only
 * act on a camera marked as runned, so nearly every test sets that first. Stages come from
 * ThreeStages unless a test passes its own settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "board/Game.h"
#include "core/Player/Player.h"
#include "core/Settings/ApplicationSettings.h"
#include "events/IEventsManager.h"
#include "events/LuckyCameraEvent.h"
#include "platform/json/Json.h"
#include "tests/core/ProfileClock.h"

namespace Tidewell::Testing {
namespace {

// Lets a camera be built without the real manager: saves are dropped and every lookup finds no
// active event, so state lives only in the camera under test.
class NoEvents final : public Events::IEventsManager {
public:
    void SaveEvent(Events::BaseGameEvent& gameEvent) override { (void)gameEvent; }

protected:
    Events::BaseGameEvent* FindActive(const std::type_info& type) override {
        (void)type;
        return nullptr;
    }
};

// The kind goes in as plain text, so a test can also pass a spelling that matches no known award.
Events::LuckyCameraAward Award(int count, const std::string& type) {
    Events::LuckyCameraAward award;
    award.AwardCount = count;
    award.TypeString = type;
    return award;
}

// The shipped stages' shape: extra moves everywhere, jokers from stage 1, a bomb and police later.
Events::LuckyCameraEventSettings ThreeStages() {
    Events::LuckyCameraEventSettings settings;
    // Stage 3 holds two Joker awards on purpose: a bonus of 3 jokers shows the first one counts,
    // where the last would give 9 and the sum 12.
    settings.Stages = {{1, {Award(2, "ExtraMoves")}},
                       {2, {Award(3, "ExtraMoves"), Award(2, "Joker"), Award(1, "Bomb")}},
                       {3, {Award(1, "Police"), Award(4, "ExtraMoves"), Award(3, "Joker"), Award(9, "Joker")}}};
    return settings;
}

class LuckyCamera : public testing::Test {
protected:
    // The camera comes back not runned, with an empty prototype; callers must call SetRunned(true)
    // or the level hooks ignore it.
    Events::LuckyCameraEvent Camera(Events::LuckyCameraEventSettings settings = ThreeStages()) {
        return Events::LuckyCameraEvent(manager, settings, Events::GameEventPrototype{});
    }
    // One level of `type`: 'W' won, 'L' lost, 'Q' left without a result.
    void Play(Events::LuckyCameraEvent& camera, char outcome, Game::LevelType type = Game::LevelType::MainChain) {
        // Each level gets a new Game, so only the camera carries anything from one level to the
        // next.
        Game::Game game;
        game.LevelType = type;
        camera.ProcessGameInit();
        // The start must come before the result, because a win climbs from the stage remembered
        // here. With 'Q' nothing follows, and the stage stays spent.
        camera.ProcessGameStart(game);
        if (outcome == 'W') camera.ProcessLevelComplete(game, player);
        if (outcome == 'L') camera.ProcessLevelLose(game);
    }

    NoEvents manager;
    ApplicationSettings application;
    ProfileClock clock;
    // Built from the two members above it, so it has to stay declared after them.
    Player player{application, clock};
};

// Each string is a run of levels for Play. "WWLW" goes 1, 2, 0, 1, and "WWWWLWW" goes 1, 2, 3, 3,
// 0, 1, 2: the fourth win stays on the top stage and a loss drops all the way, not by one step.
TEST_F(LuckyCamera, StagesClimbWithWinsAndFallOnALossOrAnUnfinishedLevel) {
    struct Case {
        const char* levels;
        int stage;
    };
    const std::vector<Case> cases{
        {"", 0},     {"W", 1},    {"WW", 2},  {"WWW", 3}, {"WWWW", 3}, {"WWWWWWW", 3}, {"WL", 0},      {"WWL", 0},
        {"WWWL", 0}, {"WWLW", 1}, {"LLW", 1}, {"WWQ", 0}, {"WWQW", 1}, {"L", 0},       {"WWWWLWW", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        // A new camera per case, so no stage leaks from the previous string.
        Events::LuckyCameraEvent camera = Camera();
        camera.SetRunned(true);
        for (const char* level = c.levels; *level != '\0'; ++level) Play(camera, *level);
        EXPECT_EQ(camera.Stage(), c.stage);
    }
}

TEST_F(LuckyCamera, StartingAMainChainLevelUsesTheStageUpAndRemembersIt) {
    Events::LuckyCameraEvent camera = Camera();
    camera.SetRunned(true);
    Play(camera, 'W');
    Play(camera, 'W');
    Game::Game game;
    // True reports that the start changed the camera: stage 2 moved into StageOnLevelStart and the
    // icon, and Stage fell to 0.
    EXPECT_TRUE(camera.ProcessGameStart(game));
    EXPECT_EQ(camera.Stage(), 0);
    EXPECT_EQ(camera.StageOnLevelStart(), 2);
    EXPECT_EQ(camera.LastIconStage(), 2);
    EXPECT_TRUE(camera.GetBoostersBonus().Boosters.empty()) << "the used-up stage gives nothing to a later read";
}

TEST_F(LuckyCamera, OtherLevelsAndAnUnstartedCameraChangeNothing) {
    Events::LuckyCameraEvent camera = Camera();
    camera.SetRunned(true);
    Play(camera, 'W');
    Play(camera, 'W');
    // The same camera goes through all four types, so a stage lost to one of them would also fail
    // the checks for the next.
    for (Game::LevelType type :
         {Game::LevelType::Endless, Game::LevelType::DayLevel, Game::LevelType::Raccoon, Game::LevelType::Treasure}) {
        Game::Game game;
        game.LevelType = type;
        EXPECT_FALSE(camera.ProcessGameStart(game));
        EXPECT_FALSE(camera.ProcessLevelComplete(game, player));
        EXPECT_FALSE(camera.ProcessLevelLose(game));
        EXPECT_EQ(camera.Stage(), 2);
        // Such a level still starts with the reached stage's bonus.
        EXPECT_EQ(camera.GetBoostersBonus().ExtraMoves, 3);
    }

    // The Game below is left as built, like the one whose start returned true in the test before,
    // so the missing SetRunned is what makes these hooks return false.
    Events::LuckyCameraEvent idle = Camera();
    Game::Game game;
    EXPECT_FALSE(idle.ProcessGameStart(game));
    EXPECT_FALSE(idle.ProcessLevelComplete(game, player));
    EXPECT_FALSE(idle.ProcessLevelLose(game));
    EXPECT_EQ(idle.Stage(), 0);
}

TEST_F(LuckyCamera, TheBonusOfEachStage) {
    struct Case {
        int wins;
        int moves;
        std::vector<Game::BonusElementType> boosters;
    };
    using Game::BonusElementType;
    // Moves are those of the reached stage alone, so stage 3 gives 4 and not 2 + 3 + 4. A booster
    // count becomes that many entries: a Joker award of 2 puts two Jokers in the list.
    const std::vector<Case> cases{
        {0, 0, {}},
        {1, 2, {}},
        {2, 3, {BonusElementType::Joker, BonusElementType::Joker}},
        // The first joker award counts; police and bombs give nothing.
        {3, 4, {BonusElementType::Joker, BonusElementType::Joker, BonusElementType::Joker}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wins);
        Events::LuckyCameraEvent camera = Camera();
        camera.SetRunned(true);
        for (int i = 0; i < c.wins; ++i) Play(camera, 'W');
        // Read after the last win and before another start, which would spend the stage and leave
        // the bonus empty.
        const Events::LuckyCameraEvent::Reward bonus = camera.GetBoostersBonus();
        EXPECT_EQ(bonus.ExtraMoves, c.moves);
        EXPECT_EQ(bonus.Boosters, c.boosters);
    }
}

TEST_F(LuckyCamera, AStageWithoutExtraMovesGivesNoneAndTheBonusGoesByPosition) {
    Events::LuckyCameraEventSettings settings;
    // Ids out of order and a misspelt kind: the first stage in the list is stage 1 all the same.
    settings.Stages = {{7, {Award(2, "Joker"), Award(5, "extramoves")}}, {1, {Award(6, "ExtraMoves")}}};
    Events::LuckyCameraEvent camera = Camera(settings);
    camera.SetRunned(true);
    Play(camera, 'W');
    const Events::LuckyCameraEvent::Reward bonus = camera.GetBoostersBonus();
    EXPECT_EQ(bonus.ExtraMoves, 0);
    EXPECT_EQ(bonus.Boosters.size(), 2u);
}

TEST_F(LuckyCamera, StoredStateHoldsItsThreeKeysAndClampsStagesToTheSettings) {
    Events::LuckyCameraEvent camera = Camera();
    camera.SetRunned(true);
    // Both flags are set so that the text below proves they are not written for this event.
    camera.SetWasStarted(true);
    camera.SetWasFinished(true);
    Play(camera, 'W');
    Play(camera, 'W');
    Events::EventStateDictionary data;
    camera.ToDictionary(data);
    // The comparison is on exact text, so key order matters too. The icon is 1 because the second
    // level started from stage 1, and its win then raised the stage to 2.
    EXPECT_EQ(Json::Write(Json::Value(data)), R"({"runned":true,"stage":2,"last_icon_stage":1})");

    struct Case {
        const char* stored;
        bool runned;
        int stage, icon;
    };
    // A runned value that is no boolean reads as false, 3.0 reads as stage 3, and a missing icon
    // reads as 0. Out of range values are clamped: 9 becomes 3 and -4 becomes 0.
    const std::vector<Case> cases{
        {R"({"runned":true,"stage":2,"last_icon_stage":1})", true, 2, 1},
        {R"({"runned":1,"stage":3.0})", false, 3, 0},
        // More stages than the settings hold (a stored state of a longer ladder) or fewer than none.
        {R"({"runned":true,"stage":9,"last_icon_stage":-4})", true, 3, 0},
        {R"({"was_started":true,"was_finished":true})", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Events::LuckyCameraEvent restored = Camera();
        Json::Value parsed;
        ASSERT_TRUE(Json::Read(c.stored, parsed));
        restored.FromDictionary(parsed.AsObject());
        EXPECT_EQ(restored.Runned(), c.runned);
        EXPECT_EQ(restored.Stage(), c.stage);
        EXPECT_EQ(restored.LastIconStage(), c.icon);
        EXPECT_FALSE(restored.WasStarted());
        EXPECT_FALSE(restored.WasFinished());
        // The bonus is looked up by the restored stage, so each stored value must end as a stage
        // the lookup can handle.
        EXPECT_NO_THROW((void)restored.GetBoostersBonus());
    }

    // Without stages every stage is none and so is the bonus.
    Events::LuckyCameraEvent empty = Camera(Events::LuckyCameraEventSettings{});
    empty.SetRunned(true);
    Play(empty, 'W');
    // The cap is the number of stages, here zero, so a win has nowhere to climb.
    EXPECT_EQ(empty.Stage(), 0);
    EXPECT_EQ(empty.GetBoostersBonus().ExtraMoves, 0);
}

TEST_F(LuckyCamera, ResetClearsTheStageButNotRunnedOrTheIcon) {
    Events::LuckyCameraEvent camera = Camera();
    camera.SetRunned(true);
    Play(camera, 'W');
    Play(camera, 'W');
    // Before the reset the stage is 2, and both the start stage and the icon are 1 from the second
    // level's start. Only the icon keeps its value.
    camera.ResetEventState();
    EXPECT_EQ(camera.Stage(), 0);
    EXPECT_EQ(camera.StageOnLevelStart(), 0);
    EXPECT_EQ(camera.LastIconStage(), 1);
    EXPECT_TRUE(camera.Runned());
}

TEST(LuckyCameraSettings, StagesAreFoundByTheirIdBroughtIntoRange) {
    Events::LuckyCameraEventSettings settings = ThreeStages();
    EXPECT_EQ(settings.GetMaxStageId(), 3);
    // GetStage searches by id, unlike the bonus, which goes by position. Ids outside the range
    // move to the nearest end: 0 finds stage 1 and 12 finds stage 3.
    EXPECT_EQ(settings.GetStage(0)->StageId, 1);
    EXPECT_EQ(settings.GetStage(2)->StageId, 2);
    EXPECT_EQ(settings.GetStage(12)->StageId, 3);
    // With no stages there is nothing to clamp to and the result is null, so callers have to check
    // it.
    EXPECT_EQ(Events::LuckyCameraEventSettings{}.GetStage(1), nullptr);

    Events::LuckyCameraAward award = Award(1, "Nothing");
    EXPECT_EQ(award.Type(), Events::LuckyCameraAwardType::None);
    // The kind is kept as its text: SetType rewrites TypeString and Type() reads it back, with
    // unknown text giving None.
    award.SetType(Events::LuckyCameraAwardType::Bomb);
    EXPECT_EQ(award.TypeString, "Bomb");
    EXPECT_EQ(award.Type(), Events::LuckyCameraAwardType::Bomb);
}

}  // namespace
}  // namespace Tidewell::Testing
