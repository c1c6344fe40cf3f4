#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BattleHudFixture.h"
#include "platform/render/Image.h"
#include "platform/ui/EventSystem.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

class BattleHudScreenshot : public Testing::BattleHudFixture {
protected:
    BattleHudScreenshot() {
        drawn = true;
        PlayerStats& hero = game->BattlePlayerStats;
        const std::pair<StatFloatProperty*, const char*> names[] = {{&hero.AttackDamage, "Attack damage"},
                                                                    {&hero.AttackSpeed, "Attack speed"},
                                                                    {&hero.Health, "Health"},
                                                                    {&hero.HpRegen, "Regeneration"},
                                                                    {&hero.Armor, "Armor"},
                                                                    {&hero.DodgeChance, "Dodge"},
                                                                    {&hero.AttackRange, "Attack range"},
                                                                    {&hero.CritChance, "Critical chance"},
                                                                    {&hero.CritMultipler, "Critical power"}};
        float value = 3.5f;
        for (const auto& [stat, name] : names) {
            stat->Name = name;
            stat->Value = value;
            stat->StartPrice = 24;
            value *= 1.7f;
        }
        hero.DodgeChance.IsPercentValue = true;
        hero.CritChance.IsPercentValue = true;
        hero.Health.Value = 120;
        hero.HpRegen.Value = 0.8f;
        game->CurrentHealth = 87.5f;
        game->EssentionCurrency = 137.6f;
        game->BattleFireBookStats.IsActive = true;
        player->PromoHardCurrency = 45;
    }

    Render::Vector2 At(const std::string& path) {
        auto point = UI::EventSystem::Current()->ScreenPointOf(path);
        EXPECT_TRUE(point) << path;
        return point.value_or(Render::Vector2{0, 0});
    }
};

// The display mid-battle: two stars, wave 7 running at speed 1.5; then the upgrade panel open on the hero's
// tab. The pictures are kept beside the build's assets (screenshots/battle-hud.png, battle-hud-upgrades.png)
// for a look.
TEST_F(BattleHudScreenshot, TheHudShowsTheBattleAndTheUpgradePanel) {
    FireWave(3);
    FireWave(6);
    FireWave(7, 20, 3.7f, 8.41f);
    Click(std::string(Speed) + "/Plus");
    app->GetRuntime().RunFor(2);

    const fs::path folder = fs::path(TIDEWELL_ASSETS_DIR).parent_path() / "screenshots";
    fs::create_directories(folder);
    const fs::path battle = folder / "battle-hud.png";
    ASSERT_TRUE(app->SaveScreenshot(battle));
    auto saved = Render::Image::Load(battle);
    ASSERT_TRUE(saved);
    // The health bar is green over 87.5 of 120; the wave's time bar blue over its first part only.
    const Render::Vector2 health = At(std::string(Info) + "/Hero/Health");
    const Render::Color32 filled = saved.Value().PixelAt(static_cast<int>(health.x) - 100, static_cast<int>(health.y));
    EXPECT_GT(filled.g, 150);
    EXPECT_LT(filled.r, 120);
    EXPECT_EQ(Text(std::string(Info) + "/Hero/Health/Label"), "87/120");
    EXPECT_EQ(Text(std::string(Speed) + "/Label"), "x1.5");

    Click(std::string(Down) + "/Bar/Stats");
    app->GetRuntime().RunFrames(2);
    const fs::path upgrades = folder / "battle-hud-upgrades.png";
    ASSERT_TRUE(app->SaveScreenshot(upgrades));
    saved = Render::Image::Load(upgrades);
    ASSERT_TRUE(saved);
    const Render::Image& frame = saved.Value();
    // The panel's dark plate covers the middle of the screen; the floor shows above it.
    const Render::Color32 middle = frame.PixelAt(360, 700);
    EXPECT_LT(middle.r, 90);
    EXPECT_LT(middle.b, 110);
    const Render::Color32 floor = frame.PixelAt(600, 345);
    EXPECT_GT(floor.r, 150);
    EXPECT_TRUE(Active(std::string(Essence) + "/Stars/Slot2/Star"));
    EXPECT_FALSE(Active(std::string(Essence) + "/Stars/Slot3/Star"));
    EXPECT_EQ(Text(std::string(Essence) + "/Essence/Counter"), "137");
    EXPECT_EQ(Text(std::string(Essence) + "/Hard/Counter"), "45");
    EXPECT_EQ(Rows().size(), 9u);
}

}  // namespace
}  // namespace Tidewell
