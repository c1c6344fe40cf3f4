/*
 * Turns the reward an active event offers into changes of the player's balances and reports each
 * part to the analytics. Execute finds the event by its class, reads the offer, records the take
 * on the event, then grants each kind and calls Report for it. The offer must be read before the
 * take, since a ranked event's take sets the flags that choose the offer. The profile save fires
 * after the grants, while the preference batch is still open.
 */
#include "events/Manager/TakeEventRewardCommand.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "events/Ranked/BaseRankedEvent.h"
#include "online/TWSAnalytics/TWSAnalyticsUtils.h"
#include "online/TWSAnalytics/TransactionEvent.h"
#include "online/Tallybird/TallybirdUtils.h"
#include "online/Tallybird/TransactionEvent.h"
#include "platform/engine/Log.h"

namespace Tidewell::Events {
namespace {

constexpr int UnlimitedLivesCode = 90;
constexpr int HardCurrencyCode = 20;

struct BoosterGrant {
    Game::BoosterType Type;
    int Count;
};

// Equal types grouped in the order each first occurs.
std::vector<BoosterGrant> GroupBoosters(const std::vector<Game::BoosterType>& types) {
    // Types A, B, A become {A, 2}, {B, 1}, so a repeated type leads to one grant, one signal and
    // one report with the total.
    std::vector<BoosterGrant> groups;
    for (const Game::BoosterType type : types) {
        bool found = false;
        for (BoosterGrant& group : groups)
            if (group.Type == type) {
                ++group.Count;
                found = true;
            }
        if (!found) groups.push_back({type, 1});
    }
    return groups;
}

}  // namespace

TakeEventRewardCommand::TakeEventRewardCommand(Player& player, IEventsManager& eventsManager,
                                               Tallybird::TallybirdEvents* tallybird,
                                               std::shared_ptr<PlayerBoostersUpdateSignal> playerBoostersUpdateSignal,
                                               std::shared_ptr<HardCurrencyUpdateSignal> hardCurrencyUpdateSignal,
                                               std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
                                               TWSAnalytics::TWSAnalyticsEvents* analytics,
                                               Engine::PreferenceStore& preferences)
    : _player(player), _eventsManager(eventsManager), _tallybird(tallybird),
      _playerBoostersUpdateSignal(std::move(playerBoostersUpdateSignal)),
      _hardCurrencyUpdateSignal(std::move(hardCurrencyUpdateSignal)),
      _savePlayerProfileSignal(std::move(savePlayerProfileSignal)), _analytics(analytics), _preferences(preferences) {}

void TakeEventRewardCommand::Execute(const std::type_info* eventType) {
    if (eventType == nullptr) return;
    BaseGameEvent* gameEvent = _eventsManager.GetEvent(*eventType);
    if (gameEvent == nullptr) return;
    auto* ranked = dynamic_cast<BaseRankedEvent*>(gameEvent);
    const std::optional<EventReward> reward = gameEvent->GetEventReward();
    // Having no offer changes nothing, so the same call can be made again later. Only a rank
    // reward held back by a missing table sync is logged.
    if (!reward) {
        if (ranked != nullptr && ranked->RankRewardWaitsForSync())
            Engine::Log::Warning("The {0} reward waits for the table of the reward stage: nothing is granted yet",
                                 gameEvent->Type());
        return;
    }

    // Everything that can fail is worked out before the take is recorded.
    const char* subtype =
        ranked != nullptr && !ranked->QualificationRewardRecieved ? "event_qualification_reward" : "event_reward";
    // Zero and negative amounts count as nothing: they are neither granted nor reported.
    const int lives = reward->InfinityLives > 0 ? reward->InfinityLives : 0;
    const int currency = reward->HardCurrency > 0 ? reward->HardCurrency : 0;
    const std::vector<BoosterGrant> boosters = GroupBoosters(reward->BoostersTypes());
    // A type that cannot be converted does not hold back the reward: the error is logged and the
    // reports carry 0 as the reference.
    int refId = 0;
    try {
        refId = Tallybird::TallybirdUtils::ConvertEventType(gameEvent->Type());
    } catch (const std::exception& e) {
        Engine::Log::Error("Unable to report the {0} reward: {1}", gameEvent->Type(), e.what());
    }

    // Must be open before SaveEvent and stay open until the save signal has fired, or the event's
    // state and the profile could reach the store separately.
    Engine::PreferenceStore::Batch batch(_preferences);
    // This may set the qualification flag, which is why subtype was chosen earlier: a ranked
    // event's first take is reported as event_qualification_reward, the next one as event_reward.
    gameEvent->OnEventRewardTake();
    _eventsManager.SaveEvent(*gameEvent);
    if (lives > 0) {
        // Adds to the value already held: 30 and a reward of 15 give 45, not 15.
        _player.SetInfinityLivesTime(_player.InfinityLivesTime() + lives);
        Report(*gameEvent, refId, UnlimitedLivesCode, "BOOSTER_UNLIMITED_LIVES", lives, subtype);
    }
    if (currency > 0) {
        _player.AccrueHardCurrency(currency);
        Report(*gameEvent, refId, HardCurrencyCode, "HARD", currency, subtype);
    }
    for (const BoosterGrant& booster : boosters) {
        _player.AccrueBoosters(booster.Type, booster.Count);
        // The signal carries the amount read back after the grant, not the count just granted.
        _playerBoostersUpdateSignal->Fire(booster.Type, _player.GetBoostersAmount(booster.Type));
        const std::string code = TWSAnalytics::TWSAnalyticsUtils::ConvertBoosterTypeCurrency(booster.Type);
        Report(*gameEvent, refId, Tallybird::TallybirdUtils::ConvertBoosterType(booster.Type), code.c_str(),
               booster.Count, subtype);
    }
    // Finishing comes before the save signal, so a change it makes to the player is already there
    // when the save fires.
    if (gameEvent->MustBeFinishedAfterReward()) _eventsManager.FinishEvent(*gameEvent);
    _savePlayerProfileSignal->Fire();
    // End is called by hand to get its result. A failed write is logged, and nothing here takes
    // the grant back from the player in memory.
    if (auto written = batch.End(); !written)
        Engine::Log::Error("Unable to store the {0} reward: {1}", gameEvent->Type(), written.Error());
    // Listeners hear the new balance only after the batch has ended.
    if (currency > 0) _hardCurrencyUpdateSignal->Fire(_player.HardCurrency());
}

void TakeEventRewardCommand::Report(const IGameEvent& gameEvent, int refId, int tallybirdType, const char* currency,
                                    int amount, const char* subtype) {
    // The two analytics targets are tested separately, so a null one is skipped and the other
    // still gets its event.
    if (_tallybird != nullptr) {
        _tallybird->PushEvent(
            Tallybird::TransactionEvent::Received(_player.Level, _player.Cohort, tallybirdType, amount, 10, refId));
    }
    if (_analytics != nullptr) {
        TWSAnalytics::TransactionEvent transaction;
        transaction.EventSubType = std::string(subtype);
        transaction.Amount = amount;
        transaction.Category = gameEvent.Type();
        transaction.CategoryId = std::to_string(gameEvent.Id());
        transaction.Currency = std::string(currency);
        _analytics->PushEvent(transaction);
    }
}

}  // namespace Tidewell::Events
