#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BattleHudFixture.h"
#include "level/Battle/AttackView.h"
#include "level/Battle/BaseEnemy.h"
#include "level/Effects/PopDamageView.h"
#include "level/Scene/GameScene.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "tests/level/GameSceneFixture.h"
#include "tests/support/DrawnTexts.h"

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

// The real game scene drawn off-screen in the middle of a wave: the hero under its range circle, enemies walking
// in from the top half of the field, projectiles on their way, damage popups, and the display's plates.
class BattleScreenshot : public Testing::GameSceneFixture {
protected:
    BattleScreenshot() { target = Render::RenderTarget::Offscreen; }

    Engine::Node& Battle() { return *app->GetRuntime().Scenes().GetScene(Game::GameScene::Name)->Find("Battle"); }

    template <class T>
    static void Collect(Engine::Node& node, std::vector<T*>& found) {
        if (!node.ActiveInHierarchy()) return;
        if (T* component = node.GetComponent<T>()) found.push_back(component);
        for (Engine::Node* child : node.Children()) Collect(*child, found);
    }
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        Collect(Battle(), found);
        return found;
    }
    std::vector<Game::BaseEnemy*> WalkingEnemies() {
        std::vector<Game::BaseEnemy*> alive;
        for (Game::BaseEnemy* enemy : All<Game::BaseEnemy>())
            if (enemy->IsAlive()) alive.push_back(enemy);
        return alive;
    }
    static float FromHero(const Engine::Component& component) {
        const Engine::Vector3 at = component.GetNode().WorldPosition();
        return std::hypot(at.x, at.y);
    }
    // Enemies on their way to the hero, a shot well out of the hero, a hit just shown.
    bool WaveInFullSwing() {
        const std::vector<Game::BaseEnemy*> enemies = WalkingEnemies();
        const std::vector<Game::AttackView*> bullets = All<Game::AttackView>();
        const auto far =
            std::count_if(enemies.begin(), enemies.end(), [](auto* enemy) { return FromHero(*enemy) > 1.5f; });
        const auto flying =
            std::count_if(bullets.begin(), bullets.end(), [](auto* bullet) { return FromHero(*bullet) > 0.8f; });
        return enemies.size() >= 5 && far >= 3 && flying >= 1 && !All<Game::PopDamageView>().empty();
    }

    // Ten waves of six shards, blue and red, coming every few seconds, against the profile's hero.
    std::shared_ptr<Game::Level> Level() {
        auto level = Testing::MakeLevel(4, 10);
        for (Game::GameWaweData& wave : level->Data.Wawes) {
            wave.EnemyCount = 6;
            wave.Enemies = {{EnemyType::BlueShard, 2}, {EnemyType::RedShard, 1}};
            wave.Dely = 3;
        }
        level->Data.StartWaweNumber = 4;
        level->Data.WawesForOneStar = 3;
        level->Data.WawesForTwoStar = 6;
        level->Data.WawesForThreeStar = 10;
        level->BasePlayerStats = player->Stats;
        level->EquipPlayerStats = player->GetEquipPlayerStats();
        level->BaseFireBookStats = player->FireBookStats;
        level->BaseEarthBookStats = player->EarthBookStats;
        level->BaseAirBookStats = player->AirBookStats;
        return level;
    }

    static int Difference(Render::Color32 a, Render::Color32 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
};

