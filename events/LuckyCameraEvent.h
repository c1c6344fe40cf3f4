#pragma once
// The lucky camera ("first_time"): once the player opened its window, a streak of won main-chain levels
// climbs its stages, a lost one drops to none, and starting a main-chain level uses the reached stage up.
// The reached stage is the bonus the next level starts with; the level launch reads it before the start.
#include <utility>

#include "core/Game/LuckyCameraReward.h"
#include "events/BaseGameEvent.h"
#include "events/IRunnableEvent.h"
#include "events/LuckyCameraEventSettings.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class LuckyCameraEvent : public BaseGameEvent, public IRunnableEvent {
public:
    static constexpr const char* EventType = "first_time";
    // The bonus a level starts with: the first booster becomes the level's start booster.
    using Reward = Game::LuckyCameraReward;

    INJECT(LuckyCameraEvent(IEventsManager& manager, const LuckyCameraEventSettings& settings,
                            GameEventPrototype prototype))
        : BaseGameEvent(&manager, std::move(prototype)), _settings(settings) {}
    // No stages and no manager: a stand-in of another layer's tests.
    LuckyCameraEvent() = default;

    bool ProcessGameStart(Game::Game& game) override;
    bool ProcessLevelComplete(Game::Game& game, Player& player) override;
    bool ProcessLevelLose(Game::Game& game) override;
    // Clears the stage; Runned and the icon's stage stay.
    void ResetEventState() override;
    // Only "runned", "stage" and "last_icon_stage": the base flags are not stored.
    void ToDictionary(EventStateDictionary& data) const override;
    // Stages out of the configured range are brought into it.
    void FromDictionary(const EventStateDictionary& data) override;

    // The bonus of the reached stage; stage 0 gives the empty bonus.
    virtual Reward GetBoostersBonus() const;

    bool Runned() const override { return _runned; }
    void SetRunned(bool value) override { _runned = value; }
    int Stage() const { return _stage; }
    int LastIconStage() const { return _lastIconStage; }
    void SetLastIconStage(int value) { _lastIconStage = ClampStage(value); }
    int StageOnLevelStart() const { return _stageOnLevelStart; }
    const LuckyCameraEventSettings& Settings() const { return _settings; }

private:
    bool Counts(const Game::Game& game) const;
    int ClampStage(int stage) const;

    bool _runned = false;
    int _stage = 0;
    int _lastIconStage = 0;
    int _stageOnLevelStart = 0;
    LuckyCameraEventSettings _settings;
};

}  // namespace Tidewell::Events
