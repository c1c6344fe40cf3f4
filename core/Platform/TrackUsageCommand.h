#pragma once
// Counts the seconds the player spends in the lobby and in levels (scaled game time): one tick a second
// while such a scene is shown and the game is in the foreground. The counts go out with the next profile
// save. Bound in the lobby and game containers to the scene's appearance.
#include <memory>
#include <optional>
#include <string>

#include "core/Player/Player.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "core/Scenes/SceneSignals.h"
#include "core/Signals/ProjectSignals.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Signal.h"

namespace Tidewell {

class TrackUsageCommand {
public:
    INJECT(TrackUsageCommand(Player& player, std::shared_ptr<SwitchSceneSignal> switchSceneSignal,
                             std::shared_ptr<ApplicationPauseSignal> applicationPauseSignal,
                             std::shared_ptr<ApplicationUnpauseSignal> applicationUnpauseSignal,
                             IRoutineRunner& routineRunner))
        : _player(player), _switchSceneSignal(std::move(switchSceneSignal)),
          _applicationPauseSignal(std::move(applicationPauseSignal)),
          _applicationUnpauseSignal(std::move(applicationUnpauseSignal)), _routineRunner(routineRunner) {}
    ~TrackUsageCommand() { DestroyTimer(); }
    TrackUsageCommand(const TrackUsageCommand&) = delete;
    TrackUsageCommand& operator=(const TrackUsageCommand&) = delete;

    void Execute();

    void OnSceneSwitch();
    void DestroyTimer();
    void TryRestartTimer();
    void OnInterval();

    bool Running() const { return _timerRoutine.has_value(); }

private:
    void StartTimer();

    Player& _player;
    std::shared_ptr<SwitchSceneSignal> _switchSceneSignal;
    std::shared_ptr<ApplicationPauseSignal> _applicationPauseSignal;
    std::shared_ptr<ApplicationUnpauseSignal> _applicationUnpauseSignal;
    IRoutineRunner& _routineRunner;
    std::optional<Engine::RoutineHandle> _timerRoutine;
    Engine::Connection _switchConnection;
    Engine::Connection _pauseConnection;
    Engine::Connection _unpauseConnection;
};

}  // namespace Tidewell
