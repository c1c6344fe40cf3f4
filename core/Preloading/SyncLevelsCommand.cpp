#include "core/Preloading/SyncLevelsCommand.h"

#include <exception>

#include "core/Platform/PlatformHelper.h"
#include "platform/engine/Log.h"
#include "platform/engine/Waits.h"

namespace Tidewell {

void SyncLevelsCommand::Execute() { _routines.StartRoutine(Sync()); }

Engine::Routine SyncLevelsCommand::Sync() {
    const bool online = _device.InternetReachability() != Engine::Reachability::NotReachable;
    const bool forced = _remoteSettings.GetBool(PlatformHelper::RemoteSettingsKey(ForcedLevelsUpdateKey), false);
    if (online && (_player.Level >= _settings.LevelsUpdateLevel || forced)) {
        const std::string chain = _player.Chain();
        (void)_levelDataManager.DeleteLevelsChainsExceptActual(chain);
        // The synchronisation logs and swallows its own failures; its answer changes nothing here. Should it
        // throw all the same, the start must not stall on this screen.
        auto sync = _levelDataManager.SyncLevelsWithRemoteAsync(chain);
        co_await Engine::WaitUntil{[&sync] { return sync.IsCompleted(); }};
        if (sync.IsFaulted()) {
            try {
                (void)sync.Result();
            } catch (const std::exception& e) {
                Engine::Log::Error("Unable to synchronize levels chain: {0}", e.what());
            }
        }
    }
    _levelsSyncFinishedSignal->Fire();
}

}  // namespace Tidewell
