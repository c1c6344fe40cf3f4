#pragma once
// Fetches a level for launch: none without a life; otherwise the level from the level data manager's cache,
// with the player's stats copied into it, then LevelFetchedSignal. A level that cannot be loaded is not
// launched: LevelFetchingErrorSignal tells the scene, which shows the lost-connection window. The fetch
// belongs to the command, so it ends with the scene that asked for it.
#include <memory>

#include "board/GameSignals.h"
#include "core/Levels/ILevelDataManager.h"
#include "core/Levels/PrefetchOptions.h"
#include "core/Player/Player.h"
#include "core/Signals/ProjectSignals.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHost.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class PrefetchLevelDataCommand {
public:
    INJECT(PrefetchLevelDataCommand(Player& player, ILevelDataManager& levelDataManager,
                                    std::shared_ptr<LevelFetchedSignal> levelFetchedSignal,
                                    std::shared_ptr<LevelFetchingErrorSignal> levelFetchingErrorSignal,
                                    std::shared_ptr<PlayerHealthLackSignal> playerHealthLackSignal))
        : _player(player), _levelDataManager(levelDataManager), _levelFetchedSignal(std::move(levelFetchedSignal)),
          _levelFetchingErrorSignal(std::move(levelFetchingErrorSignal)),
          _playerHealthLackSignal(std::move(playerHealthLackSignal)) {}

    void Execute(const PrefetchOptions& options);

private:
    Engine::Routine Fetch(PrefetchOptions options);

    Player& _player;
    ILevelDataManager& _levelDataManager;
    std::shared_ptr<LevelFetchedSignal> _levelFetchedSignal;
    std::shared_ptr<LevelFetchingErrorSignal> _levelFetchingErrorSignal;
    std::shared_ptr<PlayerHealthLackSignal> _playerHealthLackSignal;
    Engine::RoutineHost _routines;
};

}  // namespace Tidewell::Game
