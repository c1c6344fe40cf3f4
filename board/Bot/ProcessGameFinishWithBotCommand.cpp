#include "board/Bot/ProcessGameFinishWithBotCommand.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace Tidewell::Game {

void ProcessGameFinishWithBotCommand::Execute() {
    // A level from the editor goes back to the editor with its result instead.
    if (!_game.BotEnabled || !_game.FieldAtRest() || !_game.Finished || _game.LevelType == LevelType::Editor) return;
    _game.Animate(true);
    const int current = _game.LevelData ? _game.LevelData->Id : 0;
    _routines.StartRoutine(LoadNextLevel(_game.BotMode == BotMode::Single ? current : current + 1));
}

Engine::Routine ProcessGameFinishWithBotCommand::LoadNextLevel(int level) {
    // No temporary inside the co_await: the compiler may destroy it twice.
    std::string chain = _player.Chain();
    std::shared_ptr<Level> data;
    try {
        data = co_await _levelDataManager.LoadLevelDataCachedAsync(level, _player.Cohort, chain, LevelDataSource::Any);
    } catch (const std::exception& e) {
        // A load that throws ends the chain like one that finds nothing, or the board would stay locked.
        Engine::Log::Exception(e);
        data = nullptr;
    }
    if (data == nullptr) {
        _game.Release(true);
        co_return;
    }
    SwitchTo(std::move(data));
}

void ProcessGameFinishWithBotCommand::SwitchTo(std::shared_ptr<Level> data) {
    // No start boosters and no bonus: the fields left at their defaults.
    StartGameOptions options;
    options.LevelData = std::move(data);
    options.BotMode = _game.BotMode;
    options.LevelType = _game.LevelType;
    options.LevelId = _game.LevelId;
    options.LevelPattern = _game.LevelPattern;
    _switchToGameSignal->Fire(options);
}

}  // namespace Tidewell::Game
