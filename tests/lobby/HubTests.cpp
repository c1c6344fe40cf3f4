// The hub screen on real physics and virtual time: the hub's layout under the lobby canvas, taps through the
// input, the avatar walking into the characters, and the windows they ask for read off the push signal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Localization/LocalizationService.h"
#include "core/Localization/T.h"
#include "core/Random/LooksRandom.h"
#include "lobby/Hero/UpgradePlayerWindow.h"
#include "lobby/Hub/DialogWindow.h"
#include "lobby/Hub/HubView.h"
#include "lobby/Hub/NPCController.h"
#include "lobby/Hub/PlayerLobbyController.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "tests/lobby/LobbyPanelsFixture.h"
#include "tests/support/DrawnTexts.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;
using Meta::NPCController;
using Meta::PlayerLobbyController;

// The hub's world stands at the scene's root once the hub has been shown, not under the interface.
// This is a plain pointer, so joining it to a literal needs std::string(World) first.
constexpr const char* World = "/HubWorld/Stage/";

// Builds the hub in a real scene and records the windows it asks for instead of reading them off
// the screen. Derived fixtures change player, shownLater or drawn in their constructors, since by
// the time a test body runs the scene is built and the trainers are decided.
class HubScene : public WindowSceneFixture {
protected:
    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        container.BindInstance(player);
        container.BindMethod<Audio::IAudioPlayer>([this](Inject::Container& c) {
            // Wraps the parent container's player. Resolving from this container would ask for the
            // very binding being made here.
            audio = std::make_shared<RecordedAudio>(c.Parent()->Resolve<Audio::IAudioPlayer>());
            return audio;
        });
        // Under a screen holder, as the screen panel has it; shown later, the hub is hidden before it
        // ever awakes, as the panel does on creation.
        Engine::Node& screens = UI::RectTransform::CreateChild(*scene.Find("UI"), "Screens").GetNode();
        // Anchors at opposite corners with no extra size make the holder fill its parent, so the
        // hub is laid out over the whole canvas.
        UI::RectTransform::Ensure(screens).SetAnchors({0, 0}, {1, 1});
        UI::RectTransform::Ensure(screens).SetSizeDelta({0, 0});
        // While the holder is inactive nothing in the new layout awakes, which leaves time to hide
        // the hub before the holder is switched on again.
        screens.SetActive(false);
        UI::LayoutResult made = loader->Instantiate("Layouts/Lobby/Hub", screens);
        ASSERT_TRUE(made) << made.Error();
        if (shownLater) screens.Find("Hub")->SetActive(false);
        screens.SetActive(true);
    }

    void SetUp() override {
        // Comes first, because Scene() below needs the scene that it builds.
        WindowSceneFixture::SetUp();
        _pushed = Scene().Resolve<PushWindowSignal>()->Subscribe(
            [this](WindowTypeKey type, const std::shared_ptr<WindowOptions>& options) {
                pushes.push_back({type, options});
            },
            100);
        Scene().Resolve<Audio::IAudioPlayer>()->LoadSounds("Sounds/Lobby");
        // The fixture's floor belongs to the interface canvas, which the hub's world draws under.
        Find("/UI/Background")->SetActive(false);
        // By the end of these frames a visible hub has decided its trainers, so a level set in a
        // test body comes too late for them.
        app->GetRuntime().RunFrames(2);
    }

    void TearDown() override {
        // The callback writes into this fixture, so it is cut off before the scene is taken down.
        _pushed.Disconnect();
        WindowSceneFixture::TearDown();
    }

    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    // Needs the node to exist. Before the hub is first shown there is no /HubWorld, and only
    // Find(), which can return null, fits there.
    Engine::Node& Character(const std::string& name) { return *Find(World + name); }
    PlayerLobbyController& Avatar() { return *Character("Avatar").GetComponent<PlayerLobbyController>(); }
    Render::Vector2 AvatarAt() { return Avatar().Body()->Position(); }
    Render::Vector2 WorldOf(const std::string& name) {
        const Engine::Vector3 at = Character(name).WorldPosition();
        return {at.x, at.y};
    }
    // A finger's tap on the hub at a point of its world.
    void Tap(Render::Vector2 world) {
        const Render::Vector2 screen = Render::Camera::Main()->WorldToScreen({world.x, world.y, 0});
        app->Events().GetInput().InjectClick(screen);
        app->GetRuntime().RunFrames(1);
    }
    static float Distance(Render::Vector2 a, Render::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    std::string AnimationName() { return Avatar().Animation()->AnimationName(); }
    // The sign tells which way the avatar faces: negative after a tap to its right.
    float ScaleX() { return Character("Avatar").LocalScale().x; }

    struct Push {
        WindowTypeKey type;
        std::shared_ptr<WindowOptions> options;
    };

    // Read while the scene is installed, so it only has effect when set in a constructor.
    bool shownLater = false;
    ApplicationSettings settings;
    LobbyClock clock;
    // Built from settings and clock, so both must stay declared above it: members are initialised
    // in the order of declaration.
    std::shared_ptr<Player> player = std::make_shared<Player>(settings, clock);
    std::shared_ptr<RecordedAudio> audio;
    std::vector<Push> pushes;

private:
    Engine::Connection _pushed;
};

