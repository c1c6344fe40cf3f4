/*
 * Carries out arming, disarming, using and buying a booster. The commands share the game's
 * ActiveBooster, empty while nothing is armed, and fire a signal when they change it so that the
 * buttons can follow. Arming takes nothing from the stock; that happens in ApplyBoosterCommand.
 * Where stock changes, the new total is announced and the profile saved before the reports go to
 * whichever of the two analytics services is present.
 */
#include "game_ui/Boosters/BoosterCommands.h"

#include "online/TWSAnalytics/TWSAnalyticsUtils.h"
#include "online/TWSAnalytics/TransactionEvent.h"
#include "online/Tallybird/TallybirdUtils.h"
#include "online/Tallybird/TransactionEvent.h"
#include "platform/engine/Log.h"

namespace Tidewell::Game {

namespace {
// The in-level purchase and use references of the transaction reports.
constexpr int BoosterBuyRef = 5;
constexpr int BoosterUseRef = 2;
constexpr int HardCurrencyType = 20;
}  // namespace

// A second booster cannot replace an armed one here; the first has to be disarmed or used before
// this command does anything.
void ActivateBoosterCommand::Execute(BoosterType boosterType) {
    if (!_game.Started || _game.Finished || _game.ActiveBooster || !_game.FieldAtRest()) return;
    // A level played from the editor tries every booster without spending the profile's.
    const bool free = _game.BoosterUnlim == boosterType || _game.LevelType == LevelType::Editor;
    // The stock is only looked at, so a player who arms a booster and cancels it loses nothing.
    if (_player.GetBoostersAmount(boosterType) < 1 && !free) {
        _boosterLackSignal->Fire(boosterType);
        return;
    }
    _game.ActiveBooster = boosterType;
    _boosterActivationSignal->Fire(boosterType);
}

void DeactivateBoosterCommand::Execute() {
    if (!_game.ActiveBooster) return;
    // Copied before the reset, because the signal has to name the booster that was armed.
    const BoosterType armed = *_game.ActiveBooster;
    _game.ActiveBooster.reset();
    _boosterDeactivationSignal->Fire(armed);
}

void ApplyBoosterCommand::Execute(const SlotPtr& slot) {
    if (!_game.ActiveBooster) return;
    const BoosterType type = *_game.ActiveBooster;
    // Disarming and the used signal come before the stock is touched, so the button drops its
    // cancel look whichever way the rest goes.
    _game.ActiveBooster.reset();
    _boosterUsedSignal->Fire(type);
    // In the editor the effect is fired with no stock taken, no save and no report.
    if (_game.LevelType == LevelType::Editor) {
        _boosterApplySignal->Fire(type, slot, nullptr, nullptr);
        return;
    }
    if (_game.BoosterUnlim == type) return;
    // If the stock cannot be taken, nothing is applied, saved or reported.
    if (!_player.TakeBoosters(type, 1)) return;
    _playerBoostersUpdateSignal->Fire(type, _player.GetBoostersAmount(type));
    _savePlayerProfileSignal->Fire();
    _game.UsedBoosters.push_back(type);
    _boosterApplySignal->Fire(type, slot, nullptr, nullptr);

    const int levelId = _game.LevelData ? _game.LevelData->Id : 0;
    if (_tallybird) {
        Tallybird::TransactionEvent used;
        used.LevelId = levelId;
        used.LevelTime = _game.LevelData ? _game.LevelData->Data.System.Time : 0;
        used.Cohort = _game.LevelData ? _game.LevelData->Cohort : 0;
        used.Debit = 0;
        used.Type = Tallybird::TallybirdUtils::ConvertBoosterType(type);
        used.Amount = 1;
        used.Ref = BoosterUseRef;
        used.RefId = levelId;
        _tallybird->PushEvent(used);
    }
    if (_analytics) {
        TWSAnalytics::TransactionEvent transaction;
        transaction.EventSubType = "booster_use";
        transaction.LevelId = levelId;
        transaction.LevelPattern = _game.LevelPattern;
        // This report counts the use as a change of -1, while the Tallybird event above carries a
        // plain 1.
        transaction.Amount = -1;
        transaction.Currency = TWSAnalytics::TWSAnalyticsUtils::ConvertBoosterTypeCurrency(type);
        _analytics->PushEvent(transaction);
    }
}

void BuyBoosterCommand::Execute(BoosterType boosterType) {
    const BoostShopItem* item = nullptr;
    // The first shop entry for the type sets price and amount; a type without an entry ends the
    // purchase silently.
    for (const BoostShopItem& entry : _gameSettings.BoostShopItems)
        if (entry.BoosterType() == boosterType) {
            item = &entry;
            break;
        }
    if (item == nullptr) return;
    if (_game && _game->Finished) {
        Engine::Log::Info("No booster is sold once the level has finished");
        return;
    }
    // The last step that can refuse. The finished check stands before it, so a refused purchase
    // costs nothing.
    if (!_player.TakeHardCurrency(item->Price)) {
        _hardCurrencyLackSignal->Fire();
        return;
    }
    // The boosters are credited before any signal fires, so the listeners get the new totals.
    _player.AccrueBoosters(boosterType, item->Amount);
    _hardCurrencyUpdateSignal->Fire(_player.HardCurrency());
    _playerBoostersUpdateSignal->Fire(boosterType, _player.GetBoostersAmount(boosterType));
    _itemBoughtSignal->Fire();
    _savePlayerProfileSignal->Fire();
    // Without a game the purchase only adds stock; in a level the bought booster is armed at once,
    // with no further press.
    if (_game) {
        _game->ActiveBooster = boosterType;
        if (_boosterActivationSignal) _boosterActivationSignal->Fire(boosterType);
    }
    Report(boosterType, *item);
}

// Each service gets two events, one for the currency spent and one for the boosters received. For
// 3 bombs at a price of 30, Tallybird gets 30 spent and the other service -30, then both get 3
// received.
void BuyBoosterCommand::Report(BoosterType boosterType, const BoostShopItem& item) {
    const int code = Tallybird::TallybirdUtils::ConvertBoosterType(boosterType);
    const std::string currency = TWSAnalytics::TWSAnalyticsUtils::ConvertBoosterTypeCurrency(boosterType);
    Tallybird::TransactionEvent spent;
    spent.LevelId = _player.Level;
    spent.Cohort = _player.Cohort;
    spent.Debit = 0;
    spent.Type = HardCurrencyType;
    spent.Amount = item.Price;
    spent.Ref = BoosterBuyRef;
    spent.RefId = code;
    if (_tallybird) _tallybird->PushEvent(spent);
    TWSAnalytics::TransactionEvent paid;
    paid.EventSubType = "ingame_purchase";
    paid.Amount = -item.Price;
    paid.Currency = "HARD";
    // Currency already names what was paid with, so the booster bought goes into the product id.
    paid.ProductId = currency;
    if (_analytics) _analytics->PushEvent(paid);
    const auto received =
        Tallybird::TransactionEvent::Received(_player.Level, _player.Cohort, code, item.Amount, BoosterBuyRef, code);
    if (_tallybird) _tallybird->PushEvent(received);
    TWSAnalytics::TransactionEvent got;
    got.EventSubType = "ingame_purchase";
    got.Amount = item.Amount;
    got.Currency = currency;
    if (_analytics) _analytics->PushEvent(got);
}

}  // namespace Tidewell::Game
