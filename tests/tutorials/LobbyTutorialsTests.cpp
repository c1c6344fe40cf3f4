#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Meta/MetaGame.h"
#include "core/Player/MagicSchool.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Windows/WindowSignals.h"
#include "platform/engine/Files.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/i18n/Catalog.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/tutorials/TutorialFixture.h"
#include "tutorials/Lobby/BoosterUnlockTutorialController.h"
#include "tutorials/Lobby/FirstBookTutorialController.h"
#include "tutorials/Lobby/FirstGameTutorialController.h"
#include "tutorials/Lobby/HealthTutorialController.h"
#include "tutorials/Lobby/SecondBookTutorialController.h"
#include "tutorials/Lobby/SecondGameTutorialController.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;
using Testing::TutorialFixture;

BookItem Book(MagicSchool school) {
    BookItem book;
    book.BookType = school;
    book.Type = InventoryItemType::Book;
    book.ItemFullName = school == MagicSchool::Fire ? "book_Fire" : "book_Earth";
    book.ItemViewName = school == MagicSchool::Fire ? "Fire book" : "Earth book";
    book.Rare = ItemRare::rare;
    return book;
}

// The real lobby with its real tutorials, visited at a level and with some lives.
class LobbyTutorials : public TutorialFixture {
protected:
    const std::string Confirm = std::string(Overlay) + "/Container/SpeechView/Plate/ConfirmButton";
    const std::string Speech = std::string(Overlay) + "/Container/SpeechView/Plate/Speech";

    void Visit(int level, float lives = 5, std::vector<BookItem> books = {}) {
        lobbyTutorialsDone = false;
        started = 0;
        _records.Clear();
        _hearing.Disconnect();
        Start([this, level, lives, books](Inject::Container& project) {
            player->Level = level;
            // The starting gift of unlimited lives has run out.
            player->InfinityLivesEndTime = 0;
            player->InitalInfinityLivesSync = true;
            player->SetHealth(lives);
            player->BookItemsCollection = books;
            // The started signal is the scene's: heard from the lobby's appearance on, before its runner.
            _records.Add(project.Resolve<SceneAppearSignal>()->Subscribe([this] {
                if (Loaded("Lobby") && !_hearing.Connected())
                    _hearing = Lobby().Resolve<TutorialStartedSignal>()->Subscribe([this] { ++started; });
            }));
        });
        ASSERT_TRUE(Loaded("Lobby"));
    }
    void TearDown() override {
        _records.Clear();
        _hearing.Disconnect();
        TutorialFixture::TearDown();
    }

    std::string Said() {
        Engine::Node* label = Find(Speech);
        if (label == nullptr || !label->ActiveInHierarchy()) return "";
        return label->GetComponent<UI::Label>()->Text();
    }
    std::string PathOf(const std::string& tag) {
        Engine::Node* node = app->GetRuntime().Scenes().FindWithTag(tag);
        return node != nullptr ? node->Path() : "";
    }
    void ClickTag(const std::string& tag) {
        const std::string path = PathOf(tag);
        ASSERT_FALSE(path.empty()) << tag;
        Click(path);
    }
    void DragTag(const std::string& from, const std::string& to) {
        auto start = app->Events().ScreenPointOf(PathOf(from));
        auto end = app->Events().ScreenPointOf(PathOf(to));
        ASSERT_TRUE(start && end) << from << " → " << to;
        ASSERT_TRUE(app->Events().Drag(PathOf(from), {end->x - start->x, end->y - start->y}));
        Frames(1);
    }
    void ConfirmStep() {
        Run(0.3);
        Click(Confirm);
        Run(0.3);
    }

