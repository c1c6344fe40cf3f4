#pragma once
// One timed live event as the events manager, the level-moment commands and the reward commands handle it.
// All times are whole Unix seconds, compared with the game clock widened to 64 bits.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Player/PayerType.h"
#include "events/EventReward.h"
#include "events/EventStateDictionary.h"
#include "events/GameEventData.h"

namespace Tidewell {
class Player;
}
namespace Tidewell::Game {
class Game;
}

namespace Tidewell::Events {

class IGameEvent {
public:
    virtual ~IGameEvent() = default;

    // In the manager's list of active events.
    virtual bool Active() const = 0;
    virtual void SetActive(bool value) = 0;
    // Activated at least once.
    virtual bool WasStarted() const = 0;
    virtual void SetWasStarted(bool value) = 0;
    // Deactivated: never active again.
    virtual bool WasFinished() const = 0;
    virtual void SetWasFinished(bool value) = 0;

    virtual int Id() const = 0;
    virtual const std::string& Type() const = 0;
    virtual int MinLevel() const = 0;
    virtual int MaxLevel() const = 0;
    virtual std::optional<Tidewell::PayerType> PayerType() const = 0;
    virtual const std::string& MinVersion() const = 0;
    virtual const std::string& MaxVersion() const = 0;
    virtual std::int64_t StartTime() const = 0;
    virtual std::int64_t ProcessingTime() const = 0;  // 0 when the manifest has none
    virtual std::int64_t RewardingTime() const = 0;   // 0 when the manifest has none
    virtual std::int64_t FinishTime() const = 0;
    virtual const GameEventData& EventData() const = 0;

    // Once, after the stored state was applied and before the event joins the manager.
    virtual void Initialize() = 0;
    virtual std::chrono::seconds GetRemainingTime() const = 0;
    // Asked only before the first activation.
    virtual bool CanBeStarted() = 0;
    // Asked at every deactivation check.
    virtual bool MustBeFinished() = 0;

    // The level's moments; true when the event changed and must be stored.
    virtual bool ProcessGameInit() = 0;
    virtual bool ProcessGameStart(Game::Game& game) = 0;
    virtual bool ProcessLevelComplete(Game::Game& game, Player& player) = 0;
    virtual bool ProcessLevelLose(Game::Game& game) = 0;

    // The reward that can be taken now, or none.
    virtual std::optional<EventReward> GetEventReward() = 0;
    virtual void OnEventRewardTake() = 0;
    virtual bool MustBeFinishedAfterReward() = 0;
    virtual void ResetEventState() = 0;
    // The kind's last step, once, when the manager deactivates the event.
    virtual void FinishEvent() = 0;

    virtual void ToDictionary(EventStateDictionary& data) const = 0;
    // Throws when a stored value cannot be read; the event is then left out of the run.
    virtual void FromDictionary(const EventStateDictionary& data) = 0;
};

}  // namespace Tidewell::Events
