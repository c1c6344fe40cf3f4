/*
 * Carries out a purchase of lives: checks the need, takes the price, adds the lives, then notifies
 * the game and reports to both analytics services.
 */
#include "commerce/BuyLivesCommand.h"

#include "online/TWSAnalytics/TransactionEvent.h"
#include "online/Tallybird/TransactionEvent.h"
#include "platform/engine/Log.h"

namespace Tidewell {

void BuyLivesCommand::Execute(int fifths) {
    if (_player.InfinityLivesTime() > 0 || _player.HealthIsFull()) {
        Engine::Log::Info("Lives are not bought: they are full or unlimited");
        return;
    }
    // The fraction is cut off, not rounded: a LivesPrice of 99 and 2 fifths give 39.6, so 39 is
    // charged.
    const int price = static_cast<int>(static_cast<float>(_settings.LivesPrice) / 5.0f * static_cast<float>(fifths));
    if (!_player.TakeHardCurrency(price)) {
        if (_audioPlayer) _audioPlayer->Play("open_bank", false, false);
        return;
    }
    _player.BuyLives(static_cast<float>(fifths) / 5.0f);
    // Fired only after both the currency and the lives have changed, so listeners and the save see
    // the final state.
    _hardCurrencyUpdateSignal->Fire(_player.HardCurrency());
    _itemBoughtSignal->Fire();
    _savePlayerProfileSignal->Fire();
    _healthUpdateSignal->Fire(_player.Health());

    Tallybird::TransactionEvent spent;
    spent.LevelId = _player.Level;
    spent.Cohort = _player.Cohort;
    spent.Debit = 0;
    spent.Type = 20;
    spent.Amount = price;
    spent.Ref = 4;
    _tallybird.PushEvent(spent);
    TWSAnalytics::TransactionEvent transaction;
    transaction.EventSubType = "refill_lives";
    transaction.Amount = -price;
    // The amount is negative here, while the event above carries the same price as positive.
    transaction.Currency = "HARD";
    _analytics.PushEvent(transaction);
}

}  // namespace Tidewell
