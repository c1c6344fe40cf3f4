// The out-of-moves window: the offer it shows, its buttons, and the warnings of a refusal while live events
// run, each shown once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelWindowsFixture.h"
#include "events/IEventsManager.h"
#include "events/Kinds/CascadingAwardGameEvent.h"
#include "events/Kinds/ScoreTournamentEvent.h"
#include "events/StarTournamentEvent.h"
#include "game_ui/Windows/EndMovesSignals.h"
#include "game_ui/Windows/EndMovesWindow.h"
#include "platform/ui/Image.h"

namespace Tidewell {
namespace {

// Path of the window's root node. The tests add child paths to it to click and read single
// elements, so a renamed node in the layout fails here.
const std::string Window = "/UI/WindowsManager/EndMovesWindow";

// The live events a level may run, real ones, each switched on by the test.
class RunningEvents final : public Events::IEventsManager {
public:
    // Each event gets this object as its manager while the object is still being built, so the
    // event constructors may keep the reference but find nothing finished behind it.
    RunningEvents(Player& player, IRealTime& clock, int cascadeResource)
        : _star(*this, player, clock, _starSettings, _application, {}),
          _score(*this, player, clock, _scoreSettings, _application, {}),
          _cascade(*this, nullptr, _cascadeSettings, Cascade(cascadeResource)) {}

    void SaveEvent(Events::BaseGameEvent& gameEvent) override { (void)gameEvent; }
    // Read at every lookup, so a test can switch an event on after the scene is built and just
    // before it opens the window.
    bool star = false, score = false, cascade = false;

protected:
    // Matches the exact type asked for, and an event that is switched off gives null just like an
    // unknown type. With only star set, a request for the score tournament returns null.
    Events::BaseGameEvent* FindActive(const std::type_info& type) override {
        if (star && type == typeid(Events::StarTournamentEvent)) return &_star;
        if (score && type == typeid(Events::ScoreTournamentEvent)) return &_score;
        if (cascade && type == typeid(Events::CascadingAwardGameEvent)) return &_cascade;
        return nullptr;
    }

private:
    // Static because it runs in the constructor's initializer list, before the object is complete.
    // Only the resource type is filled in, and the other prototype fields keep their defaults.
    static Events::GameEventPrototype Cascade(int resource) {
        Events::GameEventPrototype prototype;
        prototype.Data.ResourceType = resource;
        return prototype;
    }
    // The settings must stay declared above the events. Members are built in declaration order,
    // and the event constructors below are handed these objects.
    ApplicationSettings _application;
    Events::StarTournamentEventSettings _starSettings;
    Events::ScoreTournamentEventSettings _scoreSettings;
    Events::CascadingAwardEventSettings _cascadeSettings;
    Events::StarTournamentEvent _star;
    Events::ScoreTournamentEvent _score;
    Events::CascadingAwardGameEvent _cascade;
};

class EndMovesWindowTest : public Testing::LevelWindowsFixture {
protected:
    // The base scene goes in first, then the three signals that SetUp and the tests resolve. The
    // event manager is bound as a ready instance, so the window and the test see the same flags.
    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        LevelWindowsFixture::InstallScene(container, scene);
        container.DeclareSignal<Game::BuyMovesSignal>();
        container.DeclareSignal<Game::RejectMovesBuyingSignal>();
        container.DeclareSignal<Game::MovesUpdateSignal>();
        container.BindInstanceAs<Events::IEventsManager>(events);
    }
    // Subscribes only after the base SetUp, since the signals are resolved from the scene it
    // prepares.
    void SetUp() override {
        LevelWindowsFixture::SetUp();
        _signals.Add(Scene().Resolve<Game::BuyMovesSignal>()->Subscribe([this] { ++buys; }));
        _signals.Add(Scene().Resolve<Game::RejectMovesBuyingSignal>()->Subscribe([this] { ++rejects; }));
    }
    // Drops the subscriptions before the base tears down, so no handler that writes to this
    // object's counters outlives the scene.
    void TearDown() override {
        _signals.Clear();
        LevelWindowsFixture::TearDown();
    }
    // Builds the offer, pushes the window and lets it settle, so the caller can read texts and
    // click at once. Leaving out the boosters means an offer of moves alone.
    void Open(int moves, int price, std::vector<std::string> boosters = {}) {
        Game::MovesShopItem item;
        item.Moves = moves;
        item.Price = price;
        item.Boosters = std::move(boosters);
        Push<Game::EndMovesWindow>(std::make_shared<Game::EndMovesWindowOptions>(nullptr, item));
        Settle();
    }
    std::string Sprite(const std::string& path) {
        return Find(path)->GetComponent<UI::Image>()->SpriteSetting().Name();
    }
    // Lists the icon names in child order without looking at whether a child is active. A
    // comparison with it therefore checks order and count, and a hidden leftover entry would show
    // up too.
    std::vector<std::string> ExtraBoosters() {
        std::vector<std::string> icons;
        for (Engine::Node* child : Find(Window + "/Content/Offer/MoreBoosters")->Children())
            icons.push_back(child->FindChild("Icon")->GetComponent<UI::Image>()->SpriteSetting().Name());
        return icons;
    }

