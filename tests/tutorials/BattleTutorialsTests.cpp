#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "board/Game.h"
#include "core/Localization/LocalizationService.h"
#include "core/Localization/T.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Views/ViewState.h"
#include "platform/attribution/LocalAttributionSdk.h"
#include "platform/engine/Time.h"
#include "platform/render/Graphics.h"
#include "platform/render/Image.h"
#include "platform/render/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/core/ProfileClock.h"
#include "tests/level/GameSceneFixture.h"
#include "tutorials/Game/FirstTutorialController.h"
#include "tutorials/Game/GameTutorialController.h"
#include "tutorials/Overlay/TutorialView.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;
using Tutorials::FirstTutorialController;
using Tutorials::GameTutorialController;

constexpr const char* Overlay = "/UI/TutorialView";
constexpr const char* Speech = "/UI/TutorialView/Container/SpeechView/Plate/Speech";
constexpr const char* Confirm = "/UI/TutorialView/Container/SpeechView/Plate/ConfirmButton";
constexpr const char* Pointer = "/UI/TutorialView/Container/ElementPointer";
constexpr const char* SwordButton = "/UI/DownPanelView/Bar/Stats";
constexpr const char* UpgradePanel = "/UI/DownPanelView/UpgradePanel";

// The real game scene drawn off screen, for a player who has not seen the battle tutorials.
class BattleTutorials : public Testing::GameSceneFixture {
protected:
    BattleTutorials() { target = Render::RenderTarget::Offscreen; }
    void SetUp() override {
        GameSceneFixture::SetUp();
        player->CompletedTutorials.clear();
    }

    // A level as the lobby's fetch hands it over: with the player's own stats and books.
    std::shared_ptr<Game::StartGameOptions> Level(int id, int waves = 3) {
        auto level = Testing::MakeLevel(id, waves);
        level->BasePlayerStats = player->Stats;
        level->EquipPlayerStats = player->GetEquipPlayerStats();
        level->BaseFireBookStats = player->FireBookStats;
        level->BaseEarthBookStats = player->EarthBookStats;
        level->BaseAirBookStats = player->AirBookStats;
        return Testing::OptionsFor(level);
    }

