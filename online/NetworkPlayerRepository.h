#pragma once
// The profile kept on the backend as well as on the device: loading fetches the backend's record and keeps
// whichever of the two states was saved later; saving writes the device's copy, then publishes it. Nothing
// binds it: the game runs on the preference store alone.
#include "core/Player/PreferencesPlayerRepository.h"
#include "online/Server.h"
#include "platform/json/Result.h"
#include "platform/json/Value.h"

namespace Tidewell {

class NetworkPlayerRepository : public PreferencesPlayerRepository {
public:
    INJECT(NetworkPlayerRepository(const ApplicationSettings& settings, const OnlineSettings& online,
                                   IRealTime& realTime, MobileServices::Server& server,
                                   Engine::PreferenceStore& preferences, const Engine::Device& device));

    Engine::Task<LoadedUserState> LoadUserStateAsync(Player& player) override;
    Engine::Task<void> SaveUserStateAsync(const Player& player) override;

private:
    Engine::Routine Fetch(Player& player, std::shared_ptr<Engine::TaskCompletionSource<LoadedUserState>> done);
    Engine::Routine Publish(Json::Value state);
    // The backend's copy into the cleared player, whole: the first member that does not read fails it.
    static Json::Result ReadBackendCopy(const Json::Value& copy, Player& player);

    IRealTime& _clock;
    MobileServices::Server& _backend;
    Engine::RoutineHost _calls;
};

}  // namespace Tidewell
