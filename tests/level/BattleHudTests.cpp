/*
 * Drives the battle display as a player would, with clicks on its buttons and fired wave signals,
 * and then reads labels, sliders and the level's record to see that both agree. The constructors
 * fill that shared record before SetUp builds the plates, so a plate's first text already comes
 * from these numbers. Tests may also change the record later, and then run a frame or fire a wave
 * before they read the plates. Expected prices and values follow from the linear stats set up at
 * the top. The last fixture replaces those numbers with zeros to reach the divisions that have no
 * divisor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BattleHudFixture.h"
#include "game_ui/SpellInfoWindow.h"
#include "level/Hud/AvatarsScroll.h"
#include "platform/attribution/LocalAttributionSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

namespace Tidewell {
namespace {

// A stat whose price is (10 k + 20) / 2 after k battle upgrades and whose value is k + 5 + the lobby's upgrades.
void MakeLinear(StatFloatProperty& stat, const std::string& name) {
    stat.Name = name;
    stat.Description = name + " explained";
    stat.StartPrice = 20;
    stat.UpgradePriceModifler = 10;
    // Both exponents are 1, which keeps price and value linear in the number of upgrades, so the
    // expected numbers can be worked out by hand.
    stat.ExponentPriceModifler = 1;
    stat.StartValue = 5;
    stat.UpgradeModifler = 1;
    stat.ExponentModifler = 1;
    // This is what the value formula gives at k = 0. The row therefore shows 5 before a purchase
    // and moves to 6, not to some unrelated number, after the first one.
    stat.Value = 5;
}

class BattleHud : public Testing::BattleHudFixture {
protected:
    // Runs after the base constructor and replaces its health of 10 with 5, while CurrentHealth
    // stays 10. A test that needs a sensible health ratio has to set Health.Value again. Only the
    // fire book is made active here.
    BattleHud() {
        MakeLinear(game->BattlePlayerStats.AttackDamage, "Damage");
        MakeLinear(game->BattlePlayerStats.Health, "Health");
        MakeLinear(game->BattleFireBookStats.Arson, "Arson");
        game->BattleFireBookStats.IsActive = true;
    }

    // The bar button is a toggle, so this expects a closed panel; called with the stats tab
    // already open it would close the panel and fail. A failed ASSERT leaves only this helper, and
    // the calling test goes on.
    void OpenPanel() {
        Click(std::string(Down) + "/Bar/Stats");
        ASSERT_TRUE(Active(Panel));
    }
};

TEST_F(BattleHud, AnUpgradeSpendsEssenceAndActsAtOnce) {
    game->EssentionCurrency = 100;
    OpenPanel();
    // Checked with ASSERT because the lines below index the rows directly.
    ASSERT_EQ(Rows().size(), 9u);
    EXPECT_EQ(RowText(0, "Name"), "Damage");
    EXPECT_EQ(RowText(0, "ValueArea/Value"), "5");
    EXPECT_EQ(RowText(0, "BuyButton/Price"), "10");
    // The tag is expected to carry the stat's name in front of a fixed ending, so renaming a stat
    // in the constructor changes the tags too.
    EXPECT_EQ(Rows()[0]->Tag(), "DamageUpgradeButton");
    EXPECT_EQ(Rows()[2]->Tag(), "HealthUpgradeButton");

    ClickRow(0, "BuyButton");
    // The first upgrade costs (10 * 0 + 20) / 2 = 10, so 100 becomes 90. The next costs (10 * 1 +
    // 20) / 2 = 15, and the second click below brings 90 to 75.
    EXPECT_FLOAT_EQ(game->EssentionCurrency, 90);
    EXPECT_EQ(game->BattlePlayerStats.AttackDamage.BattleUpgradesCount, 1);
    EXPECT_FLOAT_EQ(game->BattlePlayerStats.AttackDamage.Value, 6);
    EXPECT_EQ(RowText(0, "ValueArea/Value"), "6");
    EXPECT_EQ(RowText(0, "BuyButton/Price"), "15");
    // The plates read the level's copy: the attack shows the new value, the bar the essence left.
    EXPECT_EQ(Text(std::string(Info) + "/Hero/Attack/Value"), "6");
    EXPECT_EQ(Text(std::string(Essence) + "/Essence/Counter"), "90");

    ClickRow(0, "BuyButton");
    EXPECT_FLOAT_EQ(game->EssentionCurrency, 75);
    EXPECT_FLOAT_EQ(game->BattlePlayerStats.AttackDamage.Value, 7);
}

TEST_F(BattleHud, ATabWithoutEnoughEssenceRefusesAndAnEqualPriceLeavesNothing) {
    OpenPanel();
    Click(std::string(Panel) + "/Tabs/Fire");
    ASSERT_EQ(Rows().size(), 5u);
    EXPECT_EQ(RowText(0, "Name"), "Arson");

    // The comparison must use the exact amount: 9.9 is less than 10, and rounding it up would let
    // the purchase through. The essence, the upgrade count and the shown value must all stay as
    // they were.
    game->EssentionCurrency = 9.9f;  // shown as 9, the price as 10
    ClickRow(0, "BuyButton");
    EXPECT_FLOAT_EQ(game->EssentionCurrency, 9.9f);
    EXPECT_EQ(game->BattleFireBookStats.Arson.BattleUpgradesCount, 0);
    EXPECT_EQ(RowText(0, "ValueArea/Value"), "5");

    // A price equal to the essence held is accepted, and 10 - 10 leaves exactly 0.
    game->EssentionCurrency = 10;
    ClickRow(0, "BuyButton");
    EXPECT_FLOAT_EQ(game->EssentionCurrency, 0);
    EXPECT_EQ(game->BattleFireBookStats.Arson.BattleUpgradesCount, 1);
    EXPECT_EQ(RowText(0, "ValueArea/Value"), "6");
}

TEST_F(BattleHud, TheBarOpensClosesAndKeepsThePanelAndOnlyActiveBooksWork) {
    EXPECT_FALSE(Active(Panel));
    Click(std::string(Down) + "/Bar/Stats");
    EXPECT_TRUE(Active(Panel));
    Click(std::string(Down) + "/Bar/Stats");
    EXPECT_FALSE(Active(Panel));
    // Pressing the button of the tab on show closes the panel, while pressing another tab's button
    // keeps it open and switches to that tab. That is why the first FireBook press leaves it open
    // and the second closes it.
    Click(std::string(Down) + "/Bar/Stats");
    Click(std::string(Down) + "/Bar/FireBook");
    EXPECT_TRUE(Active(Panel));
    Click(std::string(Down) + "/Bar/FireBook");
    EXPECT_FALSE(Active(Panel));
    // The earth and air books are in no slot.
    EXPECT_TRUE(Find(std::string(Down) + "/Bar/FireBook")->GetComponent<UI::Button>()->Interactable());
    EXPECT_FALSE(Find(std::string(Down) + "/Bar/EarthBook")->GetComponent<UI::Button>()->Interactable());
    EXPECT_FALSE(Find(std::string(Down) + "/Bar/AirBook")->GetComponent<UI::Image>()->Enabled());
}

TEST_F(BattleHud, TheHelpButtonOpensTheStatsDescriptionButNotDuringATutorial) {
    OpenPanel();
    State().TutorialInProgress = true;
    ClickRow(2, "HelpButton");
    // Letting the scene settle before checking for an empty stack matters: a window that was still
    // on its way would otherwise go unnoticed.
    Settle();
    EXPECT_TRUE(Manager().StackTypes().empty());

    State().TutorialInProgress = false;
    ClickRow(2, "HelpButton");
    Settle();
    ASSERT_EQ(Manager().StackTypes().size(), 1u);
    EXPECT_EQ(Manager().StackTypes().front(), WindowType<Game::SpellInfoWindow>());
    // Row 2 is the health stat, and the text is the description that MakeLinear built from its
    // name.
    EXPECT_EQ(Text("/UI/WindowsManager/SpellInfoWindow/Content/Description"), "Health explained");

    Click("/UI/WindowsManager/SpellInfoWindow/CloseButton");
    Settle();
    EXPECT_TRUE(Manager().StackTypes().empty());
}

TEST_F(BattleHud, TheSpeedStepsByHalvesBetweenHalfAndTwo) {
    const std::string plus = std::string(Speed) + "/Plus";
    const std::string minus = std::string(Speed) + "/Minus";
    EXPECT_EQ(Text(std::string(Speed) + "/Label"), "x1");
    struct Step {
        std::string button;
        float speed;
        std::string label;
    };
    // Starting from 1, the repeated presses at 2 and at 0.5 must change nothing. The last plus
    // goes straight from 0.5 to 1, which shows that the refused minus was not remembered.
    const std::vector<Step> steps{{plus, 1.5f, "x1.5"},  {plus, 2, "x2"},  {plus, 2, "x2"},
                                  {minus, 1.5f, "x1.5"}, {minus, 1, "x1"}, {minus, 0.5f, "x0.5"},
                                  {minus, 0.5f, "x0.5"}, {plus, 1, "x1"}};
    for (const Step& step : steps) {
        Click(step.button);
        EXPECT_FLOAT_EQ(game->BattleTimeScale(), step.speed) << step.label;
        // The exact comparison of a double with a float works because multiples of a half have no
        // rounding error in either type.
        EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), step.speed) << step.label;
        EXPECT_EQ(Text(std::string(Speed) + "/Label"), step.label);
    }
}

TEST_F(BattleHud, StarsLightAtTheirWavesAndEachIsReported) {
    auto sdk = app->Project().GetContainer()->Resolve<Attribution::IAttributionSdk>();
    auto* local = dynamic_cast<Attribution::LocalAttributionSdk*>(sdk.get());
    ASSERT_NE(local, nullptr);
    // Events may have been sent before the test starts, so only the growth from this count is
    // checked.
    const std::size_t before = local->SentEvents().size();
    const std::string stars = std::string(Essence) + "/Stars";
    FireWave(2);
    EXPECT_FALSE(Active(stars + "/Slot1/Star"));
    FireWave(3);
    EXPECT_TRUE(Active(stars + "/Slot1/Star"));
    EXPECT_FALSE(Active(stars + "/Slot2/Star"));
    EXPECT_EQ(Text(stars + "/Counter"), "1/3");
    // Wave 6 is skipped on purpose. Wave 10 passes the second and third thresholds together, so
    // all three stars are lit.
    FireWave(10);
    EXPECT_TRUE(Active(stars + "/Slot3/Star"));
    EXPECT_EQ(Text(stars + "/Counter"), "3/3");
    // One event comes from wave 3 and one from wave 10; the jump over the second star adds none of
    // its own. The last event carries the star count reached, 3.
    ASSERT_EQ(local->SentEvents().size(), before + 2);
    const Attribution::SentEvent& last = local->SentEvents().back();
    EXPECT_EQ(last.Name, "level_step");
    const Attribution::EventValues expected{
        {"level_number", "7"}, {"level_name", "7"}, {"level_sub", "3"}, {"level_sub_name", "stars"}};
    // Searching for each pair leaves the order of the values, and extra ones, free to change.
    for (const auto& value : expected)
        EXPECT_NE(std::find(last.Values.begin(), last.Values.end(), value), last.Values.end()) << value.first;
}

TEST_F(BattleHud, EqualThresholdsLightEveryStarAtOnce) {
    // The thresholds change after the plates were built, so the stars must follow the level's
    // current data when the wave starts.
    level->Data.WawesForOneStar = level->Data.WawesForTwoStar = level->Data.WawesForThreeStar = 4;
    FireWave(4);
    for (const char* slot : {"Slot1", "Slot2", "Slot3"})
        EXPECT_TRUE(Active(std::string(Essence) + "/Stars/" + slot + "/Star")) << slot;
    EXPECT_EQ(Text(std::string(Essence) + "/Stars/Counter"), "3/3");
}

TEST_F(BattleHud, TheInformationPanelShowsTheHeroAndTheWave) {
    game->BattlePlayerStats.HpRegen.Value = 0.25f;
    game->BattlePlayerStats.Health.Value = 10;
    // The label drops the fraction, so 0.9 reads as 0, but the slider keeps it: 0.9 / 10 = 0.09.
    game->CurrentHealth = 0.9f;
    app->GetRuntime().RunFrames(1);
    EXPECT_EQ(Text(std::string(Info) + "/Hero/Attack/Value"), "5");
    EXPECT_EQ(Text(std::string(Info) + "/Hero/Regen/Value"), "0.25/s");
    EXPECT_EQ(Text(std::string(Info) + "/Hero/Health/Label"), "0/10");
    EXPECT_NEAR(SliderValue(std::string(Info) + "/Hero/Health"), 0.09f, 1e-6);

    auto equipment = std::make_shared<PlayerStats>();
    equipment->AttackDamage.Value = 2.5f;
    game->EquipPlayerStats = equipment;
    FireWave(4, 20, 5.91f, 20);
    // The equipment's share is written as a separate term, not summed into 7.5; without a bonus
    // the label above was a plain 5.
    EXPECT_EQ(Text(std::string(Info) + "/Hero/Attack/Value"), "5 + 2.5");
    EXPECT_EQ(Text(std::string(Info) + "/Wave/Title"), "Wave: 4");
    EXPECT_EQ(Text(std::string(Info) + "/Wave/Attack/Value"), "5.91");
    EXPECT_EQ(Text(std::string(Info) + "/Wave/Health/Value"), "20");
    app->GetRuntime().RunFor(10);
    // Ten of the wave's 20 seconds have passed, which is half. The tolerance leaves room for the
    // frames run around that time.
    EXPECT_NEAR(SliderValue(std::string(Info) + "/Wave/Time"), 0.5f, 0.05f);
}

TEST_F(BattleHud, TheProgressPlateCountsTheWavesDoneBeforeEachStart) {
    const std::string first = std::string(Progress) + "/First";
    const std::string second = std::string(Progress) + "/Second";
    EXPECT_EQ(Text(first + "/Counter"), "0/10");
    EXPECT_EQ(Text(second + "/Counter"), "0/5");
    FireWave(1);
    EXPECT_EQ(Text(first + "/Counter"), "0/10");
    EXPECT_EQ(Text(second + "/Tooltip/Text"), "5%");
    // Starting wave 6 means five are done, so the first bar stands at 5 / 10.
    FireWave(6);
    EXPECT_EQ(Text(first + "/Counter"), "5/10");
    EXPECT_FLOAT_EQ(SliderValue(first + "/Slider"), 0.5f);
    FireWave(11);
    EXPECT_FLOAT_EQ(SliderValue(first + "/Slider"), 1);
    EXPECT_EQ(Text(second + "/Counter"), "0/15");
    // Thirteen waves are done: ten fill the first bar, which stops there, and the other three
    // count on the second as 3 / 15 = 0.2.
    FireWave(14);
    EXPECT_EQ(Text(first + "/Counter"), "10/10");
    EXPECT_EQ(Text(second + "/Counter"), "3/15");
    EXPECT_FLOAT_EQ(SliderValue(second + "/Slider"), 0.2f);
    EXPECT_EQ(Text(second + "/Tooltip/Text"), "20%");
}

TEST_F(BattleHud, TheAvatarReelRepeatsItsFirstPictureAndRollsOnlyWhileStarted) {
    UI::InstantiateOptions options;
    options.beforeActivate = [this](Engine::Node& root) { Inject::InjectNode(Scene(), root); };
    UI::LayoutResult made = loader->Instantiate("Layouts/Game/AvatarsScroll", *Find("/UI"), options);
    ASSERT_TRUE(made) << made.Error();
    auto* reel = made.RootComponent<Game::AvatarsScroll>();
    ASSERT_NE(reel, nullptr);
    reel->Init({"avatar_a", "avatar_b"});
    // Two pictures make three cells, the first one repeated at the end.
    EXPECT_EQ(reel->CellData(), (std::vector<std::string>{"avatar_a", "avatar_b", "avatar_a"}));
    auto* scroll = made.Root()->GetComponent<UI::ScrollRect>();
    app->GetRuntime().RunFrames(2);
    const float start = scroll->VerticalNormalizedPosition();
    app->GetRuntime().RunFor(0.2);
    // Before StartScrolling the position must not drift at all. Rolling then lowers it, and after
    // the stop it has to stay exactly where it was.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), start);

    reel->StartScrollling();
    app->GetRuntime().RunFor(0.2);
    const float rolled = scroll->VerticalNormalizedPosition();
    EXPECT_LT(rolled, start);
    reel->StopScrollling();
    app->GetRuntime().RunFor(0.2);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), rolled);
}

// A level of no waves and thresholds of 0, and a hero without health: every bar is empty or full.
class BattleHudOverNothing : public BattleHud {
protected:
    // Runs after the other constructors, so these zeros win over the health of 5 and the usual
    // thresholds, and still before SetUp, so the plates are first drawn from them.
    BattleHudOverNothing() {
        level->Data.WawesForOneStar = level->Data.WawesForTwoStar = level->Data.WawesForThreeStar = 0;
        level->Data.WawesCount = 0;
        game->BattlePlayerStats.Health.Value = 0;
        game->CurrentHealth = 0;
    }
};

TEST_F(BattleHudOverNothing, PlatesThatDivideByZeroShowEmptyOrFull) {
    const std::string first = std::string(Progress) + "/First";
    const std::string second = std::string(Progress) + "/Second";
    EXPECT_EQ(Text(std::string(Info) + "/Hero/Health/Label"), "0/0");
    EXPECT_FLOAT_EQ(SliderValue(std::string(Info) + "/Hero/Health"), 0);
    // Wave 1 has no waves done and wave 3 has two, so both 0 / 0 and 2 / 0 are tried. The wave
    // time of 0 does the same for the time bar. These bars read full, while the health bar reads
    // empty.
    for (int wave : {1, 3}) {
        FireWave(wave, 0);
        for (const std::string& slider : {first + "/Slider", second + "/Slider", std::string(Info) + "/Wave/Time"}) {
            const float value = SliderValue(slider);
            EXPECT_FALSE(std::isnan(value)) << slider;
            EXPECT_FLOAT_EQ(value, 1) << slider << " at wave " << wave;
        }
        EXPECT_EQ(Text(second + "/Tooltip/Text"), "100%");
        EXPECT_FLOAT_EQ(SliderValue(std::string(Info) + "/Hero/Health"), 0);
    }
    EXPECT_EQ(Text(first + "/Counter"), "0/0");
    // With a first goal of 0, both finished waves count on the second plate.
    EXPECT_EQ(Text(second + "/Counter"), "2/0");
}

}  // namespace
}  // namespace Tidewell
