#pragma once
// Opens the next moves chest: grants its reward (hard currency, unlimited lives added to the time left, one
// booster per entry, repeats included), fires each part's panel update with one Tallybird report per part
// (Ref 12, RefId the chest's number), then counts the chest as opened, saves and tells the chest panels.
// Without a filled chest it does nothing, so a chest is never paid twice.
#include <memory>

#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Signals/ProjectSignals.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Meta {

class TakeMovesChestRewardCommand {
public:
    // The reward's source in the transaction reports.
    static constexpr int TallybirdRef = 12;

    INJECT(TakeMovesChestRewardCommand(Player& player, Tallybird::TallybirdEvents& tallybird,
                                       std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
                                       std::shared_ptr<HardCurrencyUpdateSignal> hardCurrencyUpdateSignal,
                                       std::shared_ptr<PlayerHealthUpdateSignal> playerHealthUpdateSignal,
                                       std::shared_ptr<PlayerBoostersUpdateSignal> playerBoostersUpdateSignal,
                                       std::shared_ptr<MovesChestUpdateSignal> movesChestUpdateSignal))
        : _player(player), _tallybird(tallybird), _savePlayerProfileSignal(std::move(savePlayerProfileSignal)),
          _hardCurrencyUpdateSignal(std::move(hardCurrencyUpdateSignal)),
          _playerHealthUpdateSignal(std::move(playerHealthUpdateSignal)),
          _playerBoostersUpdateSignal(std::move(playerBoostersUpdateSignal)),
          _movesChestUpdateSignal(std::move(movesChestUpdateSignal)) {}

    void Execute();

private:
    void Report(int type, int amount, int chestId);

    Player& _player;
    Tallybird::TallybirdEvents& _tallybird;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    std::shared_ptr<HardCurrencyUpdateSignal> _hardCurrencyUpdateSignal;
    std::shared_ptr<PlayerHealthUpdateSignal> _playerHealthUpdateSignal;
    std::shared_ptr<PlayerBoostersUpdateSignal> _playerBoostersUpdateSignal;
    std::shared_ptr<MovesChestUpdateSignal> _movesChestUpdateSignal;
};

}  // namespace Tidewell::Meta
