// The alternative store opened in the real lobby: it is made from the lobby's own bindings, and the coins of a
// purchase land in the lobby's panel on the map.
#include <gtest/gtest.h>

#include <memory>

#include "commerce/Fly/FlyCoinChainView.h"
#include "commerce/Panels/HardCurrencyPanelView.h"
#include "commerce/Store/AltGameStoreWindow.h"
#include "commerce/Store/GameStoreWindowOptions.h"
#include "core/Player/Player.h"
#include "core/Windows/WindowType.h"
#include "tests/lobby/ScreenPanelFixture.h"

namespace Tidewell {
namespace {

constexpr const char* AltStore = "/UI/WindowsManager/AltGameStoreWindow";

class AltStoreInLobby : public Testing::ScreenPanelFixture {
protected:
    void SetUp() override {
        ScreenPanelFixture::SetUp();
        Enter();
    }
};

TEST_F(AltStoreInLobby, ItsCoinsLandInTheLobbysPanelAndNothingIsLeftBehind) {
    ASSERT_EQ(Current(), Meta::MovePanelScreen::RegionMap);
    auto options = std::make_shared<Purchasing::GameStoreWindowOptions>();
    options->WithSuccessAnimation = true;
    Lobby().Resolve<PushWindowSignal>()->Fire(WindowType<Purchasing::AltGameStoreWindow>(), options);
    Run(0.5);
    ASSERT_TRUE(Active(AltStore));
    const int before = player->HardCurrency();
    Click(std::string(AltStore) + "/List/Scroll/Content/seafable_coins_alt_pack_2/BuyButton");
    Run(0.2);
    EXPECT_EQ(player->HardCurrency(), before + 700);
    EXPECT_EQ(Current(), Meta::MovePanelScreen::RegionMap);
    Run(6);
    EXPECT_EQ(Find(AltStore), nullptr);
    EXPECT_EQ(Find("/UI")->GetComponentInChildren<Purchasing::FlyCoinChainView>(), nullptr);
    auto& panel = *Find("/UI/HardCurrencyPanelView")->GetComponent<Purchasing::HardCurrencyPanelView>();
    EXPECT_EQ(panel.Counter().Value(), before + 700);
    EXPECT_FALSE(State().AnimatedNow());
}

}  // namespace
}  // namespace Tidewell
