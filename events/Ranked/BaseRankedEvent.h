#pragma once
// The base of the two tournaments. Three stages by the manifest's times: won levels set up while playing add
// points once the player has started it; reaching the qualification score pays a reward and puts the player in
// a group by level; in the reward stage, once the group's table was synchronised, the rank pays its reward;
// finishing moves the player's league by the relative place.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "core/Player/Player.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Time/IRealTime.h"
#include "events/BaseGameEvent.h"
#include "events/BaseRankedEventSettings.h"
#include "events/IRunnableEvent.h"
#include "events/Ranked/EventLeaderBoard.h"
#include "events/Ranked/RankedEventStage.h"

namespace Tidewell::Events {

class BaseRankedEvent : public BaseGameEvent, public IRunnableEvent {
public:
    // Seconds after the rank reward was taken before the tournament ends.
    static constexpr int RewardedTimeout = 3600;

    BaseRankedEvent(IEventsManager& manager, Player& player, IRealTime& realTime,
                    const BaseRankedEventSettings& settings, const ApplicationSettings& applicationSettings,
                    GameEventPrototype prototype);

    // Stored.
    int UserScore = 0;
    bool QualificationRewardRecieved = false;
    bool RankRewardRecieved = false;
    int RankRewardTime = 0;
    int Group = 0;  // 0: not qualified yet
    int League = 0;
    // Of this run only.
    RankedEventStage StageOnLevelStart = RankedEventStage::Active;
    int LastSyncTime = 0;
    RankedEventStage LastSyncEventStage = RankedEventStage::Active;
    bool SyncInProgress = false;
    bool SyncedInRewarding = false;
    int LastLevelScore = 0;
    EventLeaderBoard LeaderBoard;
    const BaseRankedEventSettings& Settings;

    RankedEventStage Stage() const;
    // The rank of the player's row; below every row when it has none.
    int UserRank() const;
    bool QualificationPassed() const { return UserScore >= Settings.QualificationScore; }
    // The rank reward is due but the table of the reward stage has not been synchronised yet.
    bool RankRewardWaitsForSync() const;
    // Group (index + 1) of the first separator at least the level; past the last, their count + 1.
    int GetGroupByLevel(int level) const;
    EventReward GetEventRewardByRank(int rank) const;
    bool TryToIncreaseScore(int score);
    std::chrono::seconds GetActiveStateRemainingTime() const;
    std::chrono::seconds GetProcessingStateRemainingTime() const;

    void Initialize() override;
    bool CanBeStarted() override { return Stage() == RankedEventStage::Active; }
    bool MustBeFinished() override;
    bool HasEventFinished() override { return Now() >= FinishTime(); }
    bool ProcessGameInit() override;
    bool ProcessLevelComplete(Game::Game& game, Player& player) override;
    bool ProcessLevelLose(Game::Game& game) override;
    std::optional<EventReward> GetEventReward() override;
    void OnEventRewardTake() override;
    bool MustBeFinishedAfterReward() override { return HasEventFinished(); }
    void ResetEventState() override;
    // The league move; skipped (and logged) when the table was not synchronised in this run.
    void FinishEvent() override;
    std::string GetGiftSkin() const override;
    void ToDictionary(EventStateDictionary& data) const override;
    void FromDictionary(const EventStateDictionary& data) override;

    bool Runned() const override { return _runned; }
    void SetRunned(bool value) override { _runned = value; }

protected:
    std::int64_t Now() const { return static_cast<std::int64_t>(_realTime.Now()); }
    Player& GetPlayer() const { return _player; }

private:
    bool _runned = false;
    Player& _player;
    IRealTime& _realTime;
    int _leagueMin;
    int _leagueMax;
};

}  // namespace Tidewell::Events
