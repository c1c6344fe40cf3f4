/*
 * Checks how a list of awards becomes a worth, a gift-box skin and a visible reward, and how an
 * event's reward becomes the options of a window. The worth, booster and options tests call static
 * functions with plain values and need no scene. The fixture tests take one plate's reward view,
 * pass awards through UpdateReward and read the outcome back from child nodes by path. They update
 * the same view several times in a row, so an update also has to clear away what the one before it
 * showed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/CascadingAwardsHelper.h"
#include "events/Views/Common/EventRewardView.h"
#include "events/Views/Common/EventsRewardWindowHelper.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/events/EventRewardFixture.h"

namespace Tidewell::Testing {
namespace {

using Events::EventRewardView;

// The path has to lead to a node that carries a label, because neither lookup is checked before
// use.
std::string LabelAt(const Engine::Node& root, const char* path) {
    return root.Find(path)->GetComponent<UI::Label>()->Text();
}

TEST(EventRewardWorth, TheGiftBoxSkinGrowsWithTheAwardsWorth) {
    RewardValues values;
    values.HardCurrency = 1;
    values.Bomb = 50;
    // The amount of an EndlessLife award is in seconds, so this value counts per second: 1800 × 2
    // = 3600 below.
    values.EndlessLife = 2;
    // 100 coins at 1 plus one bomb at 50 gives 150.
    EXPECT_EQ(EventRewardView::CalculateRewardValue({Award("Coin", 100), Award("Bomb", 1)}, values), 150);
    EXPECT_EQ(EventRewardView::CalculateRewardValue({Award("Coin", 100), Award("Nothing", 9)}, values), 100)
        << "an award of no kind adds nothing";
    EXPECT_EQ(EventRewardView::CalculateRewardValue({Award("EndlessLife", 1800)}, values), 3600);

    const std::vector<std::string> skins{"blue", "green", "orange", "red", "pink"};
    struct Case {
        long long worth;
        std::vector<int> thresholds;
        const char* skin;
    };
    // The cases agree with an index that counts the thresholds the worth exceeds, held at the last
    // skin. 150 exceeds one threshold and gives index 1, "green". 100 only equals the first and
    // stays at index 0, "blue". 500 against six thresholds exceeds five, but the fifth skin,
    // "pink", is the last there is.
    for (const Case& c : std::vector<Case>{{150, {100, 200, 400}, "green"},
                                           {100, {100, 200, 400}, "blue"},
                                           {0, {100, 200, 400}, "blue"},
                                           {500, {100, 200, 400}, "red"},
                                           {500, {100, 200, 300, 400, 450, 600}, "pink"},
                                           {5000, {100, 200, 300, 400, 450, 600}, "pink"},
                                           {5000, {100, 200, 300}, "red"}}) {
        EXPECT_EQ(EventRewardView::GetRewardSkin(c.worth, c.thresholds, skins), c.skin) << c.worth;
    }
    // 10 exceeds all three thresholds, which would be index 3, while the list ends at index 0.
    EXPECT_EQ(EventRewardView::GetRewardSkin(10, {1, 2, 3}, {"only"}), "only") << "the skins end first";
}

TEST(CascadingAwards, BoosterAwardsNameTheirBooster) {
    using Events::CascadingAwardsHelper;
    using Events::CascadingAwardType;
    EXPECT_EQ(CascadingAwardsHelper::GetBoosterType(CascadingAwardType::Police), Game::BoosterType::Police);
    EXPECT_EQ(CascadingAwardsHelper::GetBoosterType(CascadingAwardType::Joker), Game::BoosterType::Joker);
    EXPECT_EQ(CascadingAwardsHelper::GetBoosterType(CascadingAwardType::Bomb), Game::BoosterType::Bomb);
    // Award types that stand for no booster throw instead of giving a default, so a caller has to
    // tell the types apart first.
    for (CascadingAwardType type :
         {CascadingAwardType::None, CascadingAwardType::Coin, CascadingAwardType::EndlessLife})
        EXPECT_THROW(CascadingAwardsHelper::GetBoosterType(type), std::out_of_range);
    EXPECT_EQ(CascadingAwardsHelper::ParseType("EndlessLife"), CascadingAwardType::EndlessLife);
    // Parsing is case-sensitive, and an unknown name gives None rather than an error.
    EXPECT_EQ(CascadingAwardsHelper::ParseType("bomb"), CascadingAwardType::None);
}

class EventRewardViewTest : public EventRewardScene {
protected:
    // The plate is added on the first call and reused afterwards, so updates within one test act
    // on the same view. The pointer does not own the plate.
    EventRewardView& View() {
        if (_plate == nullptr) _plate = &AddPlate();
        return _plate->RewardView();
    }

private:
    Events::CascadeProgressView* _plate = nullptr;
};

TEST_F(EventRewardViewTest, ASingleAwardShowsAloneWithoutItsTooltip) {
    EventRewardView& view = View();
    const Engine::Node& root = view.GetNode();
    view.UpdateReward({Award("EndlessLife", 1800)}, settings.RewardValuePoints, settings.RewardValueSkins);
    EXPECT_TRUE(root.Find("UnlimitedReward")->ActiveSelf());
    // 1800 seconds are shown as 30 minutes.
    EXPECT_EQ(LabelAt(root, "UnlimitedReward/Time"), "30m");
    EXPECT_FALSE(view.TooltipEnabled());

    // A different kind of award on the same view: the slot of the previous kind has to go dark as
    // the new one lights up.
    view.UpdateReward({Award("Joker", 3)}, settings.RewardValuePoints, settings.RewardValueSkins);
    EXPECT_FALSE(root.Find("UnlimitedReward")->ActiveSelf());
    EXPECT_TRUE(root.Find("BoosterReward")->ActiveSelf());
    EXPECT_EQ(LabelAt(root, "BoosterReward/Amount"), "x3");
    EXPECT_EQ(root.Find("BoosterReward/Icon")->GetComponent<UI::Image>()->SpriteSetting().Name(), "joker");

    view.UpdateReward({Award("Coin", 250)}, settings.RewardValuePoints, settings.RewardValueSkins);
    EXPECT_TRUE(root.Find("CurrencyReward")->ActiveSelf());
    // A lone coin award shows the bare number, while a booster amount carries an "x".
    EXPECT_EQ(LabelAt(root, "CurrencyReward/Amount"), "250");
    EXPECT_FALSE(root.Find("MultipleReward")->ActiveSelf());
}

TEST_F(EventRewardViewTest, SeveralAwardsShowTheGiftBoxAndListOnlyTheLatestStage) {
    EventRewardView& view = View();
    // 100 coins (10,000) and a bomb (8,000): 18,000 points, within the second threshold.
    view.UpdateReward({Award("Coin", 100), Award("Bomb", 1)}, settings.RewardValuePoints, settings.RewardValueSkins);
    EXPECT_TRUE(view.GetNode().Find("MultipleReward")->ActiveSelf());
    EXPECT_TRUE(view.TooltipEnabled());
    // Asserted rather than expected, because the next line dereferences the pointer.
    ASSERT_NE(view.MultipleRewardSpine(), nullptr);
    EXPECT_EQ(view.MultipleRewardSpine()->InitialSkinName(), "green");
    ASSERT_EQ(view.TooltipPrizes().size(), 2u);
    // Inside the tooltip list coins carry the "x" too, unlike the lone coin award.
    EXPECT_EQ(LabelAt(*view.TooltipPrizes()[0], "Amount"), "x100");
    EXPECT_EQ(LabelAt(*view.TooltipPrizes()[1], "Amount"), "x1");

    // A second stage of three awards replaces the first one's two, so both the skin and the list
    // have to be rebuilt.
    view.UpdateReward({Award("Police", 20), Award("EndlessLife", 3600), Award("Joker", 1)}, settings.RewardValuePoints,
                      settings.RewardValueSkins);
    EXPECT_EQ(view.MultipleRewardSpine()->InitialSkinName(), "red") << "above every threshold: the fourth skin";
    ASSERT_EQ(view.TooltipPrizes().size(), 3u);
    // An EndlessLife entry fills a Time label where the other entries fill Amount; 3600 seconds
    // read as one hour.
    EXPECT_EQ(LabelAt(*view.TooltipPrizes()[1], "Time"), "1h");
    // The children are counted after a frame, by which time the two copies of the earlier stage
    // must be gone: 3 templates + 3 copies = 6, not 8.
    app->GetRuntime().RunFrames(1);
    EXPECT_EQ(view.GetNode().Find("MultipleReward/Tooltip/Prizes")->Children().size(), 3u + 3u)
        << "the templates and this stage's copies only";

    // The tooltip can be switched off and on again without another UpdateReward.
    view.DisableTooltip();
    EXPECT_FALSE(view.TooltipEnabled());
    view.EnableTooltip();
    EXPECT_TRUE(view.TooltipEnabled());
}

TEST(EventsRewardWindowHelper, OptionsFollowTheEventsRewardAndNoneWithoutOne) {
    CascadeStandIn event;
    int submits = 0;
    // With no reward set on the event both builders return null, so callers have to test the
    // pointer before opening a window.
    EXPECT_EQ(Events::EventsRewardWindowHelper::GetEventRewardWindowOptions(event, [&] { ++submits; }), nullptr);
    EXPECT_EQ(Events::EventsRewardWindowHelper::GetRewardWindowOptions(event, [&] { ++submits; }), nullptr);

    event.reward = Events::EventReward{};
    event.reward->HardCurrency = 40;
    event.reward->InfinityLives = 900;
    // The repeated bomb is deliberate: each entry is one booster, and order and duplicates have to
    // survive the conversion.
    event.reward->Boosters = {"Bomb", "Joker", "Bomb"};
    auto window = Events::EventsRewardWindowHelper::GetEventRewardWindowOptions(event, [&] { ++submits; });
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Secondary && window->WithOutBackDrop && window->WaitForAnimations && window->Fixed);
    // The options refer to the event by address, not to a copy of it.
    EXPECT_EQ(window->GameEvent, &event);
    EXPECT_EQ(window->HardCurrency, 40);
    EXPECT_EQ(window->InfinityLives, 900);
    EXPECT_EQ(window->BoostersTypes, (std::vector<Game::BoosterType>{Game::BoosterType::Bomb, Game::BoosterType::Joker,
                                                                     Game::BoosterType::Bomb}));
    window->OnSubmit();
    EXPECT_EQ(submits, 1);

    // An empty handler is accepted here, and OnSubmit must still be callable on the result.
    auto reward = Events::EventsRewardWindowHelper::GetRewardWindowOptions(event, nullptr);
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->Secondary && reward->WithBonusesAnimation);
    EXPECT_EQ(reward->GiftSkin, "blue");
    EXPECT_EQ(reward->Message, "You've completed Reward Roll stage!");
    EXPECT_EQ(reward->BoostersTypes.size(), 3u);
    reward->OnSubmit();  // without a caller's handler: nothing
    EXPECT_EQ(submits, 1);
}

}  // namespace
}  // namespace Tidewell::Testing