    // The frame as the player sees it, kept when TIDEWELL_TUTORIAL_PNGS names a folder.
    void Shot(const std::string& name) {
        if (target != Render::RenderTarget::Offscreen) return;
        const char* kept = std::getenv("TIDEWELL_TUTORIAL_PNGS");
        const fs::path folder = kept != nullptr && *kept != '\0' ? fs::path(kept) : data.Path() / "pictures";
        fs::create_directories(folder);
        Run(0.3);
        EXPECT_TRUE(app->SaveScreenshot(folder / (name + ".png"))) << name;
        ExpectPlateOnScreenAndUncovered(name);
    }
    // The bubble lies on screen and over none of the lifted elements.
    void ExpectPlateOnScreenAndUncovered(const std::string& name) {
        Engine::Node* plate = Find(std::string(Overlay) + "/Container/SpeechView/Plate");
        if (plate == nullptr || !plate->ActiveInHierarchy()) return;
        const auto box = plate->GetComponent<UI::RectTransform>()->ScreenRect();
        const Render::Vector2 screen = UI::Canvas::ScreenSize();
        EXPECT_GE(box.min.x, 0) << name;
        EXPECT_GE(box.min.y, 0) << name;
        EXPECT_LE(box.max.x, screen.x) << name;
        EXPECT_LE(box.max.y, screen.y) << name;
        for (const auto& lifted : View().PulledElements()) {
            const Engine::Node* element = lifted.Element.Get();
            if (element != nullptr) ExpectUncovered(name, box, *element);
        }
        // The speeches break their own lines: each of them fits the bubble's width whole.
        if (Engine::Node* speech = Find(Speech)) {
            const auto* label = speech->GetComponent<UI::Label>();
            EXPECT_LE(label->PreferredWidth(), speech->GetComponent<UI::RectTransform>()->Rect().width)
                << name << ": a line of \"" << label->Text() << "\" wraps";
        }
    }
    // A lifted element shows its children too (a character's nameplate): the bubble keeps off them all.
    void ExpectUncovered(const std::string& name, const UI::RectTransform::ScreenBounds& box,
                         const Engine::Node& element) {
        if (!element.ActiveInHierarchy()) return;
        if (const auto* rect = element.GetComponent<UI::RectTransform>()) {
            const auto other = rect->ScreenRect();
            const bool overlaps = box.min.x < other.max.x && other.min.x < box.max.x && box.min.y < other.max.y &&
                                  other.min.y < box.max.y;
            EXPECT_FALSE(overlaps) << name << ": the bubble covers " << element.Path();
        }
        for (std::size_t i = 0; i < element.ChildCount(); ++i) ExpectUncovered(name, box, element.Child(i));
    }

    int started = 0;

private:
    Engine::ConnectionSet _records;
    Engine::Connection _hearing;
};

// Each visit runs the first tutorial whose condition holds and only that one, also on a second appearance.
TEST_F(LobbyTutorials, EachVisitRunsExactlyTheMatchingTutorial) {
    struct Case {
        int level;
        float lives;
        std::string firstWords;  // empty: none runs
    };
    const Case cases[] = {
        {2, 5, "This is a magic map, young disciple!"},
        {2, 0, "Oh, my dear student! I completely\nforgot to tell you one more thing!"},  // no life to play level 2
        {3, 5, "Well done, my young student!\nAnd now I'll introduce you to\nour shelter."},
        {4, 2,
         "Congratulations to you, my student!\nYou got the book of FIRE magic!\nNow this element will open to "
         "you!"},  // the lives tutorial waits for a later visit
        {6, 5,
         "Young student! You've got\nanother book of magic! What do we have here?\nAh!!!! The Book of EARTH "
         "Magic!\nLet's use it!"},
        {5, 4, "Oh, my dear student! I completely\nforgot to tell you one more thing!"},
        {5, 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", lives " << c.lives);
        Visit(c.level, c.lives);
        Run(0.3);
        EXPECT_EQ(started, c.firstWords.empty() ? 0 : 1);
        EXPECT_EQ(Said(), c.firstWords);
        EXPECT_EQ(State().TutorialInProgress, !c.firstWords.empty());
        Lobby().Resolve<SceneAppearSignal>()->Fire();
        EXPECT_EQ(started, c.firstWords.empty() ? 0 : 1) << "one per appearance, none while one runs";
        Stop();
    }
}

