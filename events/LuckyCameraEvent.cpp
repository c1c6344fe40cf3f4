/*
 * Moves the stage between 0 and the number of configured stages as levels start, are won or are
 * lost. Starting a level sets the stage aside in _stageOnLevelStart and zeroes it, and a win
 * climbs from the value set aside. GetBoostersBonus therefore has to be read before
 * ProcessGameStart.
 */
#include "events/LuckyCameraEvent.h"

#include <algorithm>
#include <cstddef>

#include "board/Game.h"

namespace Tidewell::Events {

bool LuckyCameraEvent::Counts(const Game::Game& game) const {
    return _runned && game.LevelType == Game::LevelType::MainChain;
}

// With no configured stages the range is 0 to 0, so the stage stays 0.
int LuckyCameraEvent::ClampStage(int stage) const { return std::clamp(stage, 0, _settings.GetMaxStageId()); }

bool LuckyCameraEvent::ProcessGameStart(Game::Game& game) {
    if (!Counts(game)) return false;
    // Zeroed at the start, so a level that is neither won nor lost still costs the streak.
    const int stage = _stage;
    _stage = 0;
    _lastIconStage = stage;
    _stageOnLevelStart = stage;
    return true;
}

bool LuckyCameraEvent::ProcessLevelComplete(Game::Game& game, Player& player) {
    (void)player;
    if (!Counts(game)) return false;
    // With three stages, a level started at stage 2 leads to 3, and one started at 3 stays at 3.
    _stage = ClampStage(_stageOnLevelStart + 1);
    return true;
}

bool LuckyCameraEvent::ProcessLevelLose(Game::Game& game) {
    if (!Counts(game)) return false;
    _stage = 0;
    return true;
}

void LuckyCameraEvent::ResetEventState() {
    _stageOnLevelStart = 0;
    _stage = 0;
}

void LuckyCameraEvent::ToDictionary(EventStateDictionary& data) const {
    EventState::Add(data, "runned", _runned);
    EventState::Add(data, "stage", _stage);
    EventState::Add(data, "last_icon_stage", _lastIconStage);
}

void LuckyCameraEvent::FromDictionary(const EventStateDictionary& data) {
    // A missing flag reads as not started, while missing stages keep their present values.
    _runned = EventState::ReadFlag(data, "runned").value_or(false);
    if (auto stage = EventState::ReadInt(data, "stage")) _stage = ClampStage(*stage);
    if (auto stage = EventState::ReadInt(data, "last_icon_stage")) _lastIconStage = ClampStage(*stage);
}

LuckyCameraEvent::Reward LuckyCameraEvent::GetBoostersBonus() const {
    Reward bonus;
    const int stage = ClampStage(_stage);
    if (stage == 0) return bonus;
    // By position in the list, not by the stage's id.
    const LuckyCameraStage& reached = _settings.Stages[static_cast<std::size_t>(stage) - 1];
    const auto& awards = reached.Awards;
    // Only the first award of a kind counts.
    const auto moves = std::find_if(awards.begin(), awards.end(), [](const LuckyCameraAward& award) {
        return award.Type() == LuckyCameraAwardType::ExtraMoves;
    });
    // A stage the settings left without extra moves gives none.
    bonus.ExtraMoves = moves != awards.end() ? moves->AwardCount : 0;
    const auto joker = std::find_if(awards.begin(), awards.end(), [](const LuckyCameraAward& award) {
        return award.Type() == LuckyCameraAwardType::Joker;
    });
    // A count of 2 gives two Joker entries; a negative count gives none.
    if (joker != awards.end())
        bonus.Boosters.assign(static_cast<std::size_t>(std::max(joker->AwardCount, 0)), Game::BonusElementType::Joker);
    return bonus;
}

}  // namespace Tidewell::Events
