/*
 * Fills the game record from the fetched level: start booster, settings, board, then stats. A
 * settings failure skips the board, a board failure keeps the settings and the moves, and the
 * stats are set either way. InitTasksCommand depends on the goals placed here.
 */
#include "level/Commands/LoadLevelDataCommand.h"

#include <array>
#include <string>
#include <tuple>

#include "board/Format/LevelBoardReader.h"
#include "board/LevelSettingsReader.h"
#include "platform/engine/Log.h"

namespace Tidewell::Game {

void LoadLevelDataCommand::Execute() {
    // Cleared first, so without bonus boosters the level has no start booster; of several, only
    // the front one is taken.
    _game.StartBooster.reset();
    if (_options != nullptr && _options->BonusBoosters && !_options->BonusBoosters->Boosters.empty())
        _game.StartBooster = static_cast<BoosterType>(_options->BonusBoosters->Boosters.front());
    const Level& level = *_game.LevelData;
    _game.LevelSettings = {};
    if (auto read = LevelSettingsReader::Read(level.Data.Settings, _game.LevelSettings); !read) {
        Engine::Log::Error("Unable to read the settings of level {0}: {1}", level.Id, read.Error());
    } else {
        // The level's allowance: nothing else gives the moves a board level is played with.
        _game.Moves = _game.LevelSettings.Moves;
        LoadBoard(level);
    }
    _game.BattlePlayerStats = PlayerStats(level.BasePlayerStats);
    // The level's own equipment stats, shared with it.
    _game.EquipPlayerStats = std::shared_ptr<PlayerStats>(_game.LevelData, &_game.LevelData->EquipPlayerStats);
    _game.BattleFireBookStats = level.BaseFireBookStats;
    _game.BattleEarthBookStats = level.BaseEarthBookStats;
    _game.BattleAirBookStats = level.BaseAirBookStats;
}

void LoadLevelDataCommand::LoadBoard(const Level& level) {
    if (!LevelBoardReader::HasBoard(level.Data)) return;
    // Read anew for every scene: the cached level is shared, the board is played on.
    LevelBoard board;
    // Read into a local, so a failed read leaves the game's field and goals untouched.
    if (auto read = LevelBoardReader::Read(level.Data, board); !read) {
        Engine::Log::Error("Unable to read the board of level {0}: {1}", level.Id, read.Error());
        return;
    }
    const int pattern = _game.LevelPattern;
    // With three patterns, 0 to 2 pass, while -1 or 3 ends the load with nothing taken from the
    // board. A board without patterns skips the check and still gives its weights and goals.
    if (!board.Patterns.empty() && (pattern < 0 || pattern >= std::ssize(board.Patterns))) {
        Engine::Log::Error("Unable to read the board of level {0}: fields: no pattern {1} among {2}", level.Id, pattern,
                           board.Patterns.size());
        return;
    }
    if (!board.Patterns.empty()) {
        auto& played = board.Patterns[static_cast<std::size_t>(pattern)];
        _game.Field = played.Field;
        _game.ColorsQueue = played.ColorsQueue;
    }
    _game.GeneratorWeights = board.Generator;
    CreateTasks(board);
}

// Moving empties only LoadBoard's local board, which is not used afterwards.
void LoadLevelDataCommand::CreateTasks(LevelBoard& board) { _game.Tasks = std::move(board.Tasks); }

}  // namespace Tidewell::Game
