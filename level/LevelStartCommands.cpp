/*
 * Takes a level from the scene's options to a running game: the game record is filled in, a
 * default level is put in place if none was given, the level's stats are copied for the battle,
 * the goals are set up and the start is reported. Level data must be in the record before the
 * stats are loaded or the game is started or opened, because those steps use it without a test.
 * Flags in the record keep the opening and the taking of a life from happening twice.
 */
#include <array>
#include <string>
#include <tuple>

#include "level/GameSceneStartCommand.h"
#include "level/GenerateRandomLevelDataCommand.h"
#include "level/InitTasksCommand.h"
#include "level/LoadLevelDataCommand.h"
#include "level/OpenGameCommand.h"
#include "level/StartGameCommand.h"
#include "level/TakePlayerLifeCommand.h"
#include "online/TWSAnalytics/LevelStartEvent.h"
#include "online/Tallybird/GameStageEvent.h"
#include "platform/engine/Runtime.h"

namespace Tidewell::Game {

void GameSceneStartCommand::Execute() {
    if (auto* runtime = Engine::Runtime::Current()) runtime->SetMultiTouchEnabled(true);
    // The options may be null; the record then gets no level, the main chain and pattern 0.
    const StartGameOptions* o = _options.get();
    _game.LevelData = o != nullptr ? o->LevelData : nullptr;
    // Decided now, before this game can enter its own result. CompleteLevelCommand reads it to
    // hold back the star reward and to keep the better star count.
    _game.Replay = _game.LevelData != nullptr && _player.CompletedLevels.contains(_game.LevelData->Id);
    _game.LevelType = o != nullptr ? o->LevelType : LevelType::MainChain;
    _game.LevelId = o != nullptr ? o->LevelId : std::nullopt;
    _game.LevelPattern = o != nullptr ? o->LevelPattern : 0;
    // Noted before play, as a win may raise the player's level.
    _game.PlayerPrevLevel = _player.Level;
    _game.BoosterUnlim.reset();
    if (_game.LevelData != nullptr) {
        // The first match wins, so if two boosters open at this level's id, Joker goes before Bomb
        // and Bomb before Police.
        for (BoosterType booster : {BoosterType::Joker, BoosterType::Bomb, BoosterType::Police}) {
            if (_player.GetBoosterAccessLevel(booster) == _game.LevelData->Id) {
                _game.BoosterUnlim = booster;
                break;
            }
        }
    }
    // Without a bot mode in the options, both bot fields keep their values.
    if (o != nullptr && o->BotMode) {
        _game.BotEnabled = true;
        _game.BotMode = *o->BotMode;
    }
    // Fired last, once the record is filled in.
    _initGameSignal->Fire();
}

void GenerateRandomLevelDataCommand::Execute() {
    if (_game.LevelData == nullptr) _game.LevelData = DefaultLevel();
}

std::shared_ptr<Level> GenerateRandomLevelDataCommand::DefaultLevel() {
    auto level = std::make_shared<Level>();
    level->Id = -1;
    level->Cohort = 0;
    level->Hard = false;

    PlayerStats& stats = level->BasePlayerStats;
    // The stats set through this share a start price of 3, a factor of 1.1 and an upgrade count of
    // 1; only name and value differ.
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
    level->BaseAirBookStats.AttackSpeedModifler.Value = 1;
    // The earth book keeps its defaults: the battle copies all three books, and a level without one would
    // leave the hero's earth magic undefined.
    level->BaseEarthBookStats = EarthBookStats();

    GameWaweData wave;
    wave.EnemyCount = 20;
    wave.Enemies = {{EnemyType::BlueShard, 0.5f}, {EnemyType::RedShard, 0.5f}};
    wave.Dely = 0;
    level->Data.Wawes.push_back(wave);
    // The first push_back stored a copy, so this change reaches the second wave only: both have 20
    // enemies, with a Dely of 0 and then 20.
    wave.Dely = 20;
    level->Data.Wawes.push_back(wave);
    return level;
}

void LoadLevelDataCommand::Execute() {
    // Cleared first, so no booster is left over from before. Of the bonus boosters only the first
    // is taken.
    _game.StartBooster.reset();
    if (_options != nullptr && _options->BonusBoosters && !_options->BonusBoosters->Boosters.empty())
        _game.StartBooster = static_cast<BoosterType>(_options->BonusBoosters->Boosters.front());
    const Level& level = *_game.LevelData;
    // The battle works on copies, so upgrades bought during play leave the level's own numbers
    // alone. The equipment stats are the exception: their pointer leads into the level and keeps
    // it alive.
    _game.BattlePlayerStats = PlayerStats(level.BasePlayerStats);
    // The level's own equipment stats, shared with it.
    _game.EquipPlayerStats = std::shared_ptr<PlayerStats>(_game.LevelData, &_game.LevelData->EquipPlayerStats);
    _game.BattleFireBookStats = level.BaseFireBookStats;
    _game.BattleEarthBookStats = level.BaseEarthBookStats;
    _game.BattleAirBookStats = level.BaseAirBookStats;
}

void InitTasksCommand::Execute() {
    for (auto& task : _game.Tasks) task->Setup(_game);
}

void StartGameCommand::Execute() {
    const int id = _game.LevelData->Id;
    // Both bounds are included. A level outside them sends no event and saves no mark, but still
    // counts as started.
    if (id >= track_levels_min && id <= track_levels_max) {
        if (_analytics != nullptr) {
            TWSAnalytics::LevelStartEvent event;
            event.LevelId = id;
            event.LevelPattern = _game.LevelPattern;
            _analytics->PushEvent(event);
        }
        // The loss is saved in advance and cleared by TryFinishGameCommand, so a game broken off
        // midway leaves its mark in the profile.
        _player.LogLoss = id;
        _player.LogLossPattern = _game.LevelPattern;
        _savePlayerProfileSignal->Fire();
    }
    _game.Started = true;
}

void OpenGameCommand::Execute() {
    // Without this test a repeated call would report and count the start again.
    if (_game.Opened) return;
    _game.Opened = true;
    const Level& level = *_game.LevelData;
    if (_tallybird != nullptr) {
        Tallybird::GameStageEvent event(Tallybird::GameStageEvent::Stage::Start);
        event.LevelId = level.Id;
        event.LevelTime = level.Data.System.Time;
        event.AbTest = level.Cohort;  // the cohort goes out as the test group, the pattern as the cohort
        event.Cohort = _game.LevelPattern;
        _tallybird->PushEvent(event);
    }
    ++Game::LevelStartStats[{level.Id, level.Data.System.Time, level.Cohort}];
}

void TakePlayerLifeCommand::Execute() {
    // A day level costs no life here. For other levels the result of TakeLife is dropped, so play
    // goes on whatever it returns.
    if (_game.PlayerLifeTaken || _game.LevelType == LevelType::DayLevel) return;
    _game.PlayerLifeTaken = true;
    (void)_player.TakeLife(false);
    _savePlayerProfileSignal->Fire();
}

}  // namespace Tidewell::Game
