#pragma once
// The race: once the player has joined (its window opens it), every main-chain level won for the first time
// scores one point, and winning the race's last level scores the seconds still left, so an early finish is
// worth more. A replay adds the last scoring level's points again. The points stand on the race's own table,
// which holds the player's row; no rivals are made.
// Reaching the last level finishes the race for the player: the prize of the rank they hold then is theirs to
// take once, and taking it ends the race.
#include <chrono>
#include <optional>

#include "core/Player/Player.h"
#include "core/Time/IRealTime.h"
#include "events/BaseGameEvent.h"
#include "events/IRunnableEvent.h"
#include "events/RaceEventSettings.h"
#include "events/Ranked/EventLeaderBoard.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class RaceEvent final : public BaseGameEvent, public IRunnableEvent {
public:
    static constexpr const char* EventType = "race";

    INJECT(RaceEvent(Player& player, IRealTime& realTime, IEventsManager& manager, const RaceEventSettings& settings,
                     GameEventPrototype prototype))
        : BaseGameEvent(&manager, std::move(prototype)), Settings(settings), _player(player), _realTime(realTime) {}

    // The points of the last level that scored; in memory only.
    int LastLevelScore = 0;
    int UserScore = 0;
    EventLeaderBoard LeaderBoard;
    const RaceEventSettings& Settings;

    // The player's row, with the restored points.
    void Initialize() override;
    bool ProcessLevelComplete(Game::Game& game, Player& player) override;
    // Adds "runned", "user_score", then "race_finished" and "rank_reward_recieved".
    void ToDictionary(EventStateDictionary& data) const override;
    void FromDictionary(const EventStateDictionary& data) override;

    bool Runned() const override { return _runned; }
    void SetRunned(bool value) override { _runned = value; }
    // The button opens the table rather than the race's window once the player has joined.
    bool RaceStarted() const { return _runned; }
    // The player has won the race's last level.
    bool RaceFinished() const { return _raceFinished; }
    bool RankRewardRecieved() const { return _rankRewardRecieved; }

    int UserRank() const;
    std::chrono::seconds GetActiveStateRemainingTime() const;
    // The first range of the settings that holds the rank; none when no range does.
    std::optional<EventReward> GetEventRewardByRank(int rank) const;
    // No rivals are made: the table holds the player alone.
    void UpdateBots() {}

    // The prize of the player's rank, once the race is finished for them and until it is taken.
    std::optional<EventReward> GetEventReward() override;
    void OnEventRewardTake() override { _rankRewardRecieved = true; }
    bool MustBeFinishedAfterReward() override { return _rankRewardRecieved; }

private:
    void UpdatePlayer(const Game::Game& game);

    bool _runned = false;
    bool _raceFinished = false;
    bool _rankRewardRecieved = false;
    Player& _player;
    IRealTime& _realTime;
};

}  // namespace Tidewell::Events
