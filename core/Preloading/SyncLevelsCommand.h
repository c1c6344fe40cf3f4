#pragma once
// On the preloading scene's start: brings the player's level chain in step with the content server when the
// device is online and the player has reached the level where updates begin (or a remote setting forces
// it), then reports that the step is over whatever its outcome. Returns at its first wait.
#include <memory>

#include "core/Levels/ILevelDataManager.h"
#include "core/Player/Player.h"
#include "core/Preloading/PreloadingSignals.h"
#include "core/Settings/ApplicationSettings.h"
#include "platform/engine/Device.h"
#include "platform/engine/RemoteSettings.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHost.h"
#include "platform/inject/Inject.h"

namespace Tidewell {

class SyncLevelsCommand {
public:
    static constexpr const char* ForcedLevelsUpdateKey = "ForcedLevelsUpdate";

    INJECT(SyncLevelsCommand(Player& player, const ApplicationSettings& settings,
                             Game::ILevelDataManager& levelDataManager, const Engine::Device& device,
                             const Engine::RemoteSettings& remoteSettings,
                             std::shared_ptr<LevelsSyncFinishedSignal> levelsSyncFinishedSignal))
        : _player(player), _settings(settings), _levelDataManager(levelDataManager), _device(device),
          _remoteSettings(remoteSettings), _levelsSyncFinishedSignal(std::move(levelsSyncFinishedSignal)) {}

    void Execute();

private:
    Engine::Routine Sync();

    Player& _player;
    const ApplicationSettings& _settings;
    Game::ILevelDataManager& _levelDataManager;
    const Engine::Device& _device;
    const Engine::RemoteSettings& _remoteSettings;
    std::shared_ptr<LevelsSyncFinishedSignal> _levelsSyncFinishedSignal;
    Engine::RoutineHost _routines;  // ends with the preloading scene
};

}  // namespace Tidewell
