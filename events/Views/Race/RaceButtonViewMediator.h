#pragma once
// The race button's mediator: the generic event button counting down to the race's end; after a won level
// that scored it plays the button's charging, holding the lobby's other animations; a click opens the race's
// window until the player has joined, then its table, and the prize of the finish when one waits.
#include <memory>

#include "core/Scenes/LobbySceneOptions.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "events/EventSignals.h"
#include "events/Kinds/RaceEvent.h"
#include "events/Views/Common/EventButtonViewMediator.h"
#include "events/Views/Race/RaceButtonView.h"
#include "platform/engine/Device.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class RaceButtonViewMediator : public EventButtonViewMediator<RaceEvent, RaceButtonView, RaceButtonViewMediator> {
public:
    static constexpr const char* RewardText =
        "You've collected {0} points and earned a reward for finishing in #{1} place!";

    INJECT_METHOD(std::shared_ptr<ViewState> viewState, std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<SyncRankedEventsSignal> syncRankedEventsSignal,
                  std::shared_ptr<SceneAppearSignal> sceneAppearSignal,
                  std::shared_ptr<TakeEventRewardSignal> takeEventRewardSignal,
                  Inject::Optional<LobbySceneOptions> sceneOptions, std::shared_ptr<Engine::Device> device) {
        _viewState = std::move(viewState);
        _pushWindowSignal = std::move(pushWindowSignal);
        _syncRankedEventsSignal = std::move(syncRankedEventsSignal);
        _sceneAppearSignal = std::move(sceneAppearSignal);
        _takeEventRewardSignal = std::move(takeEventRewardSignal);
        _sceneOptions = std::move(sceneOptions);
        _device = std::move(device);
    }

    void TryCollectLevelReward();

protected:
    void OnRegister() override;
    void OnRemove() override;
    void OnEventButtonClicked() override;

private:
    std::shared_ptr<ViewState> _viewState;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<SyncRankedEventsSignal> _syncRankedEventsSignal;
    std::shared_ptr<SceneAppearSignal> _sceneAppearSignal;
    std::shared_ptr<TakeEventRewardSignal> _takeEventRewardSignal;
    std::shared_ptr<LobbySceneOptions> _sceneOptions;
    std::shared_ptr<Engine::Device> _device;
    // The charging holds the view state until it ends, or until the button goes first.
    bool _holdsViewState = false;
};

}  // namespace Tidewell::Events
