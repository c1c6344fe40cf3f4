#pragma once
// The star-tournament button's mediator: the generic event button with the tournament's playing stage as
// its countdown and a state refresh on every stage change; after a won level that scored it plays the
// button's charging, holding the lobby's other animations; a click opens the window of the stage.
#include <memory>

#include "core/Scenes/LobbySceneOptions.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "events/EventSignals.h"
#include "events/StarTournamentEvent.h"
#include "events/Views/Common/EventButtonViewMediator.h"
#include "events/Views/StarTournament/StarTournamentButtonView.h"
#include "platform/engine/Device.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class StarTournamentButtonViewMediator
    : public EventButtonViewMediator<StarTournamentEvent, StarTournamentButtonView, StarTournamentButtonViewMediator> {
public:
    INJECT_METHOD(std::shared_ptr<ViewState> viewState, std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<SyncRankedEventsSignal> syncRankedEventsSignal,
                  std::shared_ptr<SceneAppearSignal> sceneAppearSignal,
                  std::shared_ptr<RankedEventUpdateSignal> rankedEventUpdateSignal,
                  Inject::Optional<LobbySceneOptions> sceneOptions, std::shared_ptr<Engine::Device> device) {
        _viewState = std::move(viewState);
        _pushWindowSignal = std::move(pushWindowSignal);
        _syncRankedEventsSignal = std::move(syncRankedEventsSignal);
        _sceneAppearSignal = std::move(sceneAppearSignal);
        _rankedEventUpdateSignal = std::move(rankedEventUpdateSignal);
        _sceneOptions = std::move(sceneOptions);
        _device = std::move(device);
    }

    void TryCollectReward();
    void CollectReward(StarTournamentEvent& gameEvent);
    void OnRankedEventUpdate(const std::shared_ptr<BaseRankedEvent>& gameEvent);

protected:
    void OnRegister() override;
    void OnRemove() override;
    void OnEventButtonClicked() override;
    bool MustBeUpdated(IGameEvent& gameEvent) override;
    std::chrono::seconds GetEventRemainingTime(IGameEvent& gameEvent) override;

private:
    void OpenWindow(const WindowTypeKey& window);

    std::shared_ptr<ViewState> _viewState;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<SyncRankedEventsSignal> _syncRankedEventsSignal;
    std::shared_ptr<SceneAppearSignal> _sceneAppearSignal;
    std::shared_ptr<RankedEventUpdateSignal> _rankedEventUpdateSignal;
    std::shared_ptr<LobbySceneOptions> _sceneOptions;
    std::shared_ptr<Engine::Device> _device;
    RankedEventStage _lastEventStage = RankedEventStage::Active;
    // The charging holds the view state until it ends, or until the button goes first.
    bool _holdsViewState = false;
};

}  // namespace Tidewell::Events
