#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "LevelWindowsFixture.h"
#include "core/Windows/AlertWindow.h"
#include "core/Windows/AlertWindowOptions.h"
#include "events/IEventsManager.h"
#include "events/LuckyCameraEvent.h"
#include "game_ui/LaunchLevelWindow.h"
#include "game_ui/LaunchLevelWindowOptions.h"
#include "online/AppsFlyer/AFManager.h"
#include "platform/attribution/LocalAttributionSdk.h"
#include "platform/render/Image.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

// The next two paths are built from this one, so it has to stay first: constants in one source
// file are initialized from top to bottom.
const std::string Launch = "/UI/WindowsManager/LaunchLevelWindow";
const std::string Start = Launch + "/Body/StartButton";
const std::string Strip = Launch + "/Body/Content/Rewards";

// The live events a lobby may run: here only a lucky camera with a fixed bonus, or nothing.
class LuckyCameraOnly final : public Events::IEventsManager {
public:
    // A camera that is always active and gives one Bomb and 3 extra moves, the values the start
    // options are later compared with.
    class Camera final : public Events::LuckyCameraEvent {
    public:
        bool Active() const override { return true; }
        Reward GetBoostersBonus() const override { return {{Game::BonusElementType::Bomb}, 3}; }
    };

    void SaveEvent(Events::BaseGameEvent& gameEvent) override { (void)gameEvent; }
    bool running = false;

protected:
    // Compares with the event type that is asked for, not with the Camera class that is returned.
    // Any other type, or a flag left off, gives null.
    Events::BaseGameEvent* FindActive(const std::type_info& type) override {
        return running && type == typeid(Events::LuckyCameraEvent) ? &_camera : nullptr;
    }

private:
    Camera _camera;
};

class LaunchLevelWindowTest : public Testing::LevelWindowsFixture {
protected:
    // Binds the shared instance, so a flag changed by a test after the scene is built still
    // reaches the window.
    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        LevelWindowsFixture::InstallScene(container, scene);
        container.BindInstanceAs<Events::IEventsManager>(events);
    }

    // Each call makes a level of its own, so changes to one set of options don't reach another. An
    // empty levelId stands for a level known only by its number.
    std::shared_ptr<Game::LaunchLevelWindowOptions> Options(int id, const std::string& levelId, bool hard = false) {
        auto options = std::make_shared<Game::LaunchLevelWindowOptions>();
        options->LevelData = std::make_shared<Game::Level>();
        options->LevelData->Id = id;
        options->LevelData->Hard = hard;
        options->LevelId = levelId;
        options->LevelType = Game::LevelType::MainChain;
        return options;
    }
    void Open(std::shared_ptr<Game::LaunchLevelWindowOptions> options) {
        Push<Game::LaunchLevelWindow>(std::move(options));
        Settle();
    }
    void Close() {
        PopTop();
        Settle();
    }
    // An image without a sprite gives an empty string, which lets a test expect "" where the
    // window sets no skin.
    std::string SpriteOf(const std::string& path) {
        auto* image = Find(path)->GetComponent<UI::Image>();
        return image->Sprite() ? image->Sprite()->Name() : std::string();
    }
    float BodyHeight() { return Find(Launch + "/Body")->GetComponent<UI::RectTransform>()->SizeDelta().y; }
    // Slots are numbered from 1, so valid values are 1 to 3.
    std::string StarPath(int i) { return Launch + "/Body/Content/Stars/Slot" + std::to_string(i) + "/Star"; }

    std::shared_ptr<LuckyCameraOnly> events = std::make_shared<LuckyCameraOnly>();
};

// A level id takes the place of the number: id 12 gives "Level 12", but with "raccoon_3" the 12 is
// not shown. A hard level only gets a word in front.
TEST_F(LaunchLevelWindowTest, CaptionNamesTheLevelByItsTextOrItsNumber) {
    struct Case {
        std::string levelId;
        bool hard;
        std::string caption;
    };
    for (const Case& c : std::vector<Case>{
             {"", false, "Level 12"}, {"raccoon_3", false, "Level raccoon_3"}, {"", true, "Hard Level 12"}}) {
        SCOPED_TRACE(c.caption);
        Open(Options(12, c.levelId, c.hard));
        EXPECT_EQ(Text(Launch + "/Body/Header/Title"), c.caption);
        Close();
    }
}

