/*
 * Checks what a press on the play button leads to: a prefetch of the player's level, an alert that
 * the levels have run out, or nothing. The limit comes from a manifest on a content host that
 * answers only once FinishRead opens it, so a test sets the manifest, finishes the read and then
 * presses. Outcomes are read from the prefetches and pushes gathered by the base fixture. The last
 * test flies rewards to the button and checks its blink and the lobby's animation state.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LobbyPanelsFixture.h"
#include "commerce/Fly/FlyCoinChainView.h"
#include "commerce/Fly/FlyObjectView.h"
#include "core/Windows/AlertWindowOptions.h"
#include "lobby/Map/PlayButtonView.h"
#include "lobby/Map/PlayButtonViewMediator.h"

namespace Tidewell {
namespace {

const std::string Play = "/UI/PlayButtonView";

class PlayButton : public Testing::LobbyPanelsFixture {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the list of panels is filled by
    // then.
    PlayButton() { panels = {"Layouts/Lobby/PlayButtonView"}; }

    Meta::PlayButtonViewMediator& Mediator() { return *Find(Play)->GetComponent<Meta::PlayButtonViewMediator>(); }
    Meta::PlayButtonView& View() { return *Find(Play)->GetComponent<Meta::PlayButtonView>(); }
    // Lets the content host answer and runs until the read has finished.
    void FinishRead() {
        host.Open();
        // The reply comes over a real socket: wait for it in real time, a frame at a time.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Each pass runs one frame, so the game can take in the reply, and then sleeps briefly.
        // The deadline turns a reply that never comes into a failed assert instead of an endless
        // loop.
        while (!Mediator().MaxLevelLoaded() && std::chrono::steady_clock::now() < giveUp) {
            app->GetRuntime().RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(Mediator().MaxLevelLoaded());
    }
    std::string AlertMessage() const {
        // Gives the message of the first alert among the pushes, and an empty text when there is
        // none.
        for (const auto& push : pushes)
            if (auto alert = std::dynamic_pointer_cast<AlertWindowOptions>(push.options)) return alert->Message;
        return {};
    }
};

TEST_F(PlayButton, TheMapsLastLevelComesFromTheManifestByWholeLocations) {
    host.SetManifest(R"({"time": 1, "max_level": 100})");
    FinishRead();
    // The 100 of the manifest is cut back to 90, because only whole locations count.
    EXPECT_EQ(Mediator().MaxLevel(), 90);

    player->Level = 90;
    Click(Play);
    ASSERT_EQ(prefetches.size(), 1u);
    EXPECT_EQ(prefetches[0].Id, 90);
    EXPECT_EQ(prefetches[0].Cohort, 2);
    EXPECT_EQ(prefetches[0].Type, Game::LevelType::MainChain);
    EXPECT_TRUE(pushes.empty());

    // The limit is inclusive: 90 started above, 91 is the first level to alert. The prefetch count
    // stays at 1, so the alert replaces the start.
    player->Level = 91;
    Click(Play);
    EXPECT_EQ(prefetches.size(), 1u);
    EXPECT_EQ(PushedNames(), std::vector<std::string>{"AlertWindow"});
    EXPECT_EQ(AlertMessage(), "New levels\ncoming soon!");
}

TEST_F(PlayButton, WithoutAManifestTheConfiguredLevelsAreTheLimitAndLevelsStillStart) {
    FinishRead();  // the host has no manifest
    EXPECT_EQ(Mediator().MaxLevel(), 50);
    player->Level = 50;
    Click(Play);
    EXPECT_EQ(prefetches.size(), 1u);
    EXPECT_TRUE(pushes.empty());
}

TEST_F(PlayButton, AMalformedManifestAlsoFallsBackToTheConfiguredLevels) {
    host.SetManifest("{ not json");
    FinishRead();
    EXPECT_EQ(Mediator().MaxLevel(), 50);
    // One past the configured 50, so the fallback limit is seen to refuse a level too.
    player->Level = 51;
    Click(Play);
    EXPECT_EQ(AlertMessage(), "New levels\ncoming soon!");
}

TEST_F(PlayButton, APressBeforeTheReadHasFinishedIsIgnored) {
    host.SetManifest(R"({"time": 1, "max_level": 100})");
    player->Level = 3;
    Click(Play);
    // The host has not been opened yet, so the read can't have finished, however fast the machine
    // is.
    EXPECT_FALSE(Mediator().MaxLevelLoaded());
    EXPECT_TRUE(prefetches.empty());
    EXPECT_TRUE(pushes.empty()) << "no alert that the levels have run out";
    FinishRead();
    Click(Play);
    EXPECT_EQ(prefetches.size(), 1u);
}

TEST_F(PlayButton, PressesWhileAnimatingOrOffTheRegionMapDoNothing) {
    host.SetManifest(R"({"time": 1, "max_level": 100})");
    FinishRead();
    player->Level = 200;  // would alert
    State().Animate();
    Click(Play);
    State().Release();
    for (Meta::MovePanelScreen screen : {Meta::MovePanelScreen::Hub, Meta::MovePanelScreen::WorlMap}) {
        metaGame->CurrentScreen = screen;
        Click(Play);
    }
    EXPECT_TRUE(pushes.empty());
    EXPECT_TRUE(prefetches.empty());
    // The same press on the region map does alert, which shows that the silence before came from
    // the animation and the screen and not from the level.
    metaGame->CurrentScreen = Meta::MovePanelScreen::RegionMap;
    Click(Play);
    EXPECT_EQ(PushedNames(), std::vector<std::string>{"AlertWindow"});
}

TEST_F(PlayButton, AFlyingBoosterLandsOnTheButtonAndBlinksItOnlyWhenItIsAnObjectFlight) {
    auto& reward = UI::RectTransform::CreateChild(*Find("/UI"), "Reward");
    reward.SetSizeDelta({60, 60});
    Purchasing::FlyObjectView& object = Scene().Resolve<Purchasing::FlyObjectView::Factory>()->Create();
    object.Initialize(reward.GetNode(), {0, 0}, 1, 0, Game::BoosterType::Bomb);
    Scene().Resolve<BoosterBonusCollectSignal>()->Fire(&object);
    // Checked before any frame has run: the signal itself marks the lobby as animating.
    EXPECT_TRUE(State().AnimatedNow());
    app->GetRuntime().RunFor(3);
    EXPECT_FALSE(State().AnimatedNow());
    EXPECT_EQ(View().Blinks(), 1);

    // A coin chain goes through the same signal and also holds the animation state until it
    // arrives. It is no object flight, so the blink count stays at the 1 from the flight before.
    Purchasing::FlyCoinChainView& chain = Scene().Resolve<Purchasing::FlyCoinChainView::Factory>()->Create();
    chain.Initialize(3, Find("/UI")->WorldPosition(), false);
    Scene().Resolve<BoosterBonusCollectSignal>()->Fire(&chain);
    EXPECT_TRUE(State().AnimatedNow());
    app->GetRuntime().RunFor(6);
    EXPECT_FALSE(State().AnimatedNow()) << "the count is released on arrival";
    EXPECT_EQ(View().Blinks(), 1) << "no blink without an object flight";
}

}  // namespace
}  // namespace Tidewell
