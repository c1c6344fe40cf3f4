/*
 * Fills in a fixed level when Game has none; nothing in it is drawn at random. It has to run after
 * GameSceneStartCommand has written LevelData, since that write would replace the level made here.
 */
#include "level/Commands/GenerateRandomLevelDataCommand.h"

#include <array>
#include <string>
#include <tuple>

namespace Tidewell::Game {

void GenerateRandomLevelDataCommand::Execute() {
    if (_game.LevelData == nullptr) _game.LevelData = DefaultLevel();
}
std::shared_ptr<Level> GenerateRandomLevelDataCommand::DefaultLevel() {
    auto level = std::make_shared<Level>();
    level->Id = -1;
    level->Cohort = 0;
    level->Hard = false;

    PlayerStats& stats = level->BasePlayerStats;
    // The stats share one upgrade setup and differ only in name and starting value.
    auto set = [](StatFloatProperty& stat, const char* name, float value) {
        stat.Name = name;
        stat.Value = value;
        stat.StartPrice = 3;
        stat.UpgradeModifler = 1.1f;
        stat.UpgradesCount = 1;
    };
    set(stats.Armor, "Armor", 5);
    set(stats.AttackDamage, "Damage", 10);
    set(stats.AttackRange, "Attack range", 3);
    set(stats.AttackSpeed, "Attack speed", 0.5f);
    set(stats.CritChance, "Crit chance", 0.1f);
    set(stats.CritMultipler, "Crit multipler", 1.01f);
    set(stats.DodgeChance, "Dodge", 5);
    set(stats.Health, "Health", 100);
    set(stats.HpRegen, "HpRegen", 0.5f);
    stats.BulletSpeed = 5;
    stats.Resists.clear();

    FireBookStats& fire = level->BaseFireBookStats;
    fire.ArsonTickPerSecond = 2;
    fire.FireShieldTickPerSecond = 3;
    fire.FireShieldRadius = 3;
    // Only this value is set; the rest of the air book keeps its defaults.
    level->BaseAirBookStats.AttackSpeedModifler.Value = 1;
    // The earth book keeps its defaults: the battle copies all three books, and a level without one would
    // leave the hero's earth magic undefined.
    level->BaseEarthBookStats = EarthBookStats();

    // One object serves for both waves: push_back stores a copy, so changing Dely to 20 afterwards
    // leaves the first wave at 0. Both keep the same enemy list and a count of 20, 40 in all.
    GameWaweData wave;
    wave.EnemyCount = 20;
    wave.Enemies = {{EnemyType::BlueShard, 0.5f}, {EnemyType::RedShard, 0.5f}};
    wave.Dely = 0;
    level->Data.Wawes.push_back(wave);
    wave.Dely = 20;
    level->Data.Wawes.push_back(wave);
    return level;
}

}  // namespace Tidewell::Game
