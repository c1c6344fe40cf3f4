/*
 * Checks the lives panel against a player and a clock that the tests set by hand. A test sets the
 * lives, lets the panel tick for a second or fires a signal, then reads the percentage, tooltip,
 * buttons, sounds and pushed windows. What must hold before the panel registers goes into a
 * fixture constructor, which googletest runs before SetUp(); that is why the later tests have
 * small fixtures of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyPanelsFixture.h"
#include "commerce/Fly/FlyObjectView.h"
#include "lobby/Panels/HealthPanelViewMediator.h"

namespace Tidewell {
namespace {

const std::string Panel = "/UI/HealthPanelView";
const std::string Restoring = "Restoring energy";
const std::string Full = "You don't need to refill energy now.\nIt's time to play!";

class HealthPanel : public Testing::LobbyPanelsFixture {
protected:
    HealthPanel() { panels = {"Layouts/Lobby/HealthPanelView"}; }

    // Restarts the regeneration time as well; with an old update time, the seconds passed since
    // then would add to the lives just set.
    void SetLives(float lives) {
        player->HealthValue = lives;
        player->HealthUpdateTime = clock.now;
    }
    // One second of runtime, enough for the panel's periodic redraw. Lives regenerate by
    // clock.now, which the tests move themselves.
    void Tick() { app->GetRuntime().RunFor(1.0); }
    std::string Percent() { return Text(Panel + "/Percent"); }
    std::string Tooltip() { return Text(Panel + "/Tooltip/Text"); }
    bool AddShown() { return Active(Panel + "/AddButton"); }
    bool InfinityShown() { return Active(Panel + "/Heart/Infinity"); }
    Meta::HealthPanelViewMediator& Mediator() { return *Find(Panel)->GetComponent<Meta::HealthPanelViewMediator>(); }
};

// The gauge is lives out of 5: 2.5 gives 50% and 3.7 gives 74%. Unlimited lives draw a full gauge
// whatever the count, so 1 life with 600 seconds left shows 100% and no add button.
TEST_F(HealthPanel, TheGaugeTooltipAndAddButtonFollowTheLives) {
    struct Case {
        float lives;
        int unlimitedSeconds;
        std::string percent, tooltip;
        bool add, infinity;
    };
    for (const Case& c : std::vector<Case>{{2.5f, 0, "50%", Restoring, true, false},
                                           {3.7f, 0, "74%", Restoring, true, false},
                                           {5.0f, 0, "100%", Full, false, false},
                                           {1.0f, 600, "100%", Full, false, true}}) {
        SCOPED_TRACE(c.percent + (c.infinity ? " unlimited" : ""));
        // The rows share one player, so unlimited time from an earlier row must be ended here.
        player->InfinityLivesEndTime = 0;
        SetLives(c.lives);
        if (c.unlimitedSeconds > 0) player->SetInfinityLivesTime(c.unlimitedSeconds);
        Tick();
        EXPECT_EQ(Percent(), c.percent);
        EXPECT_EQ(Tooltip(), c.tooltip);
        EXPECT_EQ(AddShown(), c.add);
        EXPECT_EQ(InfinityShown(), c.infinity);
    }
}

TEST_F(HealthPanel, TheAddButtonOpensTheLivesStoreUnlessSomethingAnimates) {
    SetLives(1);
    Tick();
    State().Animate();
    Click(Panel + "/AddButton");
    // A click during an animation is dropped, not kept for later: after Release() it takes a new
    // click, and just one window is pushed.
    EXPECT_TRUE(pushes.empty());
    State().Release();
    Click(Panel + "/AddButton");
    EXPECT_EQ(PushedNames(), std::vector<std::string>{"HealthStoreWindow"});
}

TEST_F(HealthPanel, AWholeLifeGainedSoundsOnceALifeTakenElsewhereIsSilent) {
    // Just under 4 lives. The 10 seconds below bring it to 4, which is 80% and one whole life
    // more, so the sound plays; the next tick finds no further life and stays silent.
    SetLives(3.99f);
    Tick();
    EXPECT_EQ(audio->Count("live_appear"), 0);
    clock.now += 10;  // 0.01 of a life
    Tick();
    EXPECT_EQ(Percent(), "80%");
    EXPECT_EQ(audio->Count("live_appear"), 1);
    Tick();
    EXPECT_EQ(audio->Count("live_appear"), 1);

    ASSERT_TRUE(player->TakeLife(true));
    // The signal redraws at once, without a tick: 4 lives less 1 is 3, or 60%. The tick after it
    // must not take the change for a gain.
    Scene().Resolve<PlayerHealthUpdateSignal>()->Fire(player->Health());
    EXPECT_EQ(Percent(), "60%");
    Tick();
    EXPECT_EQ(audio->Count("live_appear"), 1);
}

TEST_F(HealthPanel, NoLifeSoundWhileUnlimitedLivesRun) {
    player->SetInfinityLivesTime(600);
    // 2.99 plus 0.01 reaches 3, which would sound without the unlimited lives.
    SetLives(2.99f);
    clock.now += 10;
    Tick();
    Tick();
    EXPECT_EQ(audio->Count("live_appear"), 0);
}

TEST_F(HealthPanel, AFlyingHeartHoldsTheGaugeUntilItLands) {
    SetLives(2);
    Tick();
    ASSERT_EQ(Percent(), "40%");
    auto& heart = UI::RectTransform::CreateChild(*Find("/UI"), "Heart");
    heart.SetSizeDelta({60, 60});
    Purchasing::FlyObjectView& flight = Scene().Resolve<Purchasing::FlyObjectView::Factory>()->Create();
    flight.Initialize(heart.GetNode(), {0, 0}, 1, 0.5f, std::nullopt);
    // The player already has 3 lives, but the gauge stays at 2 of 5, 40%, until the heart lands
    // and then shows 60%.
    SetLives(3);  // granted before the flight
    Scene().Resolve<HealthBonusCollectSignal>()->Fire(&flight);
    // The flight counts as an animation in the lobby's state, which is what blocks the add button
    // below.
    EXPECT_TRUE(State().AnimatedNow());
    Tick();
    EXPECT_EQ(Percent(), "40%") << "the tick does not redraw while the heart flies";
    Click(Panel + "/AddButton");
    EXPECT_TRUE(pushes.empty()) << "the add button waits for the heart";
    app->GetRuntime().RunFor(3);
    EXPECT_FALSE(State().AnimatedNow());
    EXPECT_EQ(Percent(), "60%");
    EXPECT_EQ(audio->Count("live_appear"), 1);
}

// Sets the lives in the constructor, so the panel registers with 3.2 and its very first drawing
// can be checked.
class HealthPanelAtThreePointTwo : public HealthPanel {
protected:
    HealthPanelAtThreePointTwo() { SetLives(3.2f); }
};

// The first drawing uses whole lives, 3 of 5 or 60%; the tick uses 3.2 of 5 or 64%. The add button
// changes with it, hidden at first and shown after the tick.
TEST_F(HealthPanelAtThreePointTwo, RegistrationDrawsWholeLivesAndTheFirstTickTheExactOnes) {
    EXPECT_EQ(Percent(), "60%");
    EXPECT_FALSE(AddShown()) << "3 is not below half of 5";
    Tick();
    EXPECT_EQ(Percent(), "64%");
    EXPECT_TRUE(AddShown());
}

// A player who has not had the first unlimited lives yet. The panel grants them on registering,
// before the test body starts.
class HealthPanelFirstLobby : public HealthPanel {
protected:
    HealthPanelFirstLobby() {
        player->InitalInfinityLivesSync = false;
        SetLives(1);
    }
};

TEST_F(HealthPanelFirstLobby, TheInitialUnlimitedLivesAreGrantedOnceAfterTheClockSynced) {
    EXPECT_TRUE(player->InitalInfinityLivesSync);
    EXPECT_EQ(player->InfinityLivesEndTime, clock.now + 3600);
    EXPECT_FLOAT_EQ(player->HealthValue, 5);
    EXPECT_EQ(saves, 1);
    Tick();
    EXPECT_TRUE(InfinityShown());

    // A later lobby changes nothing.
    player->InfinityLivesEndTime = 0;
    Mediator().TrySyncInitalInfinityLives();
    EXPECT_EQ(player->InfinityLivesEndTime, 0);
    EXPECT_EQ(saves, 1);
}

class HealthPanelBeforeClockSync : public HealthPanelFirstLobby {
protected:
    // Runs after the base constructor, so the panel registers with the grant still due but the
    // clock not synced.
    HealthPanelBeforeClockSync() { clock.sync = false; }
};

TEST_F(HealthPanelBeforeClockSync, NothingIsGrantedUntilALaterLobbyAfterTheSync) {
    EXPECT_FALSE(player->InitalInfinityLivesSync);
    EXPECT_EQ(player->InfinityLivesEndTime, 0);
    EXPECT_EQ(saves, 0);
    clock.sync = true;
    // The refused attempt left the flag unset, so calling again once the clock is synced gives the
    // full 3600 seconds, with one save.
    Mediator().TrySyncInitalInfinityLives();
    EXPECT_TRUE(player->InitalInfinityLivesSync);
    EXPECT_EQ(player->InfinityLivesEndTime, clock.now + 3600);
    EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace Tidewell