    std::string locale = "en";

    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    Engine::Node* Tagged(const std::string& tag) { return app->GetRuntime().Scenes().FindWithTag(tag); }
    bool Active(const std::string& path) {
        Engine::Node* node = Find(path);
        return node != nullptr && node->ActiveInHierarchy();
    }
    Tutorials::TutorialView& View() { return *Find(Overlay)->GetComponent<Tutorials::TutorialView>(); }
    bool InProgress() { return Scene().Resolve<ViewState>()->TutorialInProgress; }
    std::string Said() { return Find(Speech)->GetComponent<UI::Label>()->Text(); }
    // The bubble says the key's translation, and it fits its plate above the confirm button.
    void ExpectSaid(const char* key) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Said(), Localization::T::GetString(key));
        auto* label = Find(Speech)->GetComponent<UI::Label>();
        const UI::LocalRect box = Find(Speech)->GetComponent<UI::RectTransform>()->Rect();
        const Render::Vector2 text = label->TextSize(box.width);
        EXPECT_LE(text.x, box.width);
        EXPECT_LE(text.y, box.height);
        EXPECT_LE(label->PreferredWidth(), box.width) << "each of the speech's own lines fits whole";
    }
    std::vector<std::string> Lifted() {
        std::vector<std::string> tags;
        for (const auto& pulled : View().PulledElements())
            if (Engine::Node* node = pulled.Element.Get()) tags.push_back(node->Tag());
        return tags;
    }
    bool Completed(const std::string& name) {
        const auto& done = player->CompletedTutorials;
        return std::find(done.begin(), done.end(), name) != done.end();
    }

    void PressConfirm() {
        ASSERT_TRUE(app->Events().Click(Confirm));
        app->GetRuntime().RunFrames(2);
    }
    // A press in the middle of the node, landing on whatever is on top there.
    void Tap(Engine::Node& node) {
        auto* rect = node.GetComponent<UI::RectTransform>();
        ASSERT_NE(rect, nullptr);
        app->Graphics().GetInput().InjectClick(rect->LocalToScreen(rect->Rect().Center()));
        app->GetRuntime().RunFrames(2);
    }
    // The centre of the node's top edge in world space, where a hand pointing down from above stands.
    static Engine::Vector3 TopOf(Engine::Node& node) {
        auto* rect = node.GetComponent<UI::RectTransform>();
        const auto corners = rect->WorldCorners();  // bottom-left, top-left, top-right, bottom-right
        return {(corners[1].x + corners[2].x) / 2, corners[1].y, 0};
    }
    void ExpectPointerOn(Engine::Node& node) {
        ASSERT_TRUE(Active(Pointer));
        const Engine::Vector3 hand = Find(Pointer)->WorldPosition();
        const Engine::Vector3 top = TopOf(node);
        // It bounces up to 15 units away from the edge.
        EXPECT_NEAR(hand.x, top.x, 1);
        EXPECT_NEAR(hand.y, top.y, 16);
    }

    // The steps of the soft-tutorial reports sent for the tutorial, in order.
    std::vector<int> Reported(const std::string& tutorial) {
        auto& sdk = dynamic_cast<Attribution::LocalAttributionSdk&>(
            *app->Project().GetContainer()->Resolve<Attribution::IAttributionSdk>());
        std::vector<int> steps;
        for (const auto& event : sdk.SentEvents()) {
            if (event.Name != "soft_tutorial" || event.Values.at(0).second != tutorial) continue;
            steps.push_back(std::stoi(event.Values.at(1).second));
        }
        return steps;
    }

    // The brightest point of the node's rect in a frame, on a grid of 40 by 40 points: its icons and texts
    // shine above the dim, halved under it.
    static int Glow(const Render::Image& frame, Engine::Node& node) {
        auto* rect = node.GetComponent<UI::RectTransform>();
        const UI::LocalRect box = rect->Rect();
        int brightest = 0;
        for (int i = 0; i < 40; ++i)
            for (int k = 0; k < 40; ++k) {
                const Render::Vector2 point =
                    rect->LocalToScreen({box.x + box.width * (static_cast<float>(i) + 0.5f) / 40,
                                         box.y + box.height * (static_cast<float>(k) + 0.5f) / 40});
                const Render::Color32 c = frame.PixelAt(static_cast<int>(point.x), static_cast<int>(point.y));
                brightest = std::max(brightest, c.r + c.g + c.b);
            }
        return brightest;
    }
    // Lifted in one frame, under the dim in the other.
    static void ExpectLiftedIn(const Render::Image& lifted, const Render::Image& dimmed, Engine::Node& node) {
        EXPECT_GT(Glow(lifted, node), Glow(dimmed, node) * 3 / 2) << node.Tag() << " is drawn above the dim";
    }

    // TIDEWELL_TUTORIAL_PNGS=<folder> keeps the pictures; otherwise they go to the test's data folder.
    Render::Image Shot(const std::string& name) {
        const char* kept = std::getenv("TIDEWELL_TUTORIAL_PNGS");
        const fs::path folder = kept != nullptr && *kept != '\0' ? fs::path(kept) : data.Path() / "pictures";
        fs::create_directories(folder);
        const fs::path png = folder / (locale + "-" + name + ".png");
        EXPECT_TRUE(app->SaveScreenshot(png)) << png;
        auto image = Render::Image::Load(png);
        EXPECT_TRUE(image) << png;
        return image ? std::move(image.Value()) : Render::Image();
    }
};

// The two tutorials walked through in each locale of the catalogs.
class BattleTutorialWalk : public BattleTutorials, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        BattleTutorials::SetUp();
        locale = GetParam();
        app->Project().GetContainer()->Resolve<Localization::LocalizationService>()->LoadLocalizationData(locale);
    }
};

