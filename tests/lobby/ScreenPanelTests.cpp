/*
 * Drives the lobby's screen panel with presses, signals and pointer moves, advances time with Run,
 * and compares what is shown with what is stored. The two differ during a transition: Shown
 * changes at its middle, Current at its end. Waits of 1.4 s outlast one 1.3 s transition, so they
 * also prove that nothing was started when no change is expected. The last tests replace the
 * player's equipment and fire the equip signal to check the inventory notice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Audio/IAudioPlayer.h"
#include "core/Player/EquipmentInventoryItem.h"
#include "core/Windows/WindowSignals.h"
#include "core/Windows/WindowType.h"
#include "lobby/Hero/PlayerBooksWindow.h"
#include "lobby/Hero/PlayerStatWindow.h"
#include "lobby/LobbySignals.h"
#include "lobby/Screens/MovesPanelViewMediator.h"
#include "lobby/Windows/SettingsWindow.h"
#include "platform/ui/Button.h"
#include "tests/lobby/ScreenPanelFixture.h"

namespace Tidewell {
namespace {

using Meta::MovePanelScreen;
using Screens = std::vector<bool>;

class ScreenPanel : public Testing::ScreenPanelFixture {
protected:
    void SetUp() override {
        ScreenPanelFixture::SetUp();
        // Comes after the base SetUp, so each test starts with the lobby loaded and the push
        // recorder attached.
        Enter();
    }
    bool PinEnabled() { return Find(Pin)->GetComponent<UI::Button>()->Enabled(); }
};

TEST_F(ScreenPanel, TheLobbyOpensOnTheRegionMapWithItsButtonMarked) {
    EXPECT_EQ(Shown(), (Screens{false, true, false}));
    EXPECT_EQ(Current(), MovePanelScreen::RegionMap);
    EXPECT_FALSE(Active(Fog));
    const auto& buttons = BottomButtons().Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    for (const auto& button : buttons) {
        // Both flags must be true on the region map's button and false on the other two.
        const bool map = button.Screen == MovePanelScreen::RegionMap;
        EXPECT_EQ(button.Animator->GetBool("Active"), map);
        EXPECT_EQ(button.Animator->GetBool("IsDefaultActive"), map);
    }
}

// The screens change under the opaque fog at 0.65 s; the new screen is recorded when the fog has gone.
TEST_F(ScreenPanel, AScreenChangesAtTheFogsMiddleAndIsRecordedAfterOnePointThreeSeconds) {
    Click(std::string(Buttons) + "/WorldMapButton");
    EXPECT_TRUE(Active(Fog));
    EXPECT_TRUE(Project().Resolve<Audio::IAudioPlayer>()->IsPlaying("screen_swipe"));
    // The checks sit 0.05 s either side of each event, leaving room for frame steps: 0.6 and 0.7 s
    // around the swap at 0.65, then 1.25 and 1.35 s around the end at 1.3.
    Run(0.6);
    EXPECT_EQ(Shown(), (Screens{false, true, false}));
    Run(0.1);
    EXPECT_EQ(Shown(), (Screens{false, false, true}));
    // The world map is already visible here, but the stored screen is still the old one.
    EXPECT_EQ(Current(), MovePanelScreen::RegionMap);
    Run(0.55);
    EXPECT_EQ(Current(), MovePanelScreen::RegionMap) << "the fog is still there at 1.25 s";
    EXPECT_TRUE(Active(Fog));
    Run(0.1);
    EXPECT_EQ(Current(), MovePanelScreen::WorlMap);
    EXPECT_FALSE(Active(Fog));
    EXPECT_EQ(Shown(), (Screens{false, false, true}));
}

TEST_F(ScreenPanel, AskingForTheShownScreenRunsTheWholeTransitionAgain) {
    Request(MovePanelScreen::RegionMap);
    EXPECT_TRUE(Active(Fog));
    Run(0.7);
    EXPECT_EQ(Shown(), (Screens{false, true, false}));
    // Brings the total to 1.35 s, just past the end, so the next request starts from a finished
    // transition.
    Run(0.65);
    EXPECT_FALSE(Active(Fog));
    EXPECT_EQ(Current(), MovePanelScreen::RegionMap);
    Request(MovePanelScreen::RegionMap);
    EXPECT_TRUE(Active(Fog));
    EXPECT_TRUE(Project().Resolve<Audio::IAudioPlayer>()->IsPlaying("screen_swipe"));
}

// Nothing blocks a second request: each swaps at its own middle, and the later one's screen is left.
TEST_F(ScreenPanel, TheLaterOfTwoOverlappingRequestsIsTheScreenShownAndStored) {
    Request(MovePanelScreen::WorlMap);
    Run(0.4);
    // Made at 0.4 s, so this one swaps at 1.05 s and ends at 1.7 s, while the first swaps at 0.65
    // s and ends at 1.3 s.
    Request(MovePanelScreen::Hub);
    Run(0.35);  // 0.75 s: the first has swapped
    EXPECT_EQ(Shown(), (Screens{false, false, true}));
    Run(0.6);  // 1.35 s: the first is done, the second has swapped
    // The first request's end stores the world map although the hub is already shown; the two
    // agree again only when the second ends.
    EXPECT_EQ(Current(), MovePanelScreen::WorlMap);
    EXPECT_EQ(Shown(), (Screens{true, false, false}));
    // Reaches 1.8 s, past the second transition's end at 1.7 s.
    Run(0.45);
    EXPECT_EQ(Current(), MovePanelScreen::Hub);
    EXPECT_EQ(Shown(), (Screens{true, false, false}));
    EXPECT_FALSE(Active(Fog));
}

TEST_F(ScreenPanel, AScreenOutsideTheThreeIsIgnoredAndLeavesEveryBottomButtonUnmarked) {
    // No button carries this value, so the marking pass clears them all, including the region
    // map's, although that screen stays shown and stored.
    Request(static_cast<MovePanelScreen>(7));
    EXPECT_FALSE(Active(Fog));
    for (const auto& button : BottomButtons().Buttons()) EXPECT_FALSE(button.Animator->GetBool("Active"));
    Run(1.4);
    EXPECT_EQ(Current(), MovePanelScreen::RegionMap);
    EXPECT_EQ(Shown(), (Screens{false, true, false}));
}

// Every request marks its screen's button at once, whoever made it; only the region map turns the wheel.
TEST_F(ScreenPanel, BottomButtonsMarkTheScreenAskedForAndTheRegionMapTurnsTheSteeringWheel) {
    struct Case {
        const char* what;
        std::string press;  // a bottom button, or empty for the store window's request
        MovePanelScreen marked;
        bool turning;
    };
    const std::string b = Buttons;
    // The cases run in one lobby and build on each other: the stored screen before each is the
    // region map, the world map, the region map and the hub.
    for (const Case& c : {Case{"world map", b + "/WorldMapButton", MovePanelScreen::WorlMap, false},
                          Case{"region map", b + "/RegionMapButton", MovePanelScreen::RegionMap, true},
                          Case{"hub", b + "/HubButton", MovePanelScreen::Hub, false},
                          Case{"the store's request", "", MovePanelScreen::RegionMap, true}}) {
        SCOPED_TRACE(c.what);
        const MovePanelScreen before = Current();
        if (c.press.empty()) {
            // The only case that asks for a fast switch; the stored screen must still not change
            // at once.
            Request(MovePanelScreen::RegionMap, true);
        } else {
            Click(c.press);
        }
        for (const auto& button : BottomButtons().Buttons())
            EXPECT_EQ(button.Animator->GetBool("Active"), button.Screen == c.marked);
        auto* wheel = BottomButtons().SteeringWheel();
        ASSERT_NE(wheel, nullptr);
        // An empty animation name means the wheel is standing still.
        EXPECT_EQ(wheel->AnimationName(), c.turning ? "idle" : "");
        EXPECT_EQ(Current(), before) << "recorded only when the fog has gone";
        // Lets the transition finish, so the next case starts from a settled screen.
        Run(1.4);
        EXPECT_EQ(Current(), c.marked);
    }
}

TEST_F(ScreenPanel, ABottomButtonPressDuringALobbyAnimationIsDropped) {
    State().Animate();
    Click(std::string(Buttons) + "/WorldMapButton");
    EXPECT_FALSE(Active(Fog));
    EXPECT_FALSE(BottomButtons().Buttons()[2].Animator->GetBool("Active"));
    // Releasing and then waiting a full transition shows that the press was dropped, not kept for
    // later.
    State().Release();
    Run(1.4);
    EXPECT_EQ(Current(), MovePanelScreen::RegionMap);
}

// A press, a move, a release: only a horizontal move past 25 units is a swipe; a vertical one, or one past
// both thresholds, belongs to the map; nothing is watched while a window is open or on the header.
TEST_F(ScreenPanel, SwipeThresholds) {
    struct Case {
        const char* what;
        Render::Vector2 start;
        Render::Vector2 move;
        bool windowOpen;
        bool tracked;  // after the move
        bool swipe;
    };
    const Render::Vector2 middle{360, 700};
    // The tap moves exactly 25 units on both axes and is still no swipe, so the thresholds are
    // exclusive; it also keeps the touch tracked. With a move of (40, 40) the vertical part is
    // past its threshold too, and tracking stops.
    for (const Case& c :
         {Case{"a tap", middle, {25, -25}, false, true, false}, Case{"horizontal", middle, {40, 0}, false, true, true},
          Case{"vertical", middle, {0, 40}, false, false, false},
          Case{"diagonal", middle, {40, 40}, false, false, false},
          Case{"while a window is open", middle, {40, 0}, true, false, false},
          Case{"on the header", {360, 60}, {40, 0}, false, false, false}}) {
        SCOPED_TRACE(c.what);
        State().WindowOpened = c.windowOpen;
        Pointer().InjectPointerDown(c.start);
        // Each pointer event gets its own frame, so the press, the move and the release are
        // handled one after another.
        Frames(1);
        Pointer().InjectPointerMove({c.start.x + c.move.x, c.start.y + c.move.y});
        Frames(1);
        EXPECT_EQ(PanelView().TouchTracked(), c.tracked);
        EXPECT_EQ(State().SwipeNow, c.swipe);
        EXPECT_EQ(PinEnabled(), !c.swipe) << "the pin cannot be pressed during a swipe";
        Pointer().InjectPointerUp({c.start.x + c.move.x, c.start.y + c.move.y});
        Frames(1);
        EXPECT_FALSE(State().SwipeNow);
        EXPECT_FALSE(PanelView().TouchTracked());
        EXPECT_TRUE(PinEnabled());
        // Cleared before the wait, so the open-window state does not leak into the next case.
        State().WindowOpened = false;
        Run(1.4);
        EXPECT_EQ(Current(), MovePanelScreen::RegionMap) << "a swipe switches no screen";
        EXPECT_EQ(Shown(), (Screens{false, true, false}));
    }
}

TEST_F(ScreenPanel, ThePanelButtonsOpenTheSettingsTheStatsAndTheBooks) {
    const std::string panel = std::string(Panel) + "/PanelButtons/";
    // Each window is closed before the next press: an open window takes the presses.
    for (const char* button : {"SettingsButton", "InventoryButton", "BooksButton"}) {
        Click(panel + button);
        Run(0.5);
        Lobby().Resolve<PopWindowSignal>()->Fire(WindowTypeKey{});
        Run(0.5);
    }
    // The size is asserted before the entries are indexed; the order of the pushes follows the
    // order of the presses.
    ASSERT_EQ(pushes.size(), 3u);
    EXPECT_EQ(pushes[0].type, WindowType<Meta::SettingsWindow>());
    EXPECT_EQ(pushes[1].type, WindowType<Meta::PlayerStatWindow>());
    EXPECT_EQ(pushes[2].type, WindowType<Meta::PlayerBooksWindow>());
    // Comparing shared pointers compares addresses, so this expects the shared empty options
    // object itself, not merely one with equal contents.
    for (const auto& push : pushes) EXPECT_EQ(push.options, WindowOptions::Empty());
}

// Sets only the fields these tests vary; the others keep their defaults.
EquipmentInventoryItem Item(InventoryItemType type, bool equipped, float damage) {
    EquipmentInventoryItem item;
    item.Type = type;
    item.IsEquipped = equipped;
    item.AttackDamage = damage;
    return item;
}

// The notice shows while some unequipped item would serve better than what is equipped of its kind.
TEST_F(ScreenPanel, TheInventoryPingRule) {
    using T = InventoryItemType;
    struct Case {
        const char* what;
        std::vector<EquipmentInventoryItem> equipment;
        bool ping;
    };
    const std::string ping = std::string(Panel) + "/PanelButtons/InventoryButton/Ping";
    // A lead of 0.05 over the worn staff is too small, while 0.25 over 1 and 0.2 over 2 are
    // enough. The comparison is with the best one worn: 2.05 would clearly beat the worn 1 but not
    // the worn 2. With nothing of the kind worn, even a ring of 0 damage counts.
    for (const Case& c : {Case{"no equipment", {}, false},
                          Case{"a ring and no ring worn", {Item(T::Staff, true, 1), Item(T::Ring, false, 0)}, true},
                          Case{"everything worn", {Item(T::Staff, true, 1), Item(T::Ring, true, 0)}, false},
                          Case{"a staff barely better", {Item(T::Staff, true, 1), Item(T::Staff, false, 1.05f)}, false},
                          Case{"a staff clearly better", {Item(T::Staff, true, 1), Item(T::Staff, false, 1.25f)}, true},
                          Case{"weaker than the best of two worn",
                               {Item(T::Staff, true, 1), Item(T::Staff, true, 2), Item(T::Staff, false, 2.05f)},
                               false},
                          Case{"better than the best of two worn",
                               {Item(T::Staff, true, 2), Item(T::Staff, true, 1), Item(T::Staff, false, 2.2f)},
                               true}}) {
        SCOPED_TRACE(c.what);
        player->Equipment = c.equipment;
        // Replacing the list does not itself announce a change; the signal makes the panel work
        // out the notice again.
        Lobby().Resolve<Meta::EquipItemSignal>()->Fire();
        EXPECT_EQ(Active(ping), c.ping);
    }
}

TEST_F(ScreenPanel, TheDeveloperStaffJoinsTheEquipmentAndShowsThePingOnlyAfterAnEquip) {
    player->Equipment = {Item(InventoryItemType::Staff, true, 1)};
    Lobby().Resolve<Meta::EquipItemSignal>()->Fire();
    // Read after the equip signal, so a save made by that signal is not counted against the call
    // below.
    const int savedBefore = saveCount;
    auto& mediator = *Find(Panel)->GetComponent<Meta::MovesPanelViewMediator>();
    mediator.test();
    // Asserted before back() is read, so the staff examined below is the added one and not the
    // worn one.
    ASSERT_EQ(player->Equipment.size(), 2u);
    const auto& staff = player->Equipment.back();
    EXPECT_EQ(staff.ItemFullName, "Staff_rare");
    EXPECT_EQ(staff.Rare, ItemRare::legendary);
    // The damage varies within 10 percent either side of 0.6578964, roughly 0.592 to 0.724, so the
    // test checks a range and not one value.
    EXPECT_GE(staff.AttackDamage, 0.9f * 0.6578964f);
    EXPECT_LE(staff.AttackDamage, 1.1f * 0.6578964f);
    EXPECT_EQ(saveCount, savedBefore);
    EXPECT_FALSE(Active(std::string(Panel) + "/PanelButtons/InventoryButton/Ping"));
}

}  // namespace
}  // namespace Tidewell
