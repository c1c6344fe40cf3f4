#pragma once
// The piggy bank ("moneybox"): while it is active every won level that is no replay puts its coins, times the
// settings' factor, into the box in the player's profile, up to the capacity. The box is sold as a store
// product; the purchase empties it (commerce). The box lives in the profile, so it outlasts the event.
#include <memory>
#include <string>

#include "board/LevelResult.h"
#include "core/Player/Player.h"
#include "events/BaseGameEvent.h"
#include "events/IRunnableEvent.h"
#include "events/PiggyBankEventSettings.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class PiggyBankEvent : public BaseGameEvent, public IRunnableEvent {
public:
    static constexpr const char* EventType = "moneybox";

    INJECT(PiggyBankEvent(Player& player, IEventsManager& manager, const PiggyBankEventSettings& settings,
                          GameEventPrototype prototype))
        : BaseGameEvent(&manager, std::move(prototype)), _settings(settings), _player(&player) {}
    // Without a manager or a player: a stand-in of another layer's tests.
    explicit PiggyBankEvent(PiggyBankEventSettings settings = {}, Player* player = nullptr)
        : _settings(std::move(settings)), _player(player) {}

    const PiggyBankEventSettings& Settings() const { return _settings; }

    // The saved amount; 0 without a player.
    int GetHardCurrencyReward() const;
    bool IsFull() const;
    int CountLevelStars(const Game::Game& game) const;
    // The counted losses left until the next automatic showing of the window.
    int GetLooseCountForPushWindow() const;
    // The coins left until the next threshold (the minimum, then the capacity); 0 on a threshold.
    int GetCrystalsCountForPushWindow() const;

    bool ProcessGameStart(Game::Game& game) override;
    bool ProcessLevelComplete(Game::Game& game, Player& player) override;
    bool ProcessLevelLose(Game::Game& game) override;
    // Clears the run's state; the saved amount in the profile stays.
    void ResetEventState() override;
    // Adds "runned" and "loss_counter" after the base keys.
    void ToDictionary(EventStateDictionary& data) const override;
    void FromDictionary(const EventStateDictionary& data) override;

    bool Runned() const override { return _runned; }
    void SetRunned(bool value) override { _runned = value; }

    int LossCounter = 0;
    // What the last won level really put in the box, and what it earned before the cap.
    int LastReward = 0;
    int Reward = 0;
    // The last won level reached the minimum or the capacity; a counted loss clears it.
    bool ShowWindow = false;
    // A sound the window plays once when it opens.
    std::string ShowSoundId;
    bool FromLevel = false;
    int PreLevelAmount = 0;

private:
    void SetSaved(int amount);

    bool _runned = false;
    PiggyBankEventSettings _settings;
    Player* _player = nullptr;
    // The result already counted: a second report of the same win adds nothing.
    std::weak_ptr<Game::LevelResult> _countedResult;
};

}  // namespace Tidewell::Events
