#pragma once
// The base of every live event kind: the three flags, the manifest record's values and the defaults of every
// hook (no reward, always startable, never finished by its own rule). A kind overrides what it needs.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "events/GameEventPrototype.h"
#include "events/IGameEvent.h"

namespace Tidewell::Events {

class IEventsManager;

class BaseGameEvent : public IGameEvent {
public:
    // Without a manager (a stand-in of another layer's tests) the remaining time is 0.
    explicit BaseGameEvent(IEventsManager* manager = nullptr, GameEventPrototype prototype = {});

    bool Active() const override { return _active; }
    void SetActive(bool value) override { _active = value; }
    bool WasStarted() const override { return _wasStarted; }
    void SetWasStarted(bool value) override { _wasStarted = value; }
    bool WasFinished() const override { return _wasFinished; }
    void SetWasFinished(bool value) override { _wasFinished = value; }

    int Id() const final { return _prototype.Id; }
    const std::string& Type() const final { return _prototype.Type; }
    int MinLevel() const final { return _prototype.MinLevel; }
    int MaxLevel() const final { return _prototype.MaxLevel; }
    std::optional<Tidewell::PayerType> PayerType() const final { return _prototype.PayerType; }
    const std::string& MinVersion() const final { return _prototype.MinVersion; }
    const std::string& MaxVersion() const final { return _prototype.MaxVersion; }
    std::int64_t StartTime() const final { return _prototype.StartTime; }
    std::int64_t ProcessingTime() const final { return _prototype.ProcessingTime.value_or(0); }
    std::int64_t RewardingTime() const final { return _prototype.RewardingTime.value_or(0); }
    std::int64_t FinishTime() const final { return _prototype.FinishTime; }
    const GameEventData& EventData() const final { return _prototype.Data; }
    const GameEventPrototype& Prototype() const { return _prototype; }

    std::chrono::seconds GetRemainingTime() const final;

    void Initialize() override {}
    bool CanBeStarted() override { return true; }
    bool MustBeFinished() override { return false; }
    virtual bool HasEventFinished() { return false; }
    bool ProcessGameInit() override { return false; }
    bool ProcessGameStart(Game::Game& game) override;
    bool ProcessLevelComplete(Game::Game& game, Player& player) override;
    bool ProcessLevelLose(Game::Game& game) override;
    std::optional<EventReward> GetEventReward() override { return std::nullopt; }
    void OnEventRewardTake() override {}
    bool MustBeFinishedAfterReward() override { return false; }
    void ResetEventState() override {}
    void FinishEvent() override {}
    // The skin of the gift box the reward window shows for this event.
    virtual std::string GetGiftSkin() const { return "blue"; }
    // Adds "was_started" and "was_finished".
    void ToDictionary(EventStateDictionary& data) const override;
    // Reads "was_started" and "was_finished"; a missing key leaves the flag as it is.
    void FromDictionary(const EventStateDictionary& data) override;

protected:
    IEventsManager* Manager() const { return _manager; }

private:
    bool _wasStarted = false;
    bool _wasFinished = false;
    bool _active = false;
    GameEventPrototype _prototype;
    IEventsManager* _manager;
};

}  // namespace Tidewell::Events