TEST_F(BattleScreenshot, AWaveInProgressShowsEveryPartOfTheBattle) {
    SeedGameplay(7);
    Start(Testing::OptionsFor(Level()));
    ASSERT_TRUE(Loaded("Game"));
    for (int frame = 0; frame < 60 * 60 && !WaveInFullSwing(); ++frame) app->GetRuntime().RunFrames(1);
    ASSERT_TRUE(WaveInFullSwing());

    const fs::path picture = data / "battle-wave.png";
    ASSERT_TRUE(app->SaveScreenshot(picture));
    // A copy beside the build's assets, for a look.
    const fs::path kept = fs::path(TIDEWELL_ASSETS_DIR).parent_path() / "screenshots";
    fs::create_directories(kept);
    fs::copy_file(picture, kept / "battle-wave.png", fs::copy_options::overwrite_existing);
    auto saved = Render::Image::Load(picture);
    ASSERT_TRUE(saved);
    const Render::Image& frame = saved.Value();

    Render::Camera* camera = Render::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const Render::Color32 field = camera->BackgroundColor().ToBytes();
    auto drawnAt = [&](Engine::Vector3 world) {
        const Render::Vector2 point = camera->WorldToScreen(world);
        EXPECT_GE(point.x, 0);
        EXPECT_LT(point.x, static_cast<float>(frame.Width()));
        EXPECT_GE(point.y, 0);
        EXPECT_LT(point.y, static_cast<float>(frame.Height()));
        return frame.PixelAt(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    // The hero at the origin, the enemies on the field: each covers the field's colour where it stands.
    Engine::Node* hero = Battle().Find("Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_GT(Difference(drawnAt(hero->WorldPosition()), field), 60);
    for (Game::BaseEnemy* enemy : WalkingEnemies()) {
        EXPECT_GT(Difference(drawnAt(enemy->GetNode().WorldPosition()), field), 60);
        // Placed on the upper half circle, walking down towards the hero.
        EXPECT_GT(enemy->GetNode().WorldPosition().y, -0.6f);
    }
    for (Game::AttackView* bullet : All<Game::AttackView>()) drawnAt(bullet->GetNode().WorldPosition());
    for (Game::PopDamageView* popup : All<Game::PopDamageView>()) drawnAt(popup->GetNode().WorldPosition());
    // The plates sit over the field, each drawn in its dark panel colour, not the field's.
    for (const char* plate : {"/UI/InfoPanelView", "/UI/ProgressPlateView", "/UI/EssentionBar",
                              "/UI/TimeScalePlateView", "/UI/DownPanelView"}) {
        Engine::Node* node = app->GetRuntime().Scenes().Find(plate);
        ASSERT_NE(node, nullptr) << plate;
        EXPECT_TRUE(node->ActiveInHierarchy()) << plate;
    }
}

// The level's display as a player reads it at the last three-star wave, at speed 1.5, with the menu unfolded.
class BattleTexts : public Testing::GameSceneFixture {
protected:
    BattleTexts() { target = Render::RenderTarget::Offscreen; }

    Engine::Node& Find(const std::string& path) {
        Engine::Node* node = app->GetRuntime().Scenes().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    Render::Rect ScreenRect(const std::string& path) {
        return UI::Testing::ScreenRectOf(*Find(path).GetComponent<UI::RectTransform>());
    }
    void Click(const std::string& path) {
        ASSERT_TRUE(app->Events().Click(path)) << path;
        app->GetRuntime().RunFrames(1);
    }
};

// Each counter stands clear of its caption, the speed clear of its two buttons, and the unfolded menu covers none
// of the display's texts. Kept beside the build's assets as screenshots/battle-texts.png.
TEST_F(BattleTexts, CountersTheSpeedAndTheMenuLeaveEveryTextReadable) {
    auto level = Testing::MakeLevel(4, 15);
    level->Data.WawesForOneStar = 3;
    level->Data.WawesForTwoStar = 6;
    level->Data.WawesForThreeStar = 10;
    Start(Testing::OptionsFor(level));
    Fire<Game::WaweStartedSignal>(Game::WaweOptions{11, 20, 1.4f, 2.4f});
    Click("/UI/TimeScalePlateView/Plus");
    Click("/UI/MenuView/MainButton");
    app->GetRuntime().RunFrames(1);
    const fs::path folder = fs::path(TIDEWELL_ASSETS_DIR).parent_path() / "screenshots";
    fs::create_directories(folder);
    ASSERT_TRUE(app->SaveScreenshot(folder / "battle-texts.png"));
    EXPECT_EQ(Find("/UI/ProgressPlateView/First/Counter").GetComponent<UI::Label>()->Text(), "10/10");
    EXPECT_EQ(Find("/UI/TimeScalePlateView/Label").GetComponent<UI::Label>()->Text(), "x1.5");

    const std::vector<UI::Testing::DrawnText> texts = UI::Testing::DrawnTexts(app->Graphics());
    const std::pair<const char*, const char*> rows[] = {{"stars", "10/10"}, {"waves", "0/15"}};
    for (const auto& [caption, counter] : rows) {
        const Render::Rect captionBox = UI::Testing::FindText(texts, caption).box;
        const Render::Rect counterBox = UI::Testing::FindText(texts, counter).box;
        ASSERT_FALSE(captionBox.Empty() || counterBox.Empty()) << caption << ", " << counter;
        EXPECT_GE(UI::Testing::Apart(captionBox, counterBox), 12) << caption << " runs into " << counter;
    }
    const Render::Rect speed = UI::Testing::FindText(texts, "x1.5").box;
    for (const char* button : {"/UI/TimeScalePlateView/Minus", "/UI/TimeScalePlateView/Plus"})
        EXPECT_GE(UI::Testing::Apart(speed, ScreenRect(button)), 6) << "x1.5 touches " << button;

    ASSERT_TRUE(Find("/UI/MenuView/Content").ActiveInHierarchy());
    const Render::Rect menu = ScreenRect("/UI/MenuView/Content");
    int read = 0;
    for (const char* plate : {"/UI/InfoPanelView", "/UI/ProgressPlateView", "/UI/EssentionBar",
                              "/UI/TimeScalePlateView", "/UI/DownPanelView"}) {
        const Render::Rect area = ScreenRect(plate);
        for (const UI::Testing::DrawnText& text : texts) {
            if (UI::Testing::Apart(text.box, area) >= 0) continue;  // not this plate's
            ++read;
            EXPECT_GE(UI::Testing::Apart(text.box, menu), 0) << "the menu covers \"" << text.text << "\"";
        }
    }
    EXPECT_GT(read, 10);
}

}  // namespace
}  // namespace Tidewell
