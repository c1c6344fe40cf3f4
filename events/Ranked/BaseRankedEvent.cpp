/*
 * Keeps the score, rewards and league move of a leaderboard event through three stages read from
 * the clock. During a level, points gather in LastLevelScore; a win moves them into UserScore and
 * the leaderboard, a loss drops them. ProcessGameInit has to run as a level begins, since scoring
 * depends on the stage it notes. GetEventReward and OnEventRewardTake test the same qualification
 * condition, so the take marks the reward that was offered. FinishEvent turns the player's place
 * in the table into a league change.
 */
#include "events/Ranked/BaseRankedEvent.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/engine/Log.h"

namespace Tidewell::Events {
namespace {

// What a rank range pays, without its range.
EventReward Paid(const EventReward& reward) { return reward; }

}  // namespace

// League starts as the player's league at creation. A stored value read later replaces it, and
// FinishEvent changes the player's league, not this copy.
BaseRankedEvent::BaseRankedEvent(IEventsManager& manager, Player& player, IRealTime& realTime,
                                 const BaseRankedEventSettings& settings,
                                 const ApplicationSettings& applicationSettings, GameEventPrototype prototype)
    : BaseGameEvent(&manager, std::move(prototype)), League(player.League), Settings(settings), _player(player),
      _realTime(realTime), _leagueMin(applicationSettings.LeagueMin), _leagueMax(applicationSettings.LeagueMax) {}

RankedEventStage BaseRankedEvent::Stage() const {
    // One reading of the clock serves both comparisons. A boundary belongs to the later stage: at
    // exactly ProcessingTime the event is no longer Active.
    const std::int64_t now = Now();
    if (now < ProcessingTime()) return RankedEventStage::Active;
    if (now < RewardingTime()) return RankedEventStage::Processing;
    return RankedEventStage::Rewarding;
}

int BaseRankedEvent::UserRank() const {
    // A player without a record ranks just behind the table: with 10 records the rank is 11.
    if (!LeaderBoard.HasRecord(_player.Id)) return LeaderBoard.Size() + 1;
    return LeaderBoard.GetUserRank(_player.Id);
}

bool BaseRankedEvent::RankRewardWaitsForSync() const {
    // True when the qualification reward is settled and only the missing sync keeps GetEventReward
    // from offering the rank reward.
    return Stage() == RankedEventStage::Rewarding && QualificationPassed() && QualificationRewardRecieved &&
           !RankRewardRecieved && !SyncedInRewarding;
}

int BaseRankedEvent::GetGroupByLevel(int level) const {
    const auto& separators = Settings.GroupLevelSeparators;
    // Separators are inclusive upper bounds and must be in rising order, as the first match wins:
    // with {20, 50}, level 20 gives group 1, 21 gives 2 and 51 gives 3. Groups begin at 1, which
    // leaves 0 to mean that none is assigned yet.
    for (std::size_t i = 0; i < separators.size(); ++i)
        if (separators[i] >= level) return static_cast<int>(i) + 1;
    return static_cast<int>(separators.size()) + 1;
}

EventReward BaseRankedEvent::GetEventRewardByRank(int rank) const {
    // If ranges overlap, the earlier one in the settings wins; a rank outside them all gets the
    // consolation reward.
    for (const RankEventsReward& reward : Settings.RewardsByRank)
        if (reward.RankPositionStart <= rank && rank <= reward.RankPositionEnd) return Paid(reward);
    return Settings.ConsolationReward;
}

bool BaseRankedEvent::TryToIncreaseScore(int score) {
    // A level begun in the Active stage may still score during Processing, but not once Rewarding
    // has begun.
    if (!_runned || StageOnLevelStart != RankedEventStage::Active || Stage() == RankedEventStage::Rewarding)
        return false;
    LastLevelScore += score;
    return true;
}

std::chrono::seconds BaseRankedEvent::GetActiveStateRemainingTime() const {
    return std::chrono::seconds(std::max<std::int64_t>(0, ProcessingTime() - Now()));
}

std::chrono::seconds BaseRankedEvent::GetProcessingStateRemainingTime() const {
    return std::chrono::seconds(std::max<std::int64_t>(0, RewardingTime() - Now()));
}

void BaseRankedEvent::Initialize() { LeaderBoard.Add(_player.Id, UserScore, _player.Name(), _player.Avatar()); }

bool BaseRankedEvent::MustBeFinished() {
    // A player who has not qualified has nothing to wait for once the Active stage is over.
    // Otherwise the event stays until RewardedTimeout has passed since the rank reward was taken;
    // the sum is 64 bits wide so that it does not overflow an int.
    if (Stage() != RankedEventStage::Active && !QualificationPassed()) return true;
    return RankRewardRecieved && static_cast<std::int64_t>(RankRewardTime) + RewardedTimeout < Now();
}

bool BaseRankedEvent::ProcessGameInit() {
    // Noted once per level, so a level that outlasts the Active stage is still judged by when it
    // began.
    StageOnLevelStart = Stage();
    LastLevelScore = 0;
    return false;
}

bool BaseRankedEvent::ProcessLevelComplete(Game::Game& game, Player& player) {
    (void)game;
    if (!_runned) return false;
    // The stage is tested again because Rewarding can begin between the last points and the win;
    // such points are dropped.
    if (StageOnLevelStart != RankedEventStage::Active || Stage() == RankedEventStage::Rewarding) {
        LastLevelScore = 0;
        return false;
    }
    // Added in a wider type and clamped, so a huge sum stops at the int maximum and a negative one
    // at 0.
    const long long sum = static_cast<long long>(UserScore) + LastLevelScore;
    UserScore = static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
    LastLevelScore = 0;
    // SetScore is given a record to work on even if the table lost or never had the player's.
    if (!LeaderBoard.HasRecord(player.Id)) LeaderBoard.Add(player.Id, UserScore, player.Name(), player.Avatar());
    LeaderBoard.SetScore(player.Id, UserScore);
    // The group is chosen once, from the player's level at the first counted win that finds the
    // event qualified; later levels do not move it.
    if (QualificationPassed() && Group == 0) Group = GetGroupByLevel(player.Level);
    return true;
}

bool BaseRankedEvent::ProcessLevelLose(Game::Game& game) {
    (void)game;
    LastLevelScore = 0;
    return false;
}

std::optional<EventReward> BaseRankedEvent::GetEventReward() {
    // Qualification is offered first, even in the Rewarding stage, so a player owed both gets the
    // rank reward from a later call.
    if (QualificationPassed() && !QualificationRewardRecieved) return Settings.RewardForQualification;
    if (Stage() == RankedEventStage::Rewarding && !RankRewardRecieved && SyncedInRewarding)
        return GetEventRewardByRank(UserRank());
    return std::nullopt;
}

void BaseRankedEvent::OnEventRewardTake() {
    if (QualificationPassed() && !QualificationRewardRecieved) {
        QualificationRewardRecieved = true;
    } else {
        RankRewardRecieved = true;
        RankRewardTime = _realTime.Now();
    }
}

void BaseRankedEvent::ResetEventState() {
    if (LeaderBoard.HasRecord(_player.Id)) LeaderBoard.ResetScore(_player.Id);
    LastLevelScore = 0;
    UserScore = 0;
    QualificationRewardRecieved = false;
    RankRewardRecieved = false;
}

void BaseRankedEvent::FinishEvent() {
    // Without this run's table the player's place is unknown: the league stays rather than moving on a guess.
    if (LastSyncTime == 0) {
        Engine::Log::Warning("The league stays after {0} {1}: its table was not synchronised in this run", Type(),
                             Id());
        return;
    }
    const auto& thresholds = Settings.LeagueThresholds;
    if (thresholds.size() < 2) {
        Engine::Log::Error("The league stays after {0} {1}: the settings give {2} league thresholds, 2 are needed",
                           Type(), Id(), thresholds.size());
        return;
    }
    const auto records = LeaderBoard.GetRecordsByRanks(std::numeric_limits<int>::max());
    const int lastRank = records.empty() ? 0 : records.back().Rank;
    if (lastRank <= 0) return;
    const int userRank = UserRank();
    // With a last rank of 10, rank 1 gives 0.9 and rank 10 gives 0. Given thresholds of 0.25 and
    // 0.75, rank 2 (0.8) moves up a league, rank 5 (0.5) stays and rank 9 (0.1) moves down, within
    // the league limits.
    const float relativePlace = static_cast<float>(lastRank - userRank) / static_cast<float>(lastRank);
    if (relativePlace < thresholds[0]) _player.League = std::max(_player.League - 1, _leagueMin);
    else if (relativePlace >= thresholds[1]) _player.League = std::min(_player.League + 1, _leagueMax);
}

std::string BaseRankedEvent::GetGiftSkin() const {
    const int rank = UserRank();
    // Tested before the single places: with a ConsolationPlace of 3, third place gets "blue", not
    // "green".
    if (rank >= Settings.ConsolationPlace) return "blue";
    switch (rank) {
        case 1:
            return "red";
        case 2:
            return "default";
        case 3:
            return "green";
        case 4:
            return "blue";
        default:
            return "orange";
    }
}

void BaseRankedEvent::ToDictionary(EventStateDictionary& data) const {
    BaseGameEvent::ToDictionary(data);
    EventState::Add(data, "runned", _runned);
    EventState::Add(data, "user_score", UserScore);
    EventState::Add(data, "qualification_reward_recieved", QualificationRewardRecieved);
    EventState::Add(data, "rank_reward_recieved", RankRewardRecieved);
    EventState::Add(data, "rank_reward_time", RankRewardTime);
    EventState::Add(data, "group", Group);
    EventState::Add(data, "league", League);
}

void BaseRankedEvent::FromDictionary(const EventStateDictionary& data) {
    BaseGameEvent::FromDictionary(data);
    // A missing key leaves its field as it was, so without "league" the value set by the
    // constructor stays.
    if (auto flag = EventState::ReadFlag(data, "runned")) _runned = *flag;
    if (auto number = EventState::ReadInt(data, "user_score")) UserScore = *number;
    if (auto flag = EventState::ReadFlag(data, "qualification_reward_recieved")) QualificationRewardRecieved = *flag;
    if (auto flag = EventState::ReadFlag(data, "rank_reward_recieved")) RankRewardRecieved = *flag;
    if (auto number = EventState::ReadInt(data, "rank_reward_time")) RankRewardTime = *number;
    if (auto number = EventState::ReadInt(data, "group")) Group = *number;
    if (auto number = EventState::ReadInt(data, "league")) League = *number;
}

}  // namespace Tidewell::Events
