/*
 * Drives a running lobby through scrolls, signals and pointer input to check the pin that leads
 * back to the player's level, the shop button and the store it opens. The pin tests report a map
 * position or fire CurrentLevelInvisibleSignal, then read the pin's rect, scale, alpha and sprite.
 * The store tests click by scene path, then read the recorded pushes, the live nodes or the
 * player's balance. Scale, alpha and window changes take virtual time, so checks of a settled
 * state come after a Run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/Fly/FlyCoinChainView.h"
#include "commerce/Panels/HardCurrencyPanelView.h"
#include "commerce/Store/GameStoreWindow.h"
#include "commerce/Store/GameStoreWindowOptions.h"
#include "core/Player/Player.h"
#include "core/Windows/WindowType.h"
#include "lobby/LobbySignals.h"
#include "lobby/Screens/ReturnPinView.h"
#include "platform/engine/Connection.h"
#include "platform/render/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/lobby/ScreenPanelFixture.h"

namespace Tidewell {
namespace {

using Meta::MovePanelScreen;

// Listens to ScrollToCurrentLevel for the length of a test, so returns counts requests to scroll
// back and not movements of the map.
class LobbyButtons : public Testing::ScreenPanelFixture {
protected:
    void SetUp() override {
        ScreenPanelFixture::SetUp();
        Enter();
        // Resolved through Lobby(), so it has to come after Enter.
        _returns = Lobby().Resolve<Meta::ScrollToCurrentLevel>()->Subscribe([this] { ++returns; });
    }
    void TearDown() override {
        // The handler captures this, so the link is cut before the base class takes the scene
        // down.
        _returns.Disconnect();
        ScreenPanelFixture::TearDown();
    }

    // The accessors from here on dereference what Find gives them: a path that is not in the scene
    // crashes the test instead of failing a check.
    UI::ScrollRect& Map() { return *Find(std::string(RegionMap) + "/LocationsScroll")->GetComponent<UI::ScrollRect>(); }
    // Moves the map to a normalised height and reports it as the scroll view does.
    void ScrollTo(float position) {
        Map().SetVerticalNormalizedPosition(position);
        // Raised by hand so that listeners react inside this call: the tests read Shown() straight
        // after ScrollTo, with no frame in between.
        Map().OnValueChanged().Invoke(Map().NormalizedPosition());
    }
    Meta::ReturnPinView& PinView() {
        return *Find(std::string(RegionMap) + "/ReturnPinView")->GetComponent<Meta::ReturnPinView>();
    }
    UI::RectTransform& PinRect() { return *Find(Pin)->GetComponent<UI::RectTransform>(); }
    float PinScale() { return Find(Pin)->LocalScale().x; }
    float PinAlpha() { return Find(Pin)->GetComponent<UI::CanvasGroup>()->Alpha(); }
    std::string PinFrame() {
        // An image without a sprite gives an empty name, so a missing picture fails the comparison
        // instead of dereferencing null.
        auto sprite = Find(Pin)->GetComponent<UI::Image>()->Sprite();
        return sprite ? sprite->Name() : "";
    }

    int returns = 0;

private:
    Engine::Connection _returns;
};

// The player's level 4 is at the bottom of the map: scrolled to the top, it lies below the view.
TEST_F(LobbyButtons, TheReturnPinPopsUpAtTheBottomEdgeWhileThePlayersLevelIsOutOfSightAndShrinksAway) {
    EXPECT_FALSE(Active(Pin));
    ScrollTo(1);
    ASSERT_TRUE(PinView().Shown());
    EXPECT_TRUE(Active(Pin));
    // Anchor and pivot are both the bottom centre, so 255 is the gap between the parent's bottom
    // edge and the pin's own.
    EXPECT_EQ(PinRect().AnchorMin(), (Render::Vector2{0.5f, 0}));
    EXPECT_EQ(PinRect().Pivot(), (Render::Vector2{0.5f, 0}));
    EXPECT_EQ(PinRect().AnchoredPosition(), (Render::Vector2{0, 255}));
    EXPECT_EQ(PinFrame(), "pin_bottom");
    // Shown() changes at once, while scale and alpha are animated and reach 1 within these 0.4
    // seconds.
    Run(0.4);
    EXPECT_FLOAT_EQ(PinScale(), 1);
    EXPECT_FLOAT_EQ(PinAlpha(), 1);
    // Leaving at the top without passing the visible state keeps the pin where it is.
    Lobby().Resolve<Meta::CurrentLevelInvisibleSignal>()->Fire(true);
    // With true this signal gives the place at the top in the next test; here ScrollTo(1) has
    // already counted as leaving, so y stays 255.
    EXPECT_EQ(PinRect().AnchoredPosition(), (Render::Vector2{0, 255}));

    ScrollTo(0);
    EXPECT_FALSE(PinView().Shown());
    Run(0.4);
    // Compared with a fixed tolerance, because EXPECT_FLOAT_EQ allows next to no rounding error
    // around zero.
    EXPECT_NEAR(PinScale(), 0, 1e-4);
    EXPECT_NEAR(PinAlpha(), 0, 1e-4);
    EXPECT_TRUE(Find(Pin)->ActiveSelf()) << "a hidden pin stays active at scale 0";
}

// SetEventShift and FlipPin are called directly to check the two heights on their own; the signal
// at the end goes through the code that chooses between them.
TEST_F(LobbyButtons, AboveTheViewThePinFlipsToTheTopCentreLowerWithAnEventPanel) {
    struct Case {
        const char* what;
        bool eventShift;
        // Measured downwards from the top edge: from -120 to -310 the event panel costs the pin
        // 190 units.
        float y;
    };
    for (const Case& c : {Case{"no event", false, -120}, Case{"a cascading award", true, -310}}) {
        SCOPED_TRACE(c.what);
        PinView().SetEventShift(c.eventShift);
        // The shift is set first so that the flip places the pin with it. In the second case the
        // pin is already at the top, and flipping again must not turn it back.
        PinView().FlipPin();
        EXPECT_EQ(PinRect().AnchorMin(), (Render::Vector2{0.5f, 1}));
        EXPECT_EQ(PinRect().AnchorMax(), (Render::Vector2{0.5f, 1}));
        EXPECT_EQ(PinRect().Pivot(), (Render::Vector2{0.5f, 1}));
        EXPECT_EQ(PinRect().AnchoredPosition(), (Render::Vector2{0, c.y}));
        EXPECT_EQ(PinFrame(), "pin_top");
        EXPECT_EQ(Find(std::string(Pin) + "/Avatar")->GetComponent<UI::RectTransform>()->AnchoredPosition(),
                  (Render::Vector2{0, -11}));
    }
    // Without a live event the mediator keeps the pin at its usual place.
    Lobby().Resolve<Meta::CurrentLevelInvisibleSignal>()->Fire(true);
    // The last case left the shift on, so false shows that handling the signal cleared it, which
    // moves the pin from -310 back to -120.
    EXPECT_FALSE(PinView().EventShift());
    EXPECT_EQ(PinRect().AnchoredPosition(), (Render::Vector2{0, -120}));
}

TEST_F(LobbyButtons, PressingThePinScrollsBackExceptDuringAHorizontalSwipe) {
    ScrollTo(1);
    Run(0.4);
    auto& button = *Find(Pin)->GetComponent<UI::Button>();
    // The pointer goes from 200 to 260 at an unchanged height, which makes the swipe horizontal;
    // the frames between let each step be processed.
    Pointer().InjectPointerDown({200, 700});
    Frames(1);
    Pointer().InjectPointerMove({260, 700});
    Frames(1);
    ASSERT_TRUE(State().SwipeNow);
    // Pressed directly on the button, since the pointer is still held down by the swipe.
    button.Press();
    EXPECT_EQ(returns, 0);
    Pointer().InjectPointerUp({260, 700});
    Frames(1);
    Click(Pin);
    EXPECT_EQ(returns, 1);
}

TEST_F(LobbyButtons, TheShopButtonOpensTheStoreWithItsSuccessAnimationUnlessALobbyAnimationRuns) {
    const std::string shop = "/UI/ShopButtonView/Button";
    // Until Release, a click pushes nothing. It is not kept for later either: after the second
    // click there is exactly one push.
    State().Animate();
    Click(shop);
    EXPECT_TRUE(pushes.empty());
    State().Release();
    Click(shop);
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].type, WindowType<Purchasing::GameStoreWindow>());
    // The cast gives null for options of another type, so the assertion guards the reads below.
    auto options = std::dynamic_pointer_cast<Purchasing::GameStoreWindowOptions>(pushes[0].options);
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->WithSuccessAnimation);
    EXPECT_FALSE(options->DisableAddButton);
    EXPECT_FALSE(options->EnableCloseButton);
    Run(0.5);
    EXPECT_TRUE(Active("/UI/WindowsManager/GameStoreWindow"));
}

// The shop's store has no close button: a press on the backdrop near any edge of the screen, outside the
// store's panel, closes it; a press on the panel itself does not.
TEST_F(LobbyButtons, ABackdropPressAroundTheShopsStoreClosesIt) {
    const std::string store = "/UI/WindowsManager/GameStoreWindow";
    const UI::RectTransform::ScreenBounds screen = Find("/UI")->GetComponent<UI::RectTransform>()->ScreenRect();
    const Render::Vector2 centre = screen.Center();
    struct Case {
        const char* side;
        Render::Vector2 point;
    };
    // Screen y grows downwards, so "above" is min.y plus 20. The points follow the real screen
    // rect and lie 12 or 20 units inside its edges.
    const std::vector<Case> cases{
        {"above", {centre.x, screen.min.y + 20}},
        {"below", {centre.x, screen.max.y - 20}},
        {"left", {screen.min.x + 12, centre.y}},
        {"right", {screen.max.x - 12, centre.y}},
    };
    // Each round opens the store anew, because the round before ends with its node gone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        Click("/UI/ShopButtonView/Button");
        Run(0.5);
        ASSERT_TRUE(Active(store));
        ASSERT_FALSE(Active(store + "/Top/CloseButton"));
        ASSERT_TRUE(app->Events().Click(store + "/Top/Title"));
        // Time passes before the check so that a delayed close would be noticed too.
        Run(0.5);
        EXPECT_TRUE(Active(store)) << "a press on the panel keeps it";
        Pointer().InjectClick(c.point);
        Run(0.5);
        EXPECT_EQ(Find(store), nullptr);
    }
}

// The store's coins fly to the lobby's own panel on the map and land there: no chain is left behind.
TEST_F(LobbyButtons, CoinsBoughtInTheStoreLandInTheLobbysPanel) {
    const int before = player->HardCurrency();
    Click("/UI/ShopButtonView/Button");
    Run(0.5);
    Click("/UI/WindowsManager/GameStoreWindow/ShortView/Coins/seafable_coins_pack_2/BuyButton");
    Run(0.3);
    // The player has the coins after 0.3 seconds; the panel's counter is read only after eight
    // more, once the flight is over.
    EXPECT_EQ(player->HardCurrency(), before + 550);
    auto& panel = *Find("/UI/HardCurrencyPanelView")->GetComponent<Purchasing::HardCurrencyPanelView>();
    EXPECT_FALSE(panel.AddButtonObject().ActiveSelf()) << "the lobby's panel leaves the store to the shop button";
    Run(8);
    // Nothing here presses to close the store: it goes away by itself after the purchase.
    EXPECT_FALSE(Active("/UI/WindowsManager/GameStoreWindow"));
    EXPECT_EQ(Find("/UI")->GetComponentInChildren<Purchasing::FlyCoinChainView>(), nullptr);
    EXPECT_EQ(panel.Counter().Value(), before + 550);
    EXPECT_FALSE(State().AnimatedNow());
}

}  // namespace
}  // namespace Tidewell