struct VisibilityCase {
    int level;
    bool fire, earth, air;
};

class HubVisibility : public HubScene, public ::testing::WithParamInterface<VisibilityCase> {
protected:
    // The level has to be in place before the first frame, when the trainers are decided.
    HubVisibility() { player->Level = GetParam().level; }
};

TEST_P(HubVisibility, TrainersShowByThePlayersLevelAndTheOthersAlways) {
    const VisibilityCase& c = GetParam();
    const std::vector<std::pair<std::string, bool>> shown{{"FireTrainer", c.fire}, {"EarthTrainer", c.earth},
                                                          {"AirTrainer", c.air},   {"HeroTrainer", true},
                                                          {"ElderHelper", true},   {"ScoutHelper", true}};
    for (const auto& [name, expected] : shown) {
        Engine::Node& node = Character(name);
        EXPECT_EQ(node.ActiveInHierarchy(), expected) << name;
        // A hidden trainer must also leave the physics world, or the avatar would bump into
        // something unseen.
        EXPECT_EQ(node.GetComponent<Physics::Collider2D>()->InWorld(), expected) << name;
    }
}

// Each row adds one trainer: fire shows at 4 but not at 3, earth at 6 but not at 4, air at 9 but
// not at 6.
INSTANTIATE_TEST_SUITE_P(Levels, HubVisibility,
                         ::testing::Values(VisibilityCase{3, false, false, false},
                                           VisibilityCase{4, true, false, false}, VisibilityCase{6, true, true, false},
                                           VisibilityCase{9, true, true, true}));

TEST_F(HubScene, AHiddenTrainersPlaceIsWalkedThroughWithoutAWindow) {
    player->Level = 9;  // too late: visibility was decided on the first frame, at level 0
    const Render::Vector2 air = WorldOf("AirTrainer");
    Tap(air);
    app->GetRuntime().RunFor(4);
    EXPECT_FALSE(Avatar().IsMoving());
    // The avatar ends on the tapped point itself. Had it met a body there, it would have stopped
    // about 1 unit short, as in the trainer tests below.
    EXPECT_LT(Distance(AvatarAt(), air), 0.01f);
    EXPECT_TRUE(pushes.empty());
}

struct TrainerCase {
    const char* name;
    MagicSchool school;
};

class HubTrainers : public HubScene, public ::testing::WithParamInterface<TrainerCase> {
protected:
    HubTrainers() { player->Level = 9; }
};

// Follows one walk from start to end: run animation and looping sound after the tap, then idle,
// silence and a single window once the bodies touch. The school in the window's options shows that
// the right character answered.
TEST_P(HubTrainers, WalkingIntoATrainerStopsInIdleAndOpensTheUpgradeWindowOfItsSchool) {
    const Render::Vector2 trainer = WorldOf(GetParam().name);
    Tap(trainer);
    EXPECT_TRUE(Avatar().IsMoving());
    EXPECT_EQ(AnimationName(), PlayerLobbyController::RunAnimationName);
    EXPECT_TRUE(audio->IsPlaying(PlayerLobbyController::MoveSoundId));
    app->GetRuntime().RunFor(3);

    EXPECT_FALSE(Avatar().IsMoving());
    EXPECT_EQ(AnimationName(), PlayerLobbyController::IdleAnimationName);
    EXPECT_FALSE(audio->IsPlaying(PlayerLobbyController::MoveSoundId));
    // Stopped where the two circles (0.5 each) met, not at the tapped centre.
    EXPECT_NEAR(Distance(AvatarAt(), trainer), 1.0f, 0.1f);
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_TRUE(pushes[0].type.Matches(typeid(Meta::UpgradePlayerWindow)));
    auto* options = dynamic_cast<Meta::UpgradePlayerWindowOptions*>(pushes[0].options.get());
    // The cast gives null for options of another type, and the next line reads through the
    // pointer.
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->SelectedSchool, GetParam().school);
}