// Level 1 appears with the battle paused under the greeting; the player confirms two narrator steps, then
// presses the sword button, the damage upgrade and the health upgrade, each lifted with the hand above it
// while the rest of the interface answers nothing. Then the battle starts and the tutorial is done for good.
TEST_P(BattleTutorialWalk, TheFirstLevelTutorialIsPressedThroughStepByStep) {
    Enter(Level(1));
    EXPECT_TRUE(InProgress());
    EXPECT_TRUE(View().Locked());
    EXPECT_EQ(Engine::Time::TimeScale(), 0) << "the battle is paused";
    Run(0.3);
    ExpectSaid("Pshh.. Pshh.. Reception-reception!\n Hello? Can you hear me?! \nWe are surrounded! wake up soon!");
    EXPECT_TRUE(Active(Confirm));
    EXPECT_FALSE(Active(Pointer));
    EXPECT_TRUE(Lifted().empty());
    const Render::Image greeting = Shot("first-1-greeting");

    PressConfirm();
    Run(0.3);
    ExpectSaid("There is no time to explain,\n it's time for adventure and magic!");
    Shot("first-2-no-time");

    PressConfirm();
    Run(0.3);
    ExpectSaid(
        "If I was inside the game,\nthere would DEFINITELY\nbe a blue button with a sword.\nAnd she would "
        "DEFINITELY be\nneeded in order to one day become\na legendary hero!");
    EXPECT_FALSE(Active(Confirm)) << "only the sword button ends this step";
    EXPECT_EQ(Lifted(), std::vector<std::string>{"PhysicDownButton"});
    ExpectPointerOn(*Find(SwordButton));
    ExpectLiftedIn(Shot("first-3-sword"), greeting, *Find(SwordButton));
    // Elsewhere a press lands on the backdrop: the speed plate keeps its speed and the step stays.
    Tap(*Find("/UI/TimeScalePlateView/Plus"));
    EXPECT_EQ(GameRecord().BattleTimeScale(), 1);
    EXPECT_EQ(Lifted(), std::vector<std::string>{"PhysicDownButton"});

    Tap(*Find(SwordButton));
    EXPECT_TRUE(Active(UpgradePanel)) << "the press reached the button itself";
    Run(0.6);
    Engine::Node* damage = Tagged("DamageUpgradeButton");
    ASSERT_NE(damage, nullptr);
    ExpectSaid(
        "A long time ago, a wise wizard told me,\n press the “damage” button and your “damage”\n will "
        "increase.Try it, my young disciple.");
    EXPECT_EQ(Lifted(), std::vector<std::string>{"DamageUpgradeButton"});
    ExpectPointerOn(*damage);
    const Render::Image damageStep = Shot("first-4-damage");
    Tap(*damage->Find("BuyButton"));
    Run(0.6);
    EXPECT_EQ(GameRecord().BattlePlayerStats.AttackDamage.BattleUpgradesCount, 1) << "the upgrade was bought";

    Engine::Node* health = Tagged("HealthUpgradeButton");
    ASSERT_NE(health, nullptr);
    ExpectSaid(
        "Then, he added: \n- “press the “Health” button \nand your “Health” will increase.” \nTry it, my "
        "young disciple.");
    EXPECT_EQ(Lifted(), std::vector<std::string>{"HealthUpgradeButton"});
    ExpectPointerOn(*health);
    const Render::Image healthStep = Shot("first-5-health");
    ExpectLiftedIn(damageStep, healthStep, *damage);
    ExpectLiftedIn(healthStep, damageStep, *health);
    EXPECT_EQ(startCount, 0) << "the level waits under the tutorial";
    EXPECT_TRUE(InProgress());

    const int savesBefore = saveCount;
    Tap(*health->Find("BuyButton"));
    EXPECT_FALSE(InProgress());
    EXPECT_FALSE(View().Locked());
    EXPECT_EQ(Engine::Time::TimeScale(), 1) << "the battle goes on at its speed";
    EXPECT_TRUE(Completed(FirstTutorialController::Name));
    EXPECT_GT(saveCount, savesBefore) << "stored at once";
    EXPECT_EQ(Reported(FirstTutorialController::Name), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    Run(0.6);
    EXPECT_EQ(startCount, 1);
    Shot("first-6-after");
}

// With none of its buttons in the scene it shows its two narrator steps, waits a moment and ends as done,
// reporting only those steps.
TEST_F(BattleTutorials, TheFirstLevelTutorialSkipsButtonsTheSceneLacks) {
    Enter(Level(1));
    Find(SwordButton)->SetTag("");
    Run(0.3);
    PressConfirm();
    PressConfirm();
    EXPECT_TRUE(InProgress()) << "the short wait between its steps";
    Run(0.3);
    EXPECT_FALSE(InProgress());
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_TRUE(Completed(FirstTutorialController::Name));
    EXPECT_EQ(Reported(FirstTutorialController::Name), (std::vector<int>{0, 1, 2}));
}

// A run cut short by the scene going away leaves the game unpaused and nothing recorded; the next visit
// of level 1 starts it from its greeting again. Once it is done, level 1 comes without it.
TEST_F(BattleTutorials, AFirstLevelTutorialCutShortPlaysAgainAndADoneOneNever) {
    Enter(Level(1));
    Run(0.3);
    PressConfirm();
    app->GetRuntime().Scenes().UnloadScene(Game::GameScene::Name);
    app->GetRuntime().RunFrames(3);
    EXPECT_EQ(Engine::Time::TimeScale(), 1) << "no frozen game behind a tutorial that is gone";
    EXPECT_FALSE(Completed(FirstTutorialController::Name));

    Enter(Level(1));
    EXPECT_TRUE(InProgress());
    Run(0.3);
    ExpectSaid("Pshh.. Pshh.. Reception-reception!\n Hello? Can you hear me?! \nWe are surrounded! wake up soon!");
    app->GetRuntime().Scenes().UnloadScene(Game::GameScene::Name);
    app->GetRuntime().RunFrames(3);

    player->CompletedTutorials = {FirstTutorialController::Name};
    Start(Level(1));
    EXPECT_FALSE(InProgress());
    EXPECT_EQ(startCount, 1);
}

// Level 2's first star comes with its second wave: the first wave passes, the second pauses the battle for
// seven narrator steps, each closed by its confirm button, lifting the stars, the wave, the crystals and the
// level's progress in turn; the last step keeps the progress lifted.
TEST_P(BattleTutorialWalk, TheWaveTutorialComesWithTheWaveOfTheFirstStarOnLevelTwo) {
    auto options = Level(2, 4);
    Game::LevelData& waves = options->LevelData->Data;
    waves.WawesForOneStar = 2;
    waves.WawesForTwoStar = 3;
    waves.WawesForThreeStar = 4;
    waves.Wawes[0].Dely = 1;
    waves.Wawes[1].Dely = 1;
    Start(options);
    ASSERT_TRUE(app->GetRuntime().RunUntil([this] { return GameRecord().CurrentWaweNumber >= 1; }, 600));
    EXPECT_FALSE(InProgress()) << "the first wave earns no star";
    ASSERT_TRUE(app->GetRuntime().RunUntil([this] { return InProgress(); }, 600));
    EXPECT_EQ(GameRecord().CurrentWaweNumber, 2);
    Run(0.3);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    EXPECT_TRUE(View().Locked());

    struct Step {
        const char* speech;
        std::vector<std::string> lifted;
    };
    const Step steps[] = {
        {"Oh, look, you've earned a star!", {"StarsProgressPlate"}},
        {"You earn stars when \nyou pass certain waves on the level!", {"WaveInfoPanel"}},
        {"The more stars you get,\nthe more crystals you earn!", {"SoftCurrencyPanel"}},
        {"And also, I'll tell you a secret…", {}},
        {"There's a very handy scale up here!\nIt shows at what stage\nof the level you are now!", {}},
        {"And maybe you already guessed it,\nbut when you get the last star on the level\n- the level does not end!",
         {"ProgressLevelPanel"}},
        {"If you stay further, you will earn\nmore crystals,and with each wave\nyou will increaseyour chances\nof "
         "knocking out some rare stuff!!!",
         {"ProgressLevelPanel"}},
    };
    std::vector<Render::Image> frames;
    int number = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(number);
        ExpectSaid(step.speech);
        EXPECT_TRUE(Active(Confirm));
        EXPECT_FALSE(Active(Pointer));
        EXPECT_EQ(Lifted(), step.lifted);
        EXPECT_EQ(Engine::Time::TimeScale(), 0) << "paused to the end";
        frames.push_back(Shot("wave-" + std::to_string(number)));
        PressConfirm();
        Run(0.3);
        ++number;
    }
    ASSERT_EQ(frames.size(), 7u);
    ExpectLiftedIn(frames[0], frames[1], *Tagged("StarsProgressPlate"));
    ExpectLiftedIn(frames[1], frames[0], *Tagged("WaveInfoPanel"));
    ExpectLiftedIn(frames[2], frames[1], *Tagged("SoftCurrencyPanel"));
    ExpectLiftedIn(frames[5], frames[4], *Tagged("ProgressLevelPanel"));
    ExpectLiftedIn(frames[6], frames[4], *Tagged("ProgressLevelPanel"));

    EXPECT_FALSE(InProgress());
    EXPECT_FALSE(View().Locked());
    EXPECT_TRUE(Lifted().empty());
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_TRUE(Completed(GameTutorialController::Name));
    EXPECT_EQ(Reported(GameTutorialController::Name), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(Completed(FirstTutorialController::Name)) << "level 2 has no first-level tutorial";
}

// An element the scene lacks leaves its step without it; the tutorial goes on to its end all the same.
TEST_F(BattleTutorials, AWaveTutorialStepWhoseElementIsMissingIsShownWithoutIt) {
    Enter(Level(2));
    Tagged("WaveInfoPanel")->SetTag("");
    Fire<Game::WaweStartedSignal>(Game::WaweOptions{1});
    Run(0.3);
    ASSERT_TRUE(InProgress());
    PressConfirm();
    Run(0.3);
    ExpectSaid("You earn stars when \nyou pass certain waves on the level!");
    EXPECT_TRUE(Lifted().empty());
    for (int step = 2; step <= 7; ++step) PressConfirm();
    EXPECT_FALSE(InProgress());
    EXPECT_TRUE(Completed(GameTutorialController::Name));
    EXPECT_EQ(Reported(GameTutorialController::Name), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

INSTANTIATE_TEST_SUITE_P(Locales, BattleTutorialWalk, ::testing::Values("en", "ru"));

// Level 1 only, once; the wave tutorial on level 2 only, with the wave that earns its first star.
TEST(BattleTutorialConditions, EachTutorialHasItsLevelAndMoment) {
    ApplicationSettings settings;
    Testing::ProfileClock clock;
    Player player(settings, clock);
    Game::Game game;
    game.LevelData = Testing::MakeLevel(1);
    game.LevelData->Data.WawesForOneStar = 3;
    EXPECT_TRUE(FirstTutorialController::ShouldBeShown(player, game));
    EXPECT_FALSE(GameTutorialController::ShouldBeShown(3, game, player)) << "not on level 1";
    game.LevelData->Id = 2;
    EXPECT_FALSE(FirstTutorialController::ShouldBeShown(player, game)) << "not on level 2";
    struct Case {
        int wave;
        bool shown;
    };
    for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{4, false}})
        EXPECT_EQ(GameTutorialController::ShouldBeShown(c.wave, game, player), c.shown) << c.wave;
    player.CompletedTutorials = {GameTutorialController::Name};
    EXPECT_FALSE(GameTutorialController::ShouldBeShown(3, game, player)) << "completed";
    game.LevelData->Id = 1;
    player.CompletedTutorials = {FirstTutorialController::Name};
    EXPECT_FALSE(FirstTutorialController::ShouldBeShown(player, game)) << "completed";
    game.LevelData = nullptr;
    EXPECT_FALSE(FirstTutorialController::ShouldBeShown(player, game)) << "no level";
}

}  // namespace
}  // namespace Tidewell
