/*
 * Ties the race button to the shared view state and to the race's windows. Each scene appearance
 * may play the charging for the last level's points, with the view state held from Animate() until
 * the callback or OnRemove releases it. A click is ignored while that state is animating.
 */
#include "events/Views/Race/RaceButtonViewMediator.h"

#include "commerce/Rewards/RewardWindow.h"
#include "core/Localization/T.h"
#include "events/Views/Common/EventsRewardWindowHelper.h"
#include "events/Views/Race/RaceEventWindow.h"
#include "events/Views/Race/RaceTableWindow.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<RaceButtonViewMediator> registration;
}  // namespace

void RaceButtonViewMediator::OnRegister() {
    Base::OnRegister();
    _connections.Add(_sceneAppearSignal->Subscribe([this] { TryCollectLevelReward(); }));
}

void RaceButtonViewMediator::OnRemove() {
    Base::OnRemove();
    // A button removed during the charging releases the state here. Clearing the flag makes a
    // callback that still arrives do nothing, so each hold is released once.
    if (_holdsViewState) {
        _holdsViewState = false;
        _viewState->Release();
    }
}

void RaceButtonViewMediator::TryCollectLevelReward() {
    // The _holdsViewState test keeps a second scene signal from taking the state again while the
    // first charging still plays.
    if (_sceneOptions == nullptr || !_sceneOptions->Win || _holdsViewState) return;
    auto* race = EventsManager->GetEvent<RaceEvent>();
    if (race == nullptr || !race->Active() || race->LastLevelScore <= 0) return;
    _viewState->Animate();
    _holdsViewState = true;
    // The callback can outlive the mediator, so it goes through a Ref and checks it instead of
    // capturing this.
    Engine::Ref<RaceButtonViewMediator> self(this);
    View->StartRoutine(View->PlayChargingAnimationRoutine(race->LastLevelScore, race->UserScore, [self] {
        auto* mediator = self.Get();
        if (mediator == nullptr || !mediator->_holdsViewState) return;
        mediator->_holdsViewState = false;
        mediator->_viewState->Release();
    }));
}

void RaceButtonViewMediator::OnEventButtonClicked() {
    if (_viewState->AnimatedNow()) return;
    auto* race = EventsManager->GetEvent<RaceEvent>();
    if (race == nullptr) return;
    // Tested before the connection, so a player who has not joined gets the race window even when
    // offline.
    if (!race->RaceStarted()) {
        _pushWindowSignal->Fire(WindowType<RaceEventWindow>(), WindowOptions::Empty());
        return;
    }
    if (_device->InternetReachability() == Engine::Reachability::NotReachable) {
        View->ShowTooltip();
        return;
    }
    _pushWindowSignal->Fire(WindowType<RaceTableWindow>(), WindowOptions::Empty());
    // Score and rank fill the placeholders in that order: 120 points at rank 2 read "120 points"
    // and "#2 place".
    const std::string message = Localization::T::GetString(RewardText, race->UserScore, race->UserRank());
    // The callback owns its own copy of the signal pointer and so does not depend on this mediator
    // still existing.
    std::shared_ptr<TakeEventRewardSignal> take = _takeEventRewardSignal;
    auto options =
        EventsRewardWindowHelper::GetRewardWindowOptions(RewardText, *race, [take] { take->Fire(&typeid(RaceEvent)); });
    // Null options leave the table as the only window pushed.
    if (options == nullptr) return;
    options->Message = message;
    _pushWindowSignal->Fire(WindowType<Purchasing::RewardWindow>(), options);
}

}  // namespace Tidewell::Events
