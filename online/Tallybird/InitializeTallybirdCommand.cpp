/*
 * Brings the Tallybird client up and reports the session's first events. Execute registers and
 * starts the client before it pushes anything, then launches a coroutine for a new player whose
 * install flag is not yet set. That coroutine waits for the install source, then pushes the
 * install event followed by the starting balances.
 */
#include "online/Tallybird/InitializeTallybirdCommand.h"

#include "online/Analytics/InstallSource.h"
#include "online/Tallybird/InstallEvent.h"
#include "online/Tallybird/LoginEvent.h"
#include "online/Tallybird/TallybirdUtils.h"
#include "online/Tallybird/TransactionEvent.h"
#include "platform/engine/Log.h"

namespace Tidewell::Tallybird {

void InitializeTallybirdCommand::Execute() {
    _tallybird.RegisterApiData(static_cast<int>(_device.Platform()), _device.UniqueId(), _device.Version(), "corvo",
                               "Release");
    _tallybird.SetPersistenceMode(true);
    _tallybird.Initialize();
    Engine::Log::Info("Tallybird platform type: {0}", _tallybird.ApiType);
    Engine::Log::Info("Tallybird base: {0}", _tallybird.ProjectBase);
    // Has to precede the login below, so that push already meets the player's mode.
    _tallybird.SetIgnoreEventsMode(_player && _player->Cheater());
    LoginEvent login;
    login.Cohort = _player ? _player->Cohort() : 0;
    _tallybird.PushEvent(login);
    // The player check also guards the coroutine, which uses _player without testing it again.
    if (_player && _player->New() && !Analytics::InstallSource::FlagSet(_preferences))
        _routines.StartRoutine(SendFirstTimeEvents());
}

Engine::Routine InitializeTallybirdCommand::SendFirstTimeEvents() {
    std::string source;
    // Suspends until the search ends; source lives in the coroutine's frame, so it stays valid as
    // the output across the wait.
    co_await Analytics::InstallSource::Find(_afManager.get(), _socialAPIManager.get(), _preferences, source);
    InstallEvent install;
    install.Cohort = _player->Cohort();
    install.Source = source;
    _tallybird.PushEvent(install);

    // Level and cohort are read at each grant, after the wait, and a zero amount is pushed like
    // any other.
    auto grant = [&](int type, int amount) {
        _tallybird.PushEvent(TransactionEvent::Received(_player->Level(), _player->Cohort(), type, amount, 13));
    };
    grant(20, _player->PromoHardCurrency());
    // The analytics service's own start-up command reports the hard-currency grant there, once.
    for (auto booster : {Game::BoosterType::Police, Game::BoosterType::Bomb, Game::BoosterType::Joker})
        grant(TallybirdUtils::ConvertBoosterType(booster), _player->BoosterAmount(booster));
}

}  // namespace Tidewell::Tallybird
