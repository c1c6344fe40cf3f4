// The buy-booster window with the real purchase behind its button, and the pictures of the booster controls
// and the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BoosterControlsFixture.h"
#include "core/Settings/GameSettings.h"
#include "game_ui/Boosters/BuyBoosterWindow.h"
#include "game_ui/Boosters/BuyBoosterWindowOptions.h"
#include "platform/render/Image.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/Shots.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;
using Game::BoosterType;

// Opens the purchase window by pushing its options, reads its texts, buys with exact amounts of
// currency and finally checks colours in saved screenshots. One fixture opens the window, looks up
// the offers and sets the currency; a second one builds on it and adds the pictures. The window is
// pushed directly, so the controls are placed only in the tests that look at the buttons or the
// hint. Opening, closing and buying are each followed by Settle before the result is read.
const std::string Window = "/UI/WindowsManager/BuyBoosterWindow";

// The fixture shares its name with the window's class, so inside it the window has to be written
// as Game::BuyBoosterWindow.
class BuyBoosterWindow : public BoosterControlsFixture {
protected:
    void SetUp() override {
        BoosterControlsFixture::SetUp();
        // The scene's container is ready only after the base SetUp, so the subscription comes
        // second. TearDown goes the other way round and disconnects first, because the handler
        // holds this fixture.
        _lack = Scene().Resolve<HardCurrencyLackSignal>()->Subscribe([this] { ++lacks; });
    }
    void TearDown() override {
        _lack.Disconnect();
        BoosterControlsFixture::TearDown();
    }
    void Open(BoosterType type) {
        auto options = std::make_shared<Game::BuyBoosterWindowOptions>();
        options->Type = type;
        Push<Game::BuyBoosterWindow>(options);
        Settle();
    }
    // Returns a reference into the settings' own list, to the first offer of the type. A type
    // without an offer throws, which fails the test at once.
    const BoostShopItem& Offer(BoosterType type) {
        for (const BoostShopItem& item : app->Project().GetContainer()->Resolve<Game::GameSettings>()->BoostShopItems)
            if (item.BoosterType() == type) return item;
        throw std::logic_error("no offer");
    }
    // The player's currency is kept in three parts. Two are emptied, so the total is exactly the
    // given amount.
    void Currency(int amount) {
        player->PromoHardCurrency = 0;
        player->MoneyBoxHardCurrency = 0;
        player->RealHardCurrency = amount;
    }
    bool Open() { return Active(Window); }

    int lacks = 0;

private:
    Engine::Connection _lack;
};

