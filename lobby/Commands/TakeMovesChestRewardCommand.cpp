#include "lobby/Commands/TakeMovesChestRewardCommand.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "online/Tallybird/TallybirdUtils.h"
#include "online/Tallybird/TransactionEvent.h"

namespace Tidewell::Meta {

namespace {

constexpr int HardCurrencyType = 20;
constexpr int InfinityLivesType = 90;

}  // namespace

void TakeMovesChestRewardCommand::Execute() {
    // Only a filled chest opens: a second submit for the same chest grants nothing.
    if (!_player.MovesChestRewardExists()) return;
    // The settings check at start makes sure there is a reward to take.
    const MovesChestReward& reward = _player.GetNextMovesChestReward();
    const auto& boosters = reward.BoostersTypes();  // a name that is no booster stops here, before any grant
    if (reward.HardCurrency > 0) _player.AccrueHardCurrency(reward.HardCurrency);
    if (reward.InfinityLives > 0) {
        const std::int64_t extended = static_cast<std::int64_t>(_player.InfinityLivesTime()) + reward.InfinityLives;
        _player.SetInfinityLivesTime(
            static_cast<int>(std::min<std::int64_t>(extended, std::numeric_limits<int>::max())));
    }
    for (auto type : boosters) _player.AccrueBoosters(type, 1);

    const int chestId = _player.GetNextMovesChestId();
    if (reward.HardCurrency > 0) {
        _hardCurrencyUpdateSignal->Fire(_player.HardCurrency());
        Report(HardCurrencyType, reward.HardCurrency, chestId);
    }
    if (reward.InfinityLives > 0) {
        _playerHealthUpdateSignal->Fire(_player.Health());
        Report(InfinityLivesType, reward.InfinityLives, chestId);
    }
    for (auto type : boosters) {
        _playerBoostersUpdateSignal->Fire(type, _player.GetBoostersAmount(type));
        Report(Tallybird::TallybirdUtils::ConvertBoosterType(type), 1, chestId);
    }

    _player.TakeMovesChestReward();
    _savePlayerProfileSignal->Fire();
    _movesChestUpdateSignal->Fire();
}

void TakeMovesChestRewardCommand::Report(int type, int amount, int chestId) {
    _tallybird.PushEvent(
        Tallybird::TransactionEvent::Received(_player.Level, _player.Cohort, type, amount, TallybirdRef, chestId));
}

}  // namespace Tidewell::Meta
