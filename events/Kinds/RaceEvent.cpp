/*
 * Adds won levels to UserScore and copies the total into the player's row of LeaderBoard, from
 * which the rank and then the prize are read. Stored state has to be restored before Initialize,
 * because the row is created from UserScore. Finishing the race opens GetEventReward, and taking
 * the prize closes it again.
 */
#include "events/Kinds/RaceEvent.h"

#include <algorithm>
#include <cstdint>

#include "board/Game.h"
#include "core/Levels/Level.h"

namespace Tidewell::Events {

namespace {
// The reward part of a rank's range.
EventReward Paid(const EventReward& reward) { return reward; }
}  // namespace

void RaceEvent::Initialize() { LeaderBoard.Add(_player.Id, UserScore, _player.Name(), _player.Avatar()); }

bool RaceEvent::ProcessLevelComplete(Game::Game& game, Player& player) {
    (void)player;
    if (!_runned) return false;
    if (game.LevelType == Game::LevelType::MainChain && game.LevelData != nullptr) UpdatePlayer(game);
    return true;
}

// A replay skips the scoring branch and adds LastLevelScore again, which is 0 until a first-time
// win. Winning the last level with 3600 seconds left adds 3600; _raceFinished then makes later
// non-replay wins there add 1.
void RaceEvent::UpdatePlayer(const Game::Game& game) {
    const int levelId = game.LevelData->Id;
    int points = LastLevelScore;
    if (!game.Replay) {
        points = 1;
        if (levelId == MaxLevel() && !_raceFinished) {
            points = static_cast<int>(GetActiveStateRemainingTime().count());
            _raceFinished = true;
        }
        LastLevelScore = points;
    }
    UserScore += points;
    if (!LeaderBoard.HasRecord(_player.Id)) LeaderBoard.Add(_player.Id, UserScore, _player.Name(), _player.Avatar());
    else LeaderBoard.SetScore(_player.Id, UserScore);
}

// A player without a row ranks one past the end of the table.
int RaceEvent::UserRank() const {
    if (!LeaderBoard.HasRecord(_player.Id)) return LeaderBoard.Size() + 1;
    return LeaderBoard.GetUserRank(_player.Id);
}

// Never negative, so finishing late cannot take points away.
std::chrono::seconds RaceEvent::GetActiveStateRemainingTime() const {
    return std::chrono::seconds(std::max<std::int64_t>(0, FinishTime() - _realTime.Now()));
}

std::optional<EventReward> RaceEvent::GetEventRewardByRank(int rank) const {
    for (const RankEventsReward& reward : Settings.RewardsByRank)
        if (reward.RankPositionStart <= rank && rank <= reward.RankPositionEnd) return Paid(reward);
    return std::nullopt;
}

std::optional<EventReward> RaceEvent::GetEventReward() {
    if (!_raceFinished || _rankRewardRecieved) return std::nullopt;
    return GetEventRewardByRank(UserRank());
}

void RaceEvent::ToDictionary(EventStateDictionary& data) const {
    BaseGameEvent::ToDictionary(data);
    EventState::Add(data, "runned", _runned);
    EventState::Add(data, "user_score", UserScore);
    EventState::Add(data, "race_finished", _raceFinished);
    EventState::Add(data, "rank_reward_recieved", _rankRewardRecieved);
}

void RaceEvent::FromDictionary(const EventStateDictionary& data) {
    BaseGameEvent::FromDictionary(data);
    // A missing key leaves the field at its present value.
    if (auto runned = EventState::ReadFlag(data, "runned")) _runned = *runned;
    if (auto score = EventState::ReadInt(data, "user_score")) UserScore = *score;
    if (auto finished = EventState::ReadFlag(data, "race_finished")) _raceFinished = *finished;
    if (auto taken = EventState::ReadFlag(data, "rank_reward_recieved")) _rankRewardRecieved = *taken;
}

}  // namespace Tidewell::Events