TEST_F(LobbyTutorials, UnlimitedLivesHoldBackTheLivesTutorial) {
    lobbyTutorialsDone = false;
    Start([this](Inject::Container&) {
        player->Level = 5;
        player->SetHealth(1);
        player->SetInfinityLivesTime(600);
    });
    Run(0.3);
    EXPECT_FALSE(State().TutorialInProgress);
}

// The map tutorial to its end: the level-2 chip opens its launch window, whose start button starts the level;
// the run is recorded within the scene switch and never comes back.
TEST_F(LobbyTutorials, TheMapTutorialLeadsIntoTheSecondLevel) {
    target = Render::RenderTarget::Offscreen;
    Visit(2);
    Shot("first-game-1");
    ConfirmStep();
    EXPECT_EQ(Said(), "Do you see these round chips?\nTry to click on the next one!");
    Shot("first-game-2");
    ClickTag("Level2View");
    Run(0.5);
    EXPECT_EQ(Said(),
              "Oh, if I were in the game, \nit would be a level briefing window \nfrom which I could find out "
              "what \nI would get if I passed the level");
    Shot("first-game-3");
    ClickTag("StartGameButton");
    Run(0.2);
    EXPECT_TRUE(Completed(Tutorials::FirstGameTutorialController::Name));
    EXPECT_FALSE(View().Locked());
    EXPECT_FALSE(State().TutorialInProgress);
}

// The hub tutorial: the hub button, the shelter, the trainer reached by a tap on it, its window, the damage
// row's buy button.
TEST_F(LobbyTutorials, TheHubTutorialWalksToTheTrainerAndItsUpgrade) {
    target = Render::RenderTarget::Offscreen;
    Visit(3);
    Shot("second-game-1");
    ClickTag("HubButton");
    Run(1.5);
    EXPECT_EQ(Current(), Meta::MovePanelScreen::Hub);
    Shot("second-game-2");
    ConfirmStep();
    Shot("second-game-3");
    ClickTag("PhysicNPC");
    Run(4.0);
    ASSERT_NE(PathOf("DamageUpgradeButton"), "") << "the trainer's window opened";
    Shot("second-game-4");
    ConfirmStep();
    Shot("second-game-5");
    Click(PathOf("DamageUpgradeButton") + "/BuyButton");
    Run(0.3);
    Shot("second-game-6");
    ConfirmStep();
    EXPECT_TRUE(Completed(Tutorials::SecondGameTutorialController::Name));
    EXPECT_FALSE(View().Locked());
}

// The lives tutorial: the panel shown, then its refill button opens the lives store.
TEST_F(LobbyTutorials, TheLivesTutorialEndsInTheLivesStore) {
    target = Render::RenderTarget::Offscreen;
    Visit(5, 2);
    Shot("health-1");
    ConfirmStep();
    Shot("health-2");
    EXPECT_TRUE(Under(HitAt(HealthPanel + std::string("/AddButton")), Backdrop)) << "shown, not yet to be used";
    ConfirmStep();
    Shot("health-3");
    const int savesBefore = saveCount;
    Click(HealthPanel + std::string("/AddButton"));
    Run(0.3);
    EXPECT_TRUE(Completed(Tutorials::HealthTutorialController::Name));
    EXPECT_GT(saveCount, savesBefore);
    EXPECT_FALSE(View().Locked());
}

// The first book tutorial: into the books window, the fire book dragged into the battle slot, the window
// closed; the book is in battle and the tutorial stored.
TEST_F(LobbyTutorials, TheFirstBookTutorialPutsTheFireBookIntoBattle) {
    target = Render::RenderTarget::Offscreen;
    Visit(4, 5, {Book(MagicSchool::Fire)});
    Shot("first-book-1");
    ConfirmStep();
    Shot("first-book-2");
    ClickTag("BooksLibraryButton");
    Run(0.5);
    Shot("first-book-3");
    ConfirmStep();
    Shot("first-book-4");
    ConfirmStep();
    Shot("first-book-5");
    ConfirmStep();
    Shot("first-book-6");
    EXPECT_EQ(View().PulledElements().size(), 2u) << "the slot and the book lifted again right after their hide";
    DragTag("FireBookItem", "BattleBookSlot");
    Run(0.3);
    ASSERT_NE(player->BattleActiveBook, nullptr);
    EXPECT_EQ(player->BattleActiveBook->Type, MagicSchool::Fire);
    Shot("first-book-7");
    ClickTag("CloseWindowButton");
    Run(0.5);
    EXPECT_TRUE(Completed(Tutorials::FirstBookTutorialController::Name));
    EXPECT_FALSE(View().Locked());
    EXPECT_FALSE(State().TutorialInProgress);
}

