/*
 * Runs a ladder of stages fed by main-chain levels. A level start arms the counting, a completed
 * level adds what it collected, and a full stage offers a reward; taking it moves the ladder on.
 * Chips above the target wait as carry-over for the next stage. A finished ladder has StageId one
 * past the last stage, but the settings lookup clamps the id, so code that pays must compare the
 * id itself.
 */
#include "events/Kinds/CascadingAwardGameEvent.h"

#include <algorithm>
#include <string>

#include "board/Game.h"
#include "core/Levels/Level.h"
#include "events/CascadingAwardsHelper.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/TWSAnalytics/TransactionEvent.h"

namespace Tidewell::Events {
namespace {

constexpr int FirstColor = static_cast<int>(Game::ElementColor::Purple);
constexpr int LastColor = static_cast<int>(Game::ElementColor::Cyan);

}  // namespace

// The resource is read through EventData() because the parameter has already been moved into the
// base. Members are initialised in declaration order, so _resource must be declared before
// _isColor. A resource outside the colour range counts removed marks instead.
CascadingAwardGameEvent::CascadingAwardGameEvent(IEventsManager& manager, TWSAnalytics::TWSAnalyticsEvents* analytics,
                                                 const CascadingAwardEventSettings& settings,
                                                 GameEventPrototype prototype)
    : CascadingAwardEvent(&manager, std::move(prototype)), Settings(settings), _analytics(analytics),
      _resource(EventData().ResourceType), _isColor(_resource >= FirstColor && _resource <= LastColor) {
    if (_isColor) _color = static_cast<Game::ElementColor>(_resource);
}

int CascadingAwardGameEvent::MaxEementCount() const {
    const CascadingAwardStage* stage = Settings.GetStage(StageId);
    // Without a matching stage the target is 0.
    return stage != nullptr ? stage->ChipsCount : 0;
}

CascadingAwardStage CascadingAwardGameEvent::GetCurrentStageInfo() const {
    const CascadingAwardStage* stage = Settings.GetStage(StageId);
    return stage != nullptr ? *stage : CascadingAwardStage{};
}

CascadingAwardStage CascadingAwardGameEvent::GetLastStageInfo() const {
    const CascadingAwardStage* stage = Settings.GetStage(Settings.GetMaxStageId());
    return stage != nullptr ? *stage : CascadingAwardStage{};
}

bool CascadingAwardGameEvent::ProcessGameStart(Game::Game& game) {
    (void)game;
    // False tells the caller that nothing changed, so the state need not be stored.
    if (!Runned()) return false;
    FromLevelStarted = true;
    _inGameChipCount = 0;
    return true;
}

bool CascadingAwardGameEvent::ProcessLevelComplete(Game::Game& game, Player& player) {
    (void)player;
    // Completions count nothing until a level has started while the event was running.
    if (!Runned() || !FromLevelStarted || game.LevelType != Game::LevelType::MainChain) return false;
    int collected = _isColor
                        ? static_cast<int>(std::count(game.RemovedColors.begin(), game.RemovedColors.end(), _color))
                        : game.RemovedMarks;
    if (game.LevelData != nullptr && game.LevelData->Hard) collected *= 2;
    const int target = MaxEementCount();
    // The carry-over must be worked out before the current count is overwritten. With 7 chips, 8
    // collected and a target of 10, the previous count is 7, the carry-over 5 and the current
    // count 10. Below the target the carry-over is negative.
    _prevElementCount = _currentElementCount;
    _carryOverElementCount = collected + _currentElementCount - target;
    _currentElementCount = std::min(collected + _currentElementCount, target);
    _inGameChipCount = collected;
    if (_analytics != nullptr) {
        TWSAnalytics::TransactionEvent transaction;
        transaction.EventSubType = std::string("collect_cascade_resource");
        transaction.LevelId = game.LevelData != nullptr ? game.LevelData->Id : 0;
        transaction.LevelPattern = game.LevelPattern;
        // Reports everything collected, with the hard-level doubling and any part above the
        // target.
        transaction.Amount = collected;
        transaction.Category = Type();
        transaction.CategoryId = std::to_string(Id());
        transaction.Currency = std::string("CASCADE_RESOURCE");
        _analytics->PushEvent(transaction);
    }
    return true;
}

std::optional<EventReward> CascadingAwardGameEvent::GetEventReward() {
    // Past the last stage the clamped target is still reached: the ladder pays nothing more.
    if (StageId > Settings.GetMaxStageId() || _currentElementCount < MaxEementCount()) return std::nullopt;
    EventReward reward;
    std::vector<Game::BoosterType> boosters;
    for (const CascadingAward& award : GetCurrentStageInfo().Awards) {
        switch (award.Type()) {
            case CascadingAwardType::Police:
            case CascadingAwardType::Joker:
            case CascadingAwardType::Bomb:
                // One entry per booster: a Bomb award of 2 adds two Bombs. A negative count is
                // raised to 0 first, since the cast to an unsigned size would turn it into a huge
                // number.
                boosters.insert(boosters.end(), static_cast<std::size_t>(std::max(award.AwardCount, 0)),
                                CascadingAwardsHelper::GetBoosterType(award.Type()));
                break;
            case CascadingAwardType::EndlessLife:
                // Assigned, not summed: a later award of this kind replaces an earlier one, while
                // boosters add up.
                reward.InfinityLives = award.AwardCount;
                break;
            case CascadingAwardType::Coin:
                reward.HardCurrency = award.AwardCount;
                break;
            case CascadingAwardType::None:
                break;
        }
    }
    // Only the parsed form is filled, so readers of this reward must use BoostersTypes(); the
    // Boosters names stay empty.
    reward.SetBoostersTypes(std::move(boosters));
    return reward;
}

void CascadingAwardGameEvent::OnEventRewardTake() {
    ++StageId;
    // After the last stage the counts stay as they were, and GetEventReward pays nothing because
    // of the id.
    if (StageId > Settings.GetMaxStageId()) return;
    const int target = MaxEementCount();
    _prevElementCount = 0;
    // Moves at most one stage's worth. A carry-over of 5 into a target of 3 fills the stage with 3
    // and leaves 2 for the one after; a negative carry-over moves nothing.
    const int moved = std::max(0, std::min(_carryOverElementCount, target));
    _carryOverElementCount -= moved;
    _currentElementCount = moved;
    _inGameChipCount = 0;
}

void CascadingAwardGameEvent::ResetEventState() {
    StageId = 1;
    ClearCounts();
}

void CascadingAwardGameEvent::ToDictionary(EventStateDictionary& data) const {
    EventState::Add(data, "Runned", Runned());
    EventState::Add(data, "StageId", StageId);
    EventState::Add(data, "CurrentChipCount", _currentElementCount);
    EventState::Add(data, "FromLevelStarted", FromLevelStarted);
    EventState::Add(data, "WindowShown", WindowShown);
}

void CascadingAwardGameEvent::FromDictionary(const EventStateDictionary& data) {
    _runned = EventState::ReadFlag(data, "Runned").value_or(false);
    FromLevelStarted = EventState::ReadFlag(data, "FromLevelStarted").value_or(false);
    WindowShown = EventState::ReadFlag(data, "WindowShown").value_or(false);
    // Stages are numbered from 1, so a missing, zero or negative id reads as 1. There is no upper
    // limit here, because one past the last stage means a finished ladder.
    StageId = std::max(1, EventState::ReadInt(data, "StageId").value_or(1));
    _currentElementCount = EventState::ReadInt(data, "CurrentChipCount").value_or(0);
}

void CascadingAwardGameEvent::AddChips(int chips) {
    _prevElementCount = _currentElementCount;
    // A negative amount takes chips away, down to 0. The inner max keeps the upper bound from
    // falling below the lower one, which std::clamp requires. Chips above the target are dropped,
    // not carried over.
    _currentElementCount = std::clamp(_currentElementCount + chips, 0, std::max(0, MaxEementCount()));
    _carryOverElementCount = 0;
}

void CascadingAwardGameEvent::EndStage() {
    _prevElementCount = 0;
    // A full count makes GetEventReward offer this stage's awards.
    _currentElementCount = MaxEementCount();
    _carryOverElementCount = 0;
}

void CascadingAwardGameEvent::MoveToNextStage() {
    // Stops at the last stage, unlike OnEventRewardTake, which steps past it to finish the ladder.
    StageId = std::min(StageId + 1, Settings.GetMaxStageId());
    ClearCounts();
}

void CascadingAwardGameEvent::MoveToPrevStage() {
    StageId = std::max(StageId - 1, 1);
    ClearCounts();
}

void CascadingAwardGameEvent::MoveToLastStage() {
    // Also brings a finished ladder back to its last stage, whose reward can then be earned again.
    StageId = Settings.GetMaxStageId();
    ClearCounts();
}

void CascadingAwardGameEvent::ClearChipsCount() { ClearCounts(); }

// Leaves StageId and the in-level chip count alone.
void CascadingAwardGameEvent::ClearCounts() {
    _prevElementCount = 0;
    _carryOverElementCount = 0;
    _currentElementCount = 0;
}

}  // namespace Tidewell::Events