    // Built from the base fixture's player and clock, which exist already because the base class
    // is constructed first. The 2 is the resource of the cascade award, shown by the window as
    // red.
    std::shared_ptr<RunningEvents> events = std::make_shared<RunningEvents>(*player, clock, 2);
    int buys = 0;
    int rejects = 0;

private:
    Engine::ConnectionSet _signals;
};

// Four boosters of three kinds: the first kind, joker, takes the main entry, bomb and police go to
// the extras in order of first appearance, and the second Joker adds nothing.
TEST_F(EndMovesWindowTest, TheOfferShowsTheMovesThePriceAndOneEntryPerKindOfBooster) {
    Open(5, 150, {"Joker", "Bomb", "Joker", "Police"});
    EXPECT_EQ(Text(Window + "/Content/Offer/Moves"), "+5");
    EXPECT_EQ(Text(Window + "/Content/Buttons/BuyButton/Text"), "Play <sprite name=coin>150");
    EXPECT_TRUE(Active(Window + "/Content/Offer/Plus"));
    EXPECT_EQ(Sprite(Window + "/Content/Offer/Booster/Icon"), "joker");
    ASSERT_TRUE(Active(Window + "/Content/Offer/MoreBoosters"));
    EXPECT_EQ(ExtraBoosters(), (std::vector<std::string>{"bomb", "police"}));
    PopTop();
    Settle();

    // One kind three times: one entry, no column of extras.
    Open(5, 90, {"Bomb", "Bomb", "Bomb"});
    EXPECT_EQ(Sprite(Window + "/Content/Offer/Booster/Icon"), "bomb");
    EXPECT_FALSE(Active(Window + "/Content/Offer/MoreBoosters"));
    PopTop();
    Settle();

    // No booster: neither the entry nor the plus mark.
    Open(3, 60);
    EXPECT_FALSE(Active(Window + "/Content/Offer/Booster"));
    EXPECT_FALSE(Active(Window + "/Content/Offer/Plus"));
    EXPECT_TRUE(Active(Window + "/Content/Offer"));
    EXPECT_FALSE(Active(Window + "/Content/Warning"));
}

// The press only sends the request. The window stays on the stack until a MovesUpdateSignal
// arrives, so a purchase that brings no moves leaves it open.
TEST_F(EndMovesWindowTest, BuyAsksForTheMovesAndANewMoveCountClosesTheWindow) {
    Open(5, 90);
    Click(Window + "/Content/Buttons/BuyButton");
    EXPECT_EQ(buys, 1);
    EXPECT_EQ(rejects, 0);
    EXPECT_EQ(StackNames(), std::vector<std::string>{"EndMovesWindow"}) << "open until the moves come";
    Scene().Resolve<Game::MovesUpdateSignal>()->Fire(5);
    Settle();
    EXPECT_TRUE(StackNames().empty());
    EXPECT_FALSE(Active(Window));
}

TEST_F(EndMovesWindowTest, RejectAndCloseRefuseAndTheBackdropDoesNot) {
    for (const std::string button : {"/Content/Buttons/RejectButton", "/CloseButton"}) {
        SCOPED_TRACE(button);
        // Reset per button, so each pass expects exactly one refusal. The buys counter is left to
        // run and is checked once after both passes.
        rejects = 0;
        Open(5, 90);
        ClickBackdrop();
        Settle();
        EXPECT_EQ(StackNames(), std::vector<std::string>{"EndMovesWindow"});
        Click(Window + button);
        // Checked before Settle: the refusal goes out with the press and doesn't wait for the
        // window to leave the stack.
        EXPECT_EQ(rejects, 1);
        Settle();
        EXPECT_TRUE(StackNames().empty());
    }
    EXPECT_EQ(buys, 0);
}

// Four presses of the same button walk through star, score and cascade warnings, and only the
// fourth refuses. The order of the steps is part of what is checked.
TEST_F(EndMovesWindowTest, ARefusalWarnsOnceAboutEachRunningEventBeforeItEndsTheLevel) {
    game->LevelSettings.Stars1Score = 100;
    game->LevelSettings.Stars2Score = 200;
    game->LevelSettings.Stars3Score = 300;
    game->Score = 250;
    game->RemovedColors = {Game::ElementColor::Red, Game::ElementColor::Blue, Game::ElementColor::Red};
    events->star = events->score = events->cascade = true;
    Open(5, 90);
    const std::string warning = Window + "/Content/Warning";

    Click(Window + "/Content/Buttons/RejectButton");
    ASSERT_TRUE(Active(warning));
    EXPECT_FALSE(Active(Window + "/Content/Offer"));
    EXPECT_EQ(Text(warning + "/Message"), "You will lose <color=red>stars!</color>");
    // A score of 250 passes the thresholds 100 and 200 but not 300, hence two stars at stake.
    EXPECT_EQ(Text(warning + "/Icon/Count"), "2");
    EXPECT_EQ(Sprite(warning + "/Icon"), "big_star_icon");

    Click(Window + "/Content/Buttons/RejectButton");
    EXPECT_EQ(Text(warning + "/Message"), "You will lose <color=#ff4f58>points!</color>");
    EXPECT_EQ(Text(warning + "/Icon/Count"), "250");

    Click(Window + "/Content/Buttons/RejectButton");
    EXPECT_EQ(Text(warning + "/Message"), "You will lose <color=#ff4f58>boats!</color>");
    EXPECT_EQ(Sprite(warning + "/Icon"), "task_red");
    EXPECT_EQ(Text(warning + "/Icon/Count"), "2") << "the red pieces removed";
    EXPECT_EQ(rejects, 0);

    Click(Window + "/Content/Buttons/RejectButton");
    EXPECT_EQ(rejects, 1);
}

// Both events run, yet neither has anything to lose: 40 is below the first star at 100, and no red
// piece was removed. One press must pass over both steps and refuse.
TEST_F(EndMovesWindowTest, NoStarWarningBelowTheFirstStarAndNoAwardWarningWithNothingCollected) {
    game->LevelSettings.Stars1Score = 100;
    game->Score = 40;
    events->star = events->cascade = true;  // a red-boat award, and no red piece removed
    Open(5, 90);
    Click(Window + "/Content/Buttons/RejectButton");
    EXPECT_EQ(rejects, 1) << "the cascade step is spent and the same press refuses";
    EXPECT_FALSE(Active(Window + "/Content/Warning"));
}

// 150 lies between the first threshold of 100 and the second of 200. With one star the message
// uses the singular and the count beside the icon stays blank.
TEST_F(EndMovesWindowTest, TheStarWarningSpeaksOfOneStarBelowTheSecond) {
    game->LevelSettings.Stars1Score = 100;
    game->LevelSettings.Stars2Score = 200;
    game->LevelSettings.Stars3Score = 300;
    game->Score = 150;
    events->star = true;
    Open(5, 90);
    Click(Window + "/Content/Buttons/RejectButton");
    EXPECT_EQ(Text(Window + "/Content/Warning/Message"), "You will lose <color=red>a star!</color>");
    EXPECT_EQ(Text(Window + "/Content/Warning/Icon/Count"), "");
}

}  // namespace
}  // namespace Tidewell