// The second book tutorial: the earth book into a book slot, then into the battle slot.
TEST_F(LobbyTutorials, TheSecondBookTutorialTakesTheEarthBookIntoBattle) {
    target = Render::RenderTarget::Offscreen;
    Visit(6, 5, {Book(MagicSchool::Fire), Book(MagicSchool::Earth)});
    Shot("second-book-1");
    ClickTag("BooksLibraryButton");
    Run(0.5);
    Shot("second-book-2");
    EXPECT_EQ(View().PulledElements().size(), 3u);
    DragTag("EarthBookItem", "SecondBookSlot");
    Run(0.3);
    Shot("second-book-3");
    ConfirmStep();
    Shot("second-book-4");
    DragTag("EarthBookItem", "BattleBookSlot");
    Run(0.3);
    ASSERT_NE(player->BattleActiveBook, nullptr);
    EXPECT_EQ(player->BattleActiveBook->Type, MagicSchool::Earth);
    Shot("second-book-5");
    ConfirmStep();
    EXPECT_TRUE(Completed(Tutorials::SecondBookTutorialController::Name));
    EXPECT_FALSE(View().Locked());
}

// The books window closed in the middle of its tutorial ends the run: the lobby answers again, nothing is
// recorded, and the next visit plays it again.
TEST_F(LobbyTutorials, ClosingTheBooksWindowMidTutorialEndsIt) {
    Visit(4, 5, {Book(MagicSchool::Fire)});
    ConfirmStep();
    ClickTag("BooksLibraryButton");
    Run(0.5);
    ConfirmStep();  // now at the wisdom step, the window open under the dim
    Lobby().Resolve<PopWindowSignal>()->Fire(WindowTypeKey{});
    Run(1.0);
    EXPECT_FALSE(State().TutorialInProgress);
    EXPECT_FALSE(View().Locked()) << "never left locked";
    EXPECT_FALSE(Active(std::string(Overlay) + "/Container"));
    EXPECT_FALSE(Completed(Tutorials::FirstBookTutorialController::Name));
    Lobby().Resolve<SceneAppearSignal>()->Fire();
    EXPECT_EQ(started, 2) << "played again";
}

// A step whose target is not there (a renamed chip) is skipped, logged, and the interface released.
TEST_F(LobbyTutorials, AMissingChipSkipsTheMapTutorial) {
    Visit(2);
    Engine::Node* chip = app->GetRuntime().Scenes().FindWithTag("Level2View");
    ASSERT_NE(chip, nullptr);
    chip->SetTag("RenamedLevelView");
    ConfirmStep();
    Run(1.5);
    EXPECT_FALSE(State().TutorialInProgress) << "never waits for ever";
    EXPECT_FALSE(View().Locked());
    EXPECT_FALSE(Completed(Tutorials::FirstGameTutorialController::Name));
}