// The hero trainer stands for the physical school. The last argument names each test after its
// character; googletest allows only letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(Schools, HubTrainers,
                         ::testing::Values(TrainerCase{"FireTrainer", MagicSchool::Fire},
                                           TrainerCase{"EarthTrainer", MagicSchool::Earth},
                                           TrainerCase{"AirTrainer", MagicSchool::Air},
                                           TrainerCase{"HeroTrainer", MagicSchool::Phisycal}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(HubScene, WalkingIntoAHelperOpensTheDialogWindowWithOneOfItsHintsTranslated) {
    // The language is loaded before the hints are translated below, so that the expected texts and
    // the window's text come from the same data.
    app->Project().GetContainer()->Resolve<Localization::LocalizationService>()->LoadLocalizationData("ru");
    const std::vector<std::string>& hints = Character("ElderHelper").GetComponent<NPCController>()->Dialogs();
    ASSERT_EQ(hints.size(), 7u);
    std::vector<std::string> translated;
    for (const std::string& hint : hints) translated.push_back(Localization::T::GetString(hint));

    Tap(WorldOf("ElderHelper"));
    app->GetRuntime().RunFor(3);

    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_TRUE(pushes[0].type.Matches(typeid(Meta::DialogWindow)));
    auto* options = dynamic_cast<Meta::DialogWindowOptions*>(pushes[0].options.get());
    ASSERT_NE(options, nullptr);
    // Which hint is picked is random, so the message may be any of the translated ones. The check
    // after it rules out that a hint was passed on untranslated.
    EXPECT_NE(std::find(translated.begin(), translated.end(), options->Message), translated.end()) << options->Message;
    EXPECT_EQ(std::find(hints.begin(), hints.end(), options->Message), hints.end()) << "not the English text";
}

TEST_F(HubScene, EveryHintIsDrawnOverManyTalks) {
    auto& helper = *Character("ScoutHelper").GetComponent<NPCController>();
    // A fixed seed makes the 200 picks the same on each run, so the test cannot fail by chance now
    // and then.
    LooksRandom::Shared().SetSeed(7);
    // Calls the helper directly, without a walk; every call pushes a window, and the messages are
    // gathered from the recorded pushes.
    for (int i = 0; i < 200; ++i) helper.ShowDialogWindow();
    std::vector<std::string> seen;
    for (const Push& push : pushes) seen.push_back(dynamic_cast<Meta::DialogWindowOptions&>(*push.options).Message);
    for (const std::string& hint : helper.Dialogs())
        EXPECT_NE(std::find(seen.begin(), seen.end(), hint), seen.end()) << hint;
}

// The screen panel shows and hides the hub's object; the world, its camera and its bodies go with it.
TEST_F(HubScene, AHiddenHubLeavesNoCameraAndNoBodies) {
    Engine::Node& hub = *Find("/UI/Screens/Hub");
    // Only the hub's node is switched off, while the world stands elsewhere in the scene. It must
    // still follow: hidden but not destroyed, with no main camera and the avatar's body out of
    // physics.
    hub.SetActive(false);
    app->GetRuntime().RunFrames(1);
    EXPECT_FALSE(Find("/HubWorld")->ActiveInHierarchy());
    EXPECT_EQ(Render::Camera::Main(), nullptr);
    EXPECT_FALSE(Character("Avatar").GetComponent<Physics::Collider2D>()->InWorld());
    hub.SetActive(true);
    app->GetRuntime().RunFrames(1);
    EXPECT_NE(Render::Camera::Main(), nullptr);
    EXPECT_TRUE(Character("HeroTrainer").GetComponent<Physics::Collider2D>()->InWorld());
    // A full walk after the return shows that input, camera and bodies work together again, not
    // just that they exist.
    Tap(WorldOf("HeroTrainer"));
    app->GetRuntime().RunFor(3);
    EXPECT_EQ(pushes.size(), 1u);
}

// As the lobby has it: the panel hides the hub before its first frame and shows it later; the trainers are
// decided then.
class HubShownLater : public HubScene {
protected:
    HubShownLater() { shownLater = true; }
};

TEST_F(HubShownLater, TrainersFollowTheLevelWhenTheHubIsFirstShown) {
    EXPECT_EQ(Find("/HubWorld"), nullptr) << "still inside the hidden hub";
    // This time the level counts, since the hub has not had its first frame yet. At 6 the fire and
    // earth trainers show and the air trainer does not.
    player->Level = 6;
    Find("/UI/Screens/Hub")->SetActive(true);
    app->GetRuntime().RunFrames(2);
    EXPECT_TRUE(Character("FireTrainer").ActiveInHierarchy());
    EXPECT_TRUE(Character("EarthTrainer").ActiveInHierarchy());
    EXPECT_FALSE(Character("AirTrainer").ActiveInHierarchy());
    Tap(WorldOf("EarthTrainer"));
    app->GetRuntime().RunFor(3);
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(dynamic_cast<Meta::UpgradePlayerWindowOptions&>(*pushes[0].options).SelectedSchool, MagicSchool::Earth);
}

TEST_F(HubScene, TappingRightMirrorsTheAvatarAndTappingLeftRestoresItsScale) {
    const float start = ScaleX();
    const Render::Vector2 from = AvatarAt();
    Tap({from.x + 1.2f, from.y + 0.3f});
    EXPECT_EQ(ScaleX(), -start);
    // LossyScale includes the parents' scale. The avatar's is negative here, so the name must be
    // mirrored once more to come out positive.
    EXPECT_GT(Find(std::string(World) + "Avatar/Name")->LossyScale().x, 0) << "its name still reads left to right";
    // Long enough to finish the walk: the way is about 1.24 units, which at 3 units a second takes
    // about 0.41 seconds.
    app->GetRuntime().RunFor(1);
    EXPECT_EQ(ScaleX(), -start) << "it keeps facing the way it went";
    Tap({from.x - 1.2f, from.y + 0.3f});
    EXPECT_EQ(ScaleX(), start);
}

// A walk of no length still starts properly: the sound is counted once, and a frame later it has
// stopped, with the avatar idle where it stood.
TEST_F(HubScene, ATapOnTheAvatarItselfIsAWalkThatEndsAtOnce) {
    const Render::Vector2 at = AvatarAt();
    Tap(at);
    app->GetRuntime().RunFrames(1);
    EXPECT_FALSE(Avatar().IsMoving());
    EXPECT_EQ(AnimationName(), PlayerLobbyController::IdleAnimationName);
    EXPECT_EQ(audio->Count(PlayerLobbyController::MoveSoundId), 1);
    EXPECT_FALSE(audio->IsPlaying(PlayerLobbyController::MoveSoundId));
    EXPECT_LT(Distance(AvatarAt(), at), 0.01f);
}

TEST_F(HubScene, ANewTapWhileWalkingTurnsTowardsTheNewPoint) {
    const Render::Vector2 from = AvatarAt();
    const Render::Vector2 left{from.x - 1.2f, from.y + 0.3f}, right{from.x + 1.2f, from.y + 0.3f};
    Tap(left);
    app->GetRuntime().RunFor(0.2);
    const Render::Vector2 halfway = AvatarAt();
    // In 0.2 seconds at 3 units a second the avatar covers about 0.6 units, nearly all of it to
    // the left, so 0.3 leaves room for the frames' rounding.
    EXPECT_LT(halfway.x, from.x - 0.3f);
    Tap(right);
    EXPECT_TRUE(Avatar().IsMoving());
    EXPECT_EQ(AnimationName(), PlayerLobbyController::RunAnimationName);
    // The second tap starts the sound afresh instead of letting the first one run on.
    EXPECT_EQ(audio->Count(PlayerLobbyController::MoveSoundId), 2);
    // The second walk is timed from where the first one left it: (2.0 units or so) / 3 a second.
    app->GetRuntime().RunFor(Distance(halfway, right) / 3 - 0.1);
    EXPECT_TRUE(Avatar().IsMoving());
    EXPECT_TRUE(audio->IsPlaying(PlayerLobbyController::MoveSoundId)) << "the new loop, the first one cleared";
    app->GetRuntime().RunFor(0.2);
    EXPECT_FALSE(Avatar().IsMoving());
    EXPECT_LT(Distance(AvatarAt(), right), 0.01f);
    EXPECT_FALSE(audio->IsPlaying(PlayerLobbyController::MoveSoundId));
    EXPECT_TRUE(pushes.empty());
}

// Has the scene really drawn, which screenshots need, and takes level 9 so that all three school
// trainers are in the picture.
class DrawnHubScene : public HubScene {
protected:
    DrawnHubScene() {
        drawn = true;
        player->Level = 9;
    }
};

// With TIDEWELL_LOBBY_PNGS naming a folder, the hub is drawn there as a player sees it, the avatar on its
// way to the right.
TEST_F(DrawnHubScene, ScreenshotShowsEveryCharacterWithItsName) {
    const Render::Vector2 from = AvatarAt();
    Tap({from.x + 1.2f, from.y + 0.3f});
    // The walk takes about 0.41 seconds, so at 0.25 the avatar is still running.
    app->GetRuntime().RunFor(0.25);
    const fs::path png = data.Path() / "hub.png";
    ASSERT_TRUE(app->SaveScreenshot(png));
    auto saved = Render::Image::Load(png);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.Value().Width(), 720);
    // An empty value counts as not set, so no folder is made from an empty name.
    if (const char* keep = std::getenv("TIDEWELL_LOBBY_PNGS"); keep != nullptr && *keep != '\0') {
        fs::create_directories(keep);
        // Overwriting lets a second run into the same folder succeed.
        fs::copy_file(png, fs::path(keep) / png.filename(), fs::copy_options::overwrite_existing);
    }
}

