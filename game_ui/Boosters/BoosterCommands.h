/*
 * Declares four commands, each built with everything its Execute needs through one injected
 * constructor. Game, Player and the settings are held by reference or as an optional, while the
 * signals are shared pointers, so a command keeps its signals alive but relies on the referenced
 * objects to outlive it. The commands do not call one another: what links them is the state in
 * Game and Player, and the signals that the views listen to.
 */
#pragma once
// The commands that arm, disarm, spend and buy a booster. One booster at a time is armed in
// Game.ActiveBooster; the next launch from an emitter spends it. The level's unlimited booster is armed
// without stock and costs nothing.
#include <memory>

#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Settings/GameSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class ActivateBoosterCommand {
public:
    // The signals are taken by value and moved into the members, so the hand-over costs no second
    // reference count change.
    INJECT(ActivateBoosterCommand(Player& player, Game& game, std::shared_ptr<BoosterLackSignal> boosterLackSignal,
                                  std::shared_ptr<BoosterActivationSignal> boosterActivationSignal))
        : _player(player), _game(game), _boosterLackSignal(std::move(boosterLackSignal)),
          _boosterActivationSignal(std::move(boosterActivationSignal)) {}

    void Execute(BoosterType boosterType);

private:
    // Not owned: the player and the game must both outlive the command.
    Player& _player;
    Game& _game;
    // The counterpart of the activation signal, for a player who has none of the booster.
    std::shared_ptr<BoosterLackSignal> _boosterLackSignal;
    // Carries the booster type to BoosterUsingHintViewMediator, which raises the hint overlay on
    // it.
    std::shared_ptr<BoosterActivationSignal> _boosterActivationSignal;
};

// Execute needs no booster type, because only one booster can be armed and Game records which one
// it is.
class DeactivateBoosterCommand {
public:
    INJECT(DeactivateBoosterCommand(Game& game, std::shared_ptr<BoosterDeactivationSignal> boosterDeactivationSignal))
        : _game(game), _boosterDeactivationSignal(std::move(boosterDeactivationSignal)) {}

    void Execute();

private:
    Game& _game;
    // Not the same signal as DeactivateBoosterSignal: that one is the request the hint overlay
    // fires when its time runs out, while this one is what BoosterUsingHintViewMediator hears to
    // hide the overlay.
    std::shared_ptr<BoosterDeactivationSignal> _boosterDeactivationSignal;
};

// Spends the armed booster for the launch from `slot`.
class ApplyBoosterCommand {
public:
    // Members are initialized in the order they are declared below, whatever the order written
    // here. Each initializer reads only its own parameter, so reordering the members does no harm.
    INJECT(ApplyBoosterCommand(Game& game, Player& player, Inject::Optional<Tallybird::TallybirdEvents> tallybird,
                               std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
                               std::shared_ptr<PlayerBoostersUpdateSignal> playerBoostersUpdateSignal,
                               std::shared_ptr<BoosterUsedSignal> boosterUsedSignal,
                               std::shared_ptr<BoosterApplySignal> boosterApplySignal,
                               Inject::Optional<TWSAnalytics::TWSAnalyticsEvents> analytics))
        : _game(game), _player(player), _tallybird(std::move(tallybird)),
          _savePlayerProfileSignal(std::move(savePlayerProfileSignal)),
          _playerBoostersUpdateSignal(std::move(playerBoostersUpdateSignal)),
          _boosterUsedSignal(std::move(boosterUsedSignal)), _boosterApplySignal(std::move(boosterApplySignal)),
          _analytics(std::move(analytics)) {}

    // The slot is passed by reference, so the caller has to keep its pointer alive for the whole
    // call.
    void Execute(const SlotPtr& slot);

private:
    Game& _game;
    Player& _player;
    // Optional, so it can be empty and has to be tested before use, as ActivateAccruedBonusCommand
    // does with its audio player. The same goes for _analytics.
    Inject::Optional<Tallybird::TallybirdEvents> _tallybird;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    std::shared_ptr<PlayerBoostersUpdateSignal> _playerBoostersUpdateSignal;
    // BoosterUsingHintViewMediator hides the overlay on this signal, just as it does on a disarm.
    std::shared_ptr<BoosterUsedSignal> _boosterUsedSignal;
    std::shared_ptr<BoosterApplySignal> _boosterApplySignal;
    Inject::Optional<TWSAnalytics::TWSAnalyticsEvents> _analytics;
};

// Buys the booster's pack for hard currency and arms it at once. Outside a level (the lobby binds it too)
// there is no level record and nothing is armed. A level whose result is being decided sells nothing: the
// player would pay for a booster that no launch can spend.
class BuyBoosterCommand {
public:
    INJECT(BuyBoosterCommand(Inject::Optional<Game> game, Player& player, const GameSettings& gameSettings,
                             Inject::Optional<Tallybird::TallybirdEvents> tallybird,
                             std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
                             std::shared_ptr<HardCurrencyUpdateSignal> hardCurrencyUpdateSignal,
                             std::shared_ptr<HardCurrencyLackSignal> hardCurrencyLackSignal,
                             std::shared_ptr<PlayerBoostersUpdateSignal> playerBoostersUpdateSignal,
                             std::shared_ptr<ItemBoughtSignal> itemBoughtSignal,
                             Inject::Optional<BoosterActivationSignal> boosterActivationSignal,
                             Inject::Optional<TWSAnalytics::TWSAnalyticsEvents> analytics))
        : _game(std::move(game)), _player(player), _gameSettings(gameSettings), _tallybird(std::move(tallybird)),
          _savePlayerProfileSignal(std::move(savePlayerProfileSignal)),
          _hardCurrencyUpdateSignal(std::move(hardCurrencyUpdateSignal)),
          _hardCurrencyLackSignal(std::move(hardCurrencyLackSignal)),
          _playerBoostersUpdateSignal(std::move(playerBoostersUpdateSignal)),
          _itemBoughtSignal(std::move(itemBoughtSignal)), _boosterActivationSignal(std::move(boosterActivationSignal)),
          _analytics(std::move(analytics)) {}

    void Execute(BoosterType boosterType);

private:
    // Takes the shop entry beside the type, so the pack's amount and price are at hand without a
    // second search of the settings.
    void Report(BoosterType boosterType, const BoostShopItem& item);

    // Empty outside a level, so test it before reading any level state.
    Inject::Optional<Game> _game;
    Player& _player;
    // BoostShopItems in these settings is also the list from which BuyBoosterWindowMediator fills
    // the offer, so the price shown and the price charged should come from the same entry.
    const GameSettings& _gameSettings;
    Inject::Optional<Tallybird::TallybirdEvents> _tallybird;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    std::shared_ptr<HardCurrencyUpdateSignal> _hardCurrencyUpdateSignal;
    std::shared_ptr<HardCurrencyLackSignal> _hardCurrencyLackSignal;
    // BuyBoosterWindowMediator closes the buy window on this signal, whatever booster and amount
    // it carries.
    std::shared_ptr<PlayerBoostersUpdateSignal> _playerBoostersUpdateSignal;
    std::shared_ptr<ItemBoughtSignal> _itemBoughtSignal;
    // Optional for the same reason as _game: where there is no level there may be nothing to arm,
    // so test it before firing.
    Inject::Optional<BoosterActivationSignal> _boosterActivationSignal;
    Inject::Optional<TWSAnalytics::TWSAnalyticsEvents> _analytics;
};

}  // namespace Tidewell::Game