// The bomb's announcement: shown until a click anywhere, then its preference holds 1; nothing is recorded.
TEST_F(LobbyTutorials, TheBoosterAnnouncementStoresItsPreference) {
    target = Render::RenderTarget::Offscreen;
    Visit(5);
    auto preferences = Project().Resolve<Engine::PreferenceStore>();
    const std::string key = Tutorials::BoosterUnlockTutorialController::ShownKey(Game::BoosterType::Bomb);
    EXPECT_EQ(key, "BombTutorialShown");
    EXPECT_FALSE(Tutorials::BoosterUnlockTutorialController::ShouldBeShown(*player));
    Runner().ApplyTutorial(
        std::make_shared<Tutorials::BoosterUnlockTutorialController>(Lobby().Resolve<ViewState>(), preferences));
    Run(0.5);
    EXPECT_EQ(Said(), "") << "shown a quarter second after the start, once its button has had its while to show";
    Run(1.0);
    EXPECT_EQ(Said(), "New booster unlocked:\nTug Boat removes boats\n and other objects next to it!");
    EXPECT_FALSE(Active(std::string(Overlay) + "/Container/ElementPointer")) << "no booster button: no hand";
    Shot("booster-unlock-1");
    EXPECT_EQ(preferences->GetInt(key), 0);
    Click(Backdrop);
    Run(0.3);
    EXPECT_EQ(preferences->GetInt(key), 1);
    EXPECT_FALSE(View().Locked());
    EXPECT_FALSE(State().TutorialInProgress);
    const std::size_t done = player->CompletedTutorials.size();
    EXPECT_FALSE(Active(Backdrop)) << "a second click lands on the lobby";
    EXPECT_EQ(player->CompletedTutorials.size(), done);
}

}  // namespace
}  // namespace Tidewell

namespace Tidewell {
namespace {

// Every text a lobby step shows is a key of the Russian catalog, exactly as written there.
TEST(LobbyTutorialTexts, EveryStepSpeaksInCatalogKeys) {
    auto bytes = Engine::Files::ReadBytes(std::filesystem::path(TIDEWELL_ASSETS_DIR) / "Locale" / "ru" / "LC_MESSAGES" /
                                          "messages.mo");
    ASSERT_TRUE(bytes) << bytes.Error();
    auto catalog = I18n::Catalog::Read(bytes.Value());
    ASSERT_TRUE(catalog) << catalog.Error();
    using namespace Tutorials;
    const std::vector<TutorialOptions> steps{
        FirstGameTutorialController::FirstGameTutorialStep1(),
        FirstGameTutorialController::FirstGameTutorialStep2(),
        FirstGameTutorialController::FirstGameTutorialStep3(),
        SecondGameTutorialController::SecondGameTutorialStep1(),
        SecondGameTutorialController::SecondGameTutorialStep2(),
        SecondGameTutorialController::SecondGameTutorialStep3(),
        SecondGameTutorialController::SecondGameTutorialStep4(),
        SecondGameTutorialController::SecondGameTutorialStep5(),
        SecondGameTutorialController::SecondGameTutorialStep6(),
        HealthTutorialController::FirstGameTutorialStep1(),
        HealthTutorialController::FirstGameTutorialStep2(),
        HealthTutorialController::FirstGameTutorialStep3(),
        FirstBookTutorialController::FirstGameTutorialStep1(),
        FirstBookTutorialController::FirstGameTutorialStep2(),
        FirstBookTutorialController::FirstGameTutorialStep3(),
        FirstBookTutorialController::FirstGameTutorialStep4(),
        FirstBookTutorialController::FirstGameTutorialStep5(),
        FirstBookTutorialController::FirstGameTutorialStep6(),
        FirstBookTutorialController::FirstGameTutorialStep7(),
        SecondBookTutorialController::FirstGameTutorialStep1(),
        SecondBookTutorialController::FirstGameTutorialStep2(),
        SecondBookTutorialController::FirstGameTutorialStep3(),
        SecondBookTutorialController::FirstGameTutorialStep4(),
        SecondBookTutorialController::FirstGameTutorialStep5(),
    };
    for (const TutorialOptions& step : steps) {
        ASSERT_TRUE(step.Narrator);
        EXPECT_TRUE(step.Blackout);
        EXPECT_FALSE(step.WithPause);
        EXPECT_NE(catalog.Value().GetString(step.Narrator->Speech), step.Narrator->Speech) << step.Narrator->Speech;
        if (!step.Narrator->ConfirmText.empty()) {
            EXPECT_NE(catalog.Value().GetString(step.Narrator->ConfirmText), step.Narrator->ConfirmText);
        }
    }
    EXPECT_NE(catalog.Value().GetString("New booster unlocked:\n"), "New booster unlocked:\n");
}

}  // namespace
}  // namespace Tidewell
