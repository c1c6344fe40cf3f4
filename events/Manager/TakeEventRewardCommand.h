#pragma once
// Pays the reward the active event of a class offers now: unlimited lives, hard currency, then boosters by type.
// The reward is checked before the event records the take, and the event's state, the grant and the saved
// profile reach the preference store in one batch, so a crash in between neither loses nor doubles a reward.
#include <memory>
#include <typeinfo>

#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Signals/ProjectSignals.h"
#include "events/IEventsManager.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class TakeEventRewardCommand {
public:
    INJECT(TakeEventRewardCommand(Player& player, IEventsManager& eventsManager, Tallybird::TallybirdEvents* tallybird,
                                  std::shared_ptr<PlayerBoostersUpdateSignal> playerBoostersUpdateSignal,
                                  std::shared_ptr<HardCurrencyUpdateSignal> hardCurrencyUpdateSignal,
                                  std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
                                  TWSAnalytics::TWSAnalyticsEvents* analytics, Engine::PreferenceStore& preferences));

    void Execute(const std::type_info* eventType);

private:
    void Report(const IGameEvent& gameEvent, int refId, int tallybirdType, const char* currency, int amount,
                const char* subtype);

    Player& _player;
    IEventsManager& _eventsManager;
    Tallybird::TallybirdEvents* _tallybird;
    std::shared_ptr<PlayerBoostersUpdateSignal> _playerBoostersUpdateSignal;
    std::shared_ptr<HardCurrencyUpdateSignal> _hardCurrencyUpdateSignal;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    TWSAnalytics::TWSAnalyticsEvents* _analytics;
    Engine::PreferenceStore& _preferences;
};

}  // namespace Tidewell::Events