class HubNameplates : public DrawnHubScene, public ::testing::WithParamInterface<const char*> {};

// Standing where its walk into a character ended, the avatar's nameplate covers no character's nameplate. With
// TIDEWELL_LOBBY_PNGS naming a folder, each stop is drawn there.
TEST_P(HubNameplates, TheAvatarsNameStaysClearOfEveryNameWhereItStops) {
    Tap(WorldOf(GetParam()));
    // Steps frame by frame to catch the moment the avatar stops. The limit of 600 frames turns a
    // walk that never ends into a failure at the next line instead of a hang.
    for (int frame = 0; frame < 600 && Avatar().IsMoving(); ++frame) app->GetRuntime().RunFrames(1);
    ASSERT_FALSE(Avatar().IsMoving());
    if (const char* keep = std::getenv("TIDEWELL_LOBBY_PNGS"); keep != nullptr && *keep != '\0') {
        fs::create_directories(keep);
        // The character's name is part of the file name, so the stops do not overwrite each other.
        EXPECT_TRUE(app->SaveScreenshot(fs::path(keep) / ("hub-at-" + std::string(GetParam()) + ".png")));
    }
    // Taken after the walk, in screen coordinates, because what matters is whether the names cover
    // each other as seen.
    const Render::Rect you = UI::Testing::ScreenRectOf(*Character("Avatar/Name").GetComponent<UI::RectTransform>());
    for (const char* other :
         {"FireTrainer", "EarthTrainer", "AirTrainer", "HeroTrainer", "ElderHelper", "ScoutHelper"}) {
        const Render::Rect plate =
            UI::Testing::ScreenRectOf(*Character(std::string(other) + "/Name").GetComponent<UI::RectTransform>());
        // Compares with all six names and not just the one walked to, since a stop may bring the
        // avatar close to a neighbour. Plates that only touch, with a gap of 0, still pass.
        EXPECT_GE(UI::Testing::Apart(you, plate), 0) << "\"You\" over the name of " << other;
    }
}

// One walk for each of the six characters, each starting in a fresh scene from the avatar's first
// position.
INSTANTIATE_TEST_SUITE_P(Characters, HubNameplates,
                         ::testing::Values("FireTrainer", "EarthTrainer", "AirTrainer", "HeroTrainer", "ElderHelper",
                                           "ScoutHelper"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace Tidewell::Testing