TEST_F(BuyBoosterWindow, ShowsTheBoostersTitlePackPriceAndSloganForEachBooster) {
    struct Case {
        BoosterType type;
        const char* title;
        const char* slogan;
    } cases[] = {
        {BoosterType::Police, "Patrol Boat", "Removes a row\n of boats and other objects!"},
        {BoosterType::Bomb, "Tug Boat", "Tug Boat removes boats\n and other objects next to it!"},
        {BoosterType::Joker, "Rainbow Boat", "Changes its color\n to the color of any boat!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // No button is pressed here, so the Police's window can be shown although level 11 keeps
        // its button locked.
        Open(c.type);
        ASSERT_TRUE(Open());
        // The pack and the price are read from the settings, so new offers do not break the test,
        // while the titles and slogans are fixed texts.
        const BoostShopItem& offer = Offer(c.type);
        EXPECT_EQ(Text(Window + "/Header/Title"), c.title);
        EXPECT_EQ(Text(Window + "/Content/Booster/Amount"), "x" + std::to_string(offer.Amount));
        EXPECT_EQ(Text(Window + "/Content/BuyButton/Price"), "Buy <sprite name=coin> " + std::to_string(offer.Price));
        EXPECT_EQ(Text(Window + "/Content/Slogan"), c.slogan);
        // Each booster's window opens at the same path, so the old one has to go before the next
        // is read.
        PopTop();
        Settle();
    }
}

TEST_F(BuyBoosterWindow, BuyingArmsTheBoosterAndClosesTheWindowWithoutCurrencyItStaysOpen) {
    PlaceControls();
    player->SetBoostersAmount(BoosterType::Bomb, 0);
    const BoostShopItem& offer = Offer(BoosterType::Bomb);
    // One coin too few: the purchase must report the lack once, leave the stock at zero and keep
    // the window open.
    Currency(offer.Price - 1);
    Open(BoosterType::Bomb);
    Click(Window + "/Content/BuyButton");
    Settle();
    EXPECT_EQ(lacks, 1);
    EXPECT_TRUE(Open());
    EXPECT_EQ(player->GetBoostersAmount(BoosterType::Bomb), 0);

    // The exact price is enough. The second press goes to the window that stayed open, and the
    // currency ends at zero.
    Currency(offer.Price);
    Click(Window + "/Content/BuyButton");
    Settle();
    EXPECT_FALSE(Open());
    EXPECT_EQ(player->HardCurrency(), 0);
    EXPECT_EQ(player->GetBoostersAmount(BoosterType::Bomb), offer.Amount);
    EXPECT_EQ(game->ActiveBooster, BoosterType::Bomb);
    // Armed at once: the cancel look on the lifted button and the hint overlay.
    EXPECT_TRUE(Active(std::string(Hint) + "/Container"));
    EXPECT_TRUE(Active(std::string(Hint) + "/Container/ButtonContainer/Bomb/MainButton/CancelIcon"));
}

TEST_F(BuyBoosterWindow, AnyBoostersStockChangeClosesItAndClosingLeavesNothingArmed) {
    Open(BoosterType::Joker);
    // The window is for the Joker and the change is the Police's, so the window closes for a
    // booster it does not sell.
    Scene().Resolve<PlayerBoostersUpdateSignal>()->Fire(BoosterType::Police, 3);
    Settle();
    EXPECT_FALSE(Open());
    Open(BoosterType::Joker);
    ClickBackdrop();
    Settle();
    EXPECT_FALSE(Open());
    // The window was closed twice without a purchase, by the signal and by the backdrop, and
    // neither way may arm the Joker.
    EXPECT_FALSE(game->ActiveBooster);
}

class BoosterShots : public BuyBoosterWindow {
protected:
    // The flag is set in the constructor, which runs before SetUp, so it is in place when the base
    // fixture starts.
    BoosterShots() { drawn = true; }
    // Keeps the picture just written as the current frame. At reads from that frame, so the
    // colours are those of the last Save.
    void Save(const std::string& name) {
        const fs::path folder = ShotsFolder("boosters");
        ASSERT_TRUE(app->SaveScreenshot(folder / name));
        auto saved = Render::Image::Load(folder / name);
        ASSERT_TRUE(saved);
        frame = std::move(saved.Value());
    }
    // The point is taken from the present layout and the pixel from the last saved frame, so the
    // scene must not change between Save and At. The offsets are in screen pixels. An unknown path
    // is recorded as a failure and falls back to the corner pixel, which keeps the empty optional
    // from being read.
    Render::Color32 At(const std::string& path, float dx = 0, float dy = 0) {
        auto point = UI::EventSystem::Current()->ScreenPointOf(path);
        EXPECT_TRUE(point) << path;
        const Render::Vector2 p = point.value_or(Render::Vector2{0, 0});
        return frame.PixelAt(static_cast<int>(p.x + dx), static_cast<int>(p.y + dy));
    }
    static bool Dark(Render::Color32 p) { return p.r < 60 && p.g < 60 && p.b < 60; }

    Render::Image frame;
};

// Unarmed (Joker, stocked), out of stock (Bomb) and locked (Police), with the garage bar a third full; then
// the Joker armed under its hint; then the window.
TEST_F(BoosterShots, TheButtonsGarageBarHintAndWindowAsAPlayerSeesThem) {
    player->SetBoostersAmount(BoosterType::Joker, 3);
    player->SetBoostersAmount(BoosterType::Bomb, 0);
    player->SetBoostersAmount(BoosterType::Police, 2);
    PlaceControls();
    Scene().Resolve<Game::AccrueBonusProgressSignal>()->Fire(1 / 3.f);
    // The bar's fill needs time to reach a third, so the picture waits for it.
    Settle();
    Save("booster-buttons.png");
    // The light floor shows around the buttons: nothing dims it.
    EXPECT_FALSE(Dark(At("/UI/Background", 0, -300)));
    // The garage bar's fill is on its left part, its right part is empty.
    const Render::Color32 filled = At(std::string(Controls) + "/GarageBar", -200, 0);
    const Render::Color32 empty = At(std::string(Controls) + "/GarageBar", 150, 0);
    EXPECT_GT(filled.r, 200);
    EXPECT_LT(empty.r, 80);

    Click(std::string(Buttons) + "/Joker/MainButton");
    Settle();
    Save("booster-armed-hint.png");
    // This is the same point that was light before the arming. A blackout with alpha 0.85 leaves
    // 0.15 of the floor's colour, about 38 of 255 at most, which is under the limit of 60.
    EXPECT_TRUE(Dark(At("/UI/Background", 0, -300)));

    // Disarming first takes the hint away, so the last picture shows the window without it.
    Scene().Resolve<Game::DeactivateBoosterSignal>()->Fire();
    Currency(500);
    Open(BoosterType::Joker);
    Save("buy-booster-window.png");
    EXPECT_TRUE(Open());
}

}  // namespace
}  // namespace Tidewell::Testing
