#pragma once
// The cascading award ("awards_cascade"): won main-chain levels collect one resource (the chips of one colour
// or the marks), doubled on hard levels, into a ladder of stages. A full stage waits for its reward to be
// taken; what a level brought beyond the target carries into the next stages, so one level can fill several.
// After the last reward the event must finish.
#include "board/Elements/Base/ElementColor.h"
#include "events/CascadingAwardEvent.h"
#include "events/CascadingAwardEventSettings.h"
#include "events/ICascadingAwardProgress.h"
#include "events/IRunnableEvent.h"
#include "platform/inject/Inject.h"

namespace Tidewell::TWSAnalytics {
class TWSAnalyticsEvents;
}

namespace Tidewell::Events {

class CascadingAwardGameEvent final : public CascadingAwardEvent,
                                      public IRunnableEvent,
                                      public ICascadingAwardProgress {
public:
    static constexpr const char* EventType = "awards_cascade";

    INJECT(CascadingAwardGameEvent(IEventsManager& manager, TWSAnalytics::TWSAnalyticsEvents* analytics,
                                   const CascadingAwardEventSettings& settings, GameEventPrototype prototype));

    bool MustBeFinished() override { return StageId > Settings.GetMaxStageId(); }
    bool ProcessGameStart(Game::Game& game) override;
    bool ProcessLevelComplete(Game::Game& game, Player& player) override;
    std::optional<EventReward> GetEventReward() override;
    void OnEventRewardTake() override;
    void ResetEventState() override;
    std::string GetGiftSkin() const override { return "red"; }
    // Exactly "Runned", "StageId", "CurrentChipCount", "FromLevelStarted", "WindowShown": no base keys.
    void ToDictionary(EventStateDictionary& data) const override;
    void FromDictionary(const EventStateDictionary& data) override;

    // Started, and a stage is still left.
    bool Runned() const override { return _runned && StageId <= Settings.GetMaxStageId(); }
    void SetRunned(bool value) override { _runned = value; }

    int Resource() const override { return _resource; }
    bool IsColor() const { return _isColor; }
    Game::ElementColor Color() const { return _color; }
    int PrevElementCount() const override { return _prevElementCount; }
    int CurrentElementCount() const override { return _currentElementCount; }
    int CarryOverElementCount() const { return _carryOverElementCount; }
    int InGameChipCount() const { return _inGameChipCount; }
    // The current stage's target; past the last stage, the last stage's.
    int MaxEementCount() const override;
    bool IsLastStage() const { return StageId == Settings.GetMaxStageId(); }
    // Empty when the settings have no stage of that id.
    CascadingAwardStage GetCurrentStageInfo() const override;
    CascadingAwardStage GetStage() const { return GetCurrentStageInfo(); }
    CascadingAwardStage GetLastStageInfo() const;

    // The developer panel's moves; none stores the event.
    void AddChips(int chips);
    void EndStage();
    void MoveToNextStage();
    void MoveToPrevStage();
    void MoveToLastStage();
    void ClearChipsCount();

    int StageId = 1;
    bool FromLevelStarted = false;
    bool WindowShown = false;
    const CascadingAwardEventSettings& Settings;

private:
    void ClearCounts();

    TWSAnalytics::TWSAnalyticsEvents* _analytics;
    bool _runned = false;
    int _prevElementCount = 0;
    int _carryOverElementCount = 0;
    int _currentElementCount = 0;
    int _inGameChipCount = 0;
    int _resource = 0;
    bool _isColor = false;
    Game::ElementColor _color = Game::ElementColor::Purple;
};

}  // namespace Tidewell::Events
