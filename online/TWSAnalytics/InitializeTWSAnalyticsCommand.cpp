/*
 * Brings the analytics client up and, for a new player, reports the opening balances. Execute
 * registers the identity before it initializes the client, then sets the ignore mode from the
 * cheater flag. The balances go out from a routine that first waits for the install source, so
 * they may be pushed after Execute has returned.
 */
#include "online/TWSAnalytics/InitializeTWSAnalyticsCommand.h"

#include "online/Analytics/InstallSource.h"
#include "online/TWSAnalytics/TWSAnalyticsUtils.h"
#include "online/TWSAnalytics/TransactionEvent.h"
#include "platform/engine/Log.h"

namespace Tidewell::TWSAnalytics {

void InitializeTWSAnalyticsCommand::Execute() {
    // The profile is optional: without one, registration still happens, with an empty id and
    // cohort "0".
    const std::string playerId = _player ? _player->Id() : std::string();
    const std::string cohort = _player ? std::to_string(_player->Cohort()) : std::string("0");
    _analytics.RegisterApiData(static_cast<int>(_device.Platform()), _device.UniqueId(), _device.Version(), "corvo",
                               "Release", playerId, cohort, "", "");
    _analytics.SetPersistenceMode(true);
    _analytics.Initialize();
    Engine::Log::Info("Analytics platform type: {0}", _analytics.ApiType);
    Engine::Log::Info("Analytics base: {0}", _analytics.ProjectBase);
    _analytics.SetIgnoreEventsMode(_player && _player->Cheater());
    // SendFirstTimeEvents uses _player without a check, so this test must stay in front of it.
    if (_player && _player->New() && !Analytics::InstallSource::FlagSet(_preferences))
        _routines.StartRoutine(SendFirstTimeEvents());
}

Engine::Routine InitializeTWSAnalyticsCommand::SendFirstTimeEvents() {
    std::string source;
    // The routine reads members after this wait, so the command must outlive it.
    co_await Analytics::InstallSource::Find(_afManager.get(), _socialAPIManager.get(), _preferences, source);
    auto grant = [&](int amount, const char* currency) {
        TransactionEvent transaction;
        transaction.EventSubType = "new_user_promo";
        transaction.Amount = amount;
        transaction.Currency = currency;
        _analytics.PushEvent(transaction);
    };
    // Pushes four events, one for hard currency and one per booster; zero balances are sent too.
    grant(_player->PromoHardCurrency(), "HARD");
    for (auto booster : {Game::BoosterType::Police, Game::BoosterType::Bomb, Game::BoosterType::Joker}) {
        const auto currency = TWSAnalyticsUtils::ConvertBoosterTypeCurrency(booster);
        grant(_player->BoosterAmount(booster), currency.c_str());
    }
}

}  // namespace Tidewell::TWSAnalytics