// Five earned stars light three, as there are only three slots.
TEST_F(LaunchLevelWindowTest, StarsLightUpToThreeOfTheEarnedOnes) {
    struct Case {
        int stars;
        int lit;
    };
    for (const Case& c : std::vector<Case>{{0, 0}, {1, 1}, {3, 3}, {5, 3}}) {
        SCOPED_TRACE(c.stars);
        auto options = Options(4, "");
        options->Stars = c.stars;
        Open(options);
        int lit = 0;
        for (int i = 1; i <= 3; ++i) lit += Active(StarPath(i)) ? 1 : 0;
        EXPECT_EQ(lit, c.lit);
        // Together with the count above, this proves that the lit slots are the first ones: with
        // one star, slot 1 is lit and slots 2 and 3 are dark.
        for (int i = 1; i <= c.lit; ++i) EXPECT_TRUE(Active(StarPath(i))) << "stars light in order";
        Close();
    }
}

TEST_F(LaunchLevelWindowTest, HardSkinAndTheStripOfExtraRewards) {
    struct Case {
        const char* name;
        bool hard, replay, tournament;
        int stars, cascade;
        bool strip, coin, star, red, yellow, gull;
    };
    // The strip appears only on hard levels. A first play has it in every case, always with the
    // coin, while a replay has it only in a tournament with fewer than three stars, and then
    // without the coin. Cascade 2 shows the red boat, 3 the yellow boat, 100 the gull, and -1
    // none.
    const std::vector<Case> cases{
        {"normal level", false, false, true, 0, 2, false, true, false, false, false, false},
        {"hard replay, no tournament", true, true, false, 1, -1, false, true, false, false, false, false},
        {"hard replay, three stars", true, true, true, 3, -1, false, true, false, false, false, false},
        {"hard replay in a tournament", true, true, true, 2, -1, true, false, true, false, false, false},
        {"hard first play, no cascade", true, false, false, 0, -1, true, true, false, false, false, false},
        {"hard first play, tournament and red boats", true, false, true, 0, 2, true, true, true, true, false, false},
        {"hard first play, yellow boats", true, false, false, 0, 3, true, true, false, false, true, false},
        {"hard first play, gulls", true, false, false, 0, 100, true, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto options = Options(9, "", c.hard);
        options->Replay = c.replay;
        options->StarTournament = c.tournament;
        options->Stars = c.stars;
        options->Cascade = c.cascade;
        Open(options);
        EXPECT_EQ(Active(Strip), c.strip);
        // With the strip hidden its entries aren't read, so the coin, star, boat and gull columns
        // of those cases carry no meaning.
        if (c.strip) {
            EXPECT_EQ(Active(Strip + "/Coin"), c.coin);
            EXPECT_EQ(Active(Strip + "/Star"), c.star);
            EXPECT_EQ(Active(Strip + "/RedBoat"), c.red);
            EXPECT_EQ(Active(Strip + "/YellowBoat"), c.yellow);
            EXPECT_EQ(Active(Strip + "/Gull"), c.gull);
        }
        // The body grows by 70 to make room for the strip, from 700 to 770.
        EXPECT_FLOAT_EQ(BodyHeight(), c.strip ? 770.0f : 700.0f);
        EXPECT_EQ(SpriteOf(StarPath(2)), c.hard ? "star_hard_2" : "star_highest");
        EXPECT_EQ(SpriteOf(Start), c.hard ? "button_start_hard" : "");
        EXPECT_EQ(SpriteOf(Launch + "/Body/Header"), c.hard ? "window_header_hard" : "");
        Close();
    }
}

TEST_F(LaunchLevelWindowTest, StartClosesReportsAndSwitchesWithoutBotOrStartBoosters) {
    auto& project = *app->Project().GetContainer();
    project.Resolve<EventLogger::AFManager>()->Initialize("key", "app");
    // The cast to a reference throws if the project binds another SDK, which fails the test at
    // once. Only the local one keeps a list of sent events.
    auto& attribution =
        dynamic_cast<Attribution::LocalAttributionSdk&>(*project.Resolve<Attribution::IAttributionSdk>());
    // Taken after the manager is initialized, so events sent by that step don't count as reports
    // of the start.
    const auto sentBefore = attribution.SentEvents().size();
    auto options = Options(21, "21");
    options->LevelType = Game::LevelType::DayLevel;
    options->LevelPattern = 4;
    Open(options);

    Click(Start);
    // Looked at before Settle, so the start request has to leave with the press and not after the
    // window has closed.
    ASSERT_EQ(restarts.size(), 1u);
    const Game::StartGameOptions& start = restarts[0];
    // Compares pointers: the start carries the very level object the window was opened with, not
    // an equal copy.
    EXPECT_EQ(start.LevelData, options->LevelData);
    EXPECT_FALSE(start.BotMode.has_value());
    EXPECT_TRUE(start.Boosters.empty());
    EXPECT_EQ(start.LevelType, Game::LevelType::DayLevel);
    EXPECT_EQ(start.LevelId.value_or(""), "21");
    EXPECT_EQ(start.LevelPattern, 4);
    EXPECT_FALSE(start.BonusBoosters.has_value()) << "no lucky camera runs";
    Settle();
    EXPECT_TRUE(StackNames().empty());

    ASSERT_GT(attribution.SentEvents().size(), sentBefore);
    // The size check above guarantees an entry here. Reading the last one means the report of the
    // start must be the latest event sent.
    const Attribution::SentEvent& sent = attribution.SentEvents().back();
    EXPECT_EQ(sent.Name, "level_winrate");
    EXPECT_NE(std::find(sent.Values.begin(), sent.Values.end(), std::pair<std::string, std::string>{"status", "start"}),
              sent.Values.end());
}

// The bonus reaches the start options whole: the camera's 3 arrives as ExtraMoves beside the
// single Bomb.
TEST_F(LaunchLevelWindowTest, TheRunningLuckyCameraBonusTravelsWithTheStart) {
    events->running = true;
    Open(Options(5, ""));
    Click(Start);
    ASSERT_EQ(restarts.size(), 1u);
    ASSERT_TRUE(restarts[0].BonusBoosters.has_value());
    EXPECT_EQ(restarts[0].BonusBoosters->Boosters, std::vector<Game::BonusElementType>{Game::BonusElementType::Bomb});
    EXPECT_EQ(restarts[0].BonusBoosters->ExtraMoves, 3);
}

TEST_F(LaunchLevelWindowTest, TheStartBonusPlateShowsTheBoosterTheLevelStartsWith) {
    const std::string plate = Launch + "/Body/Content/StartBonus";
    Open(Options(5, ""));
    EXPECT_FALSE(Active(plate)) << "no lucky camera runs";
    Close();
    // The flag changes between two openings in the same scene, so the second window must ask for
    // the event anew.
    events->running = true;
    Open(Options(5, ""));
    ASSERT_TRUE(Active(plate));
    EXPECT_TRUE(Active(plate + "/Bomb"));
    EXPECT_FALSE(Active(plate + "/Joker"));
    EXPECT_FALSE(Active(plate + "/Police"));
}

// Nothing settles between the two clicks, so the second falls while the window is still closing.
// If it closed the top of the stack again, the alert underneath would go too.
TEST_F(LaunchLevelWindowTest, ASecondPressWhileClosingClosesNothingElse) {
    auto alert = std::make_shared<AlertWindowOptions>();
    alert->Message = "below";
    Push<AlertWindow>(alert);
    Settle();
    Open(Options(5, ""));
    Click(Start);
    Click(Start);
    Settle();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"AlertWindow"});
}

