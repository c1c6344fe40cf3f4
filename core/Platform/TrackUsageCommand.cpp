/*
 * Runs a one-second interval that adds to the player's usage counts. Execute subscribes to the
 * scene switch, pause and unpause signals and starts the timer. Pause stops it, unpause may start
 * it again, and a scene switch ends both the timer and the subscriptions until the next Execute.
 */
#include "core/Platform/TrackUsageCommand.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace Tidewell {

void TrackUsageCommand::Execute() {
    // A second appearance without a switch in between restarts the count rather than doubling it.
    _switchConnection =
        _switchSceneSignal->Subscribe([this](const std::string&, const std::function<void()>&,
                                             const std::function<void(Inject::Container&)>&) { OnSceneSwitch(); });
    _pauseConnection = _applicationPauseSignal->Subscribe([this] { DestroyTimer(); });
    _unpauseConnection = _applicationUnpauseSignal->Subscribe([this] { TryRestartTimer(); });
    StartTimer();
}

void TrackUsageCommand::StartTimer() {
    // Keeps at most one interval alive; two would count each second twice.
    DestroyTimer();
    _timerRoutine = _routineRunner.SetInterval(1.0f, [this] { OnInterval(); });
}

void TrackUsageCommand::OnInterval() {
    ++_player.UsageTimer;
    const int minutes = _player.UsageTimer / 60;
    // PureUsage holds whole minutes and only rises here: a UsageTimer of 125 gives 2, and a
    // PureUsage already at 5 stays 5.
    if (minutes > 0 && _player.PureUsage < minutes) _player.PureUsage = minutes;
}

void TrackUsageCommand::DestroyTimer() {
    // Harmless without a timer, so pause, switch and the destructor can each call it in any order.
    if (!_timerRoutine) return;
    _routineRunner.StopRoutine(*_timerRoutine);
    _timerRoutine.reset();
}

void TrackUsageCommand::TryRestartTimer() {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    Engine::Scene* active = runtime != nullptr ? runtime->Scenes().ActiveScene() : nullptr;
    if (active == nullptr) return;
    if (active->Name() == "Lobby" || active->Name() == "Game") StartTimer();
}

void TrackUsageCommand::OnSceneSwitch() {
    // Without dropping these, an unpause after the switch could start the timer again.
    _switchConnection.Disconnect();
    _pauseConnection.Disconnect();
    _unpauseConnection.Disconnect();
    DestroyTimer();
}

}  // namespace Tidewell
