/*
 * Fills a capped coin box in the player's profile from won levels and keeps the state that decides
 * when its window is shown. ProcessGameStart notes the amount before the level, a counted win adds
 * to the box and clears the losses, and a counted loss advances the counter. The saved amount is
 * not written by ToDictionary here, which adds the run flag and the loss count to the base state.
 */
#include "events/PiggyBankEvent.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "board/Game.h"

namespace Tidewell::Events {

int PiggyBankEvent::GetHardCurrencyReward() const { return _player != nullptr ? _player->MoneyBoxHardCurrency : 0; }

void PiggyBankEvent::SetSaved(int amount) {
    if (_player != nullptr) _player->MoneyBoxHardCurrency = amount;
}

bool PiggyBankEvent::IsFull() const { return GetHardCurrencyReward() >= _settings.MaxHardCurrencyForReward; }

int PiggyBankEvent::CountLevelStars(const Game::Game& game) const {
    const auto& level = game.LevelSettings;
    if (game.Score >= level.Stars3Score) return 3;
    if (game.Score >= level.Stars2Score) return 2;
    if (game.Score >= level.Stars1Score) return 1;
    return 0;
}

int PiggyBankEvent::GetLooseCountForPushWindow() const {
    const int perShowing = _settings.LossForAutoPush;
    if (perShowing <= 0) return 0;
    // With 3 losses per showing, a counter of 0 gives 3, 2 gives 1, and 3 starts over at 3, so a
    // counter on a multiple gives the full count, not 0.
    return perShowing - LossCounter % perShowing;
}

int PiggyBankEvent::GetCrystalsCountForPushWindow() const {
    const int saved = GetHardCurrencyReward();
    const int minimum = _settings.MinHardCurrencyForReward;
    const int capacity = _settings.MaxHardCurrencyForReward;
    // With a minimum of 100 and a capacity of 300, a box of 40 gives 60, 100 gives 0, 120 gives
    // 180 and 300 gives 0.
    if (saved < minimum) return minimum - saved;
    if (saved == minimum || saved >= capacity) return 0;
    return capacity - saved;
}

bool PiggyBankEvent::ProcessGameStart(Game::Game& game) {
    FromLevel = true;
    PreLevelAmount = GetHardCurrencyReward();
    return BaseGameEvent::ProcessGameStart(game);
}

bool PiggyBankEvent::ProcessLevelComplete(Game::Game& game, Player& player) {
    (void)player;
    if (!_runned) FromLevel = false;
    if (game.Replay) return false;
    const std::shared_ptr<Game::LevelResult>& result = game.LevelResult;
    // The weak pointer does not keep the old result alive, and an expired one matches nothing, so
    // a new level's result is counted.
    if (result == nullptr || (!_countedResult.expired() && _countedResult.lock() == result)) return false;
    _countedResult = result;
    // Wide and clamped: settings or a payout out of range never wrap the box around.
    const std::int64_t capacity = std::max(0, _settings.MaxHardCurrencyForReward);
    const std::int64_t earned = std::clamp<std::int64_t>(
        std::int64_t{std::max(0, result->Total)} * _settings.CurrencyRewardPerLevelMultiplier, 0, capacity);
    const std::int64_t before = GetHardCurrencyReward();
    const std::int64_t after = before + earned;
    const std::int64_t minimum = _settings.MinHardCurrencyForReward;
    Reward = static_cast<int>(earned);
    // With a capacity of 300, 280 in the box and 50 earned, Reward is 50, LastReward is 20 and the
    // box ends at 300. A box already above the capacity gives a LastReward of 0.
    LastReward =
        after < capacity ? static_cast<int>(earned) : static_cast<int>(std::max<std::int64_t>(0, capacity - before));
    LossCounter = 0;
    // Set on the win that crosses a threshold: a box already at the minimum does not ask for the
    // window again until it reaches the capacity.
    if ((before < minimum && minimum <= after) || (before < capacity && capacity <= after)) ShowWindow = true;
    // A box above the capacity (a lowered capacity) keeps what it holds but takes no more.
    if (before < capacity) SetSaved(static_cast<int>(std::min(after, capacity)));
    return true;
}

bool PiggyBankEvent::ProcessLevelLose(Game::Game& game) {
    (void)game;
    if (!_runned) return false;
    // Below the minimum the loss is not counted and ShowWindow keeps its value.
    if (GetHardCurrencyReward() < _settings.MinHardCurrencyForReward) return true;
    ShowWindow = false;
    if (LossCounter < std::numeric_limits<int>::max()) ++LossCounter;
    return true;
}

void PiggyBankEvent::ResetEventState() {
    BaseGameEvent::ResetEventState();
    _runned = false;
    LossCounter = 0;
    LastReward = 0;
    Reward = 0;
    ShowWindow = false;
}

void PiggyBankEvent::ToDictionary(EventStateDictionary& data) const {
    BaseGameEvent::ToDictionary(data);
    EventState::Add(data, "runned", _runned);
    EventState::Add(data, "loss_counter", LossCounter);
}

void PiggyBankEvent::FromDictionary(const EventStateDictionary& data) {
    BaseGameEvent::FromDictionary(data);
    // A missing flag means not running, while a missing loss count leaves the current one; a
    // negative count becomes 0.
    _runned = EventState::ReadFlag(data, "runned").value_or(false);
    if (auto losses = EventState::ReadInt(data, "loss_counter")) LossCounter = std::max(0, *losses);
}

}  // namespace Tidewell::Events