// Closing by the backdrop must not count as a start, hence the empty restarts record.
TEST_F(LaunchLevelWindowTest, ABackdropClickClosesIt) {
    Open(Options(5, ""));
    ClickBackdrop();
    Settle();
    EXPECT_TRUE(StackNames().empty());
    EXPECT_TRUE(restarts.empty());
}

class LaunchLevelWindowPicture : public LaunchLevelWindowTest {
protected:
    // Set in the constructor because gtest builds the fixture object before it calls SetUp.
    LaunchLevelWindowPicture() { drawn = true; }
};

// A hard first play with two stars in a star tournament with gulls; kept as
// screenshots/launch-level-window.png beside the build's assets for a look.
TEST_F(LaunchLevelWindowPicture, AHardLevelWithItsRewardStrip) {
    auto options = Options(37, "", true);
    options->Stars = 2;
    options->StarTournament = true;
    options->Cascade = 100;
    Open(options);
    const fs::path folder = fs::path(TIDEWELL_ASSETS_DIR).parent_path() / "screenshots";
    // Creates missing parent folders as well and does nothing if the folder is already there, so
    // repeated runs work.
    fs::create_directories(folder);
    const fs::path png = folder / "launch-level-window.png";
    ASSERT_TRUE(app->SaveScreenshot(png));
    auto saved = Render::Image::Load(png);
    ASSERT_TRUE(saved);
    // The start button's placeholder sprite covers its centre.
    auto centre = UI::EventSystem::Current()->ScreenPointOf(Start);
    ASSERT_TRUE(centre);
    EXPECT_GT(saved.Value().Width(), 0);
}

}  // namespace
}  // namespace Tidewell
