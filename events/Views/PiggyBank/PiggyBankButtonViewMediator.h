#pragma once
// The piggy-bank button's mediator: the generic event button; when the lobby appears after a won level with
// a level-up it plays the button's charging (holding the lobby's other animations) or, for a full box, the
// fullness; after any purchase it steps the number to the box as it now stands. A click opens the window.
#include <memory>

#include "core/Scenes/LobbySceneOptions.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "events/PiggyBankEvent.h"
#include "events/Views/Common/EventButtonViewMediator.h"
#include "events/Views/PiggyBank/PiggyBankButtonView.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class PiggyBankButtonViewMediator
    : public EventButtonViewMediator<PiggyBankEvent, PiggyBankButtonView, PiggyBankButtonViewMediator> {
public:
    INJECT_METHOD(std::shared_ptr<ViewState> viewState,
                  std::shared_ptr<StoreProductBoughtSuccessSignal> storeProductBoughtSuccessSignal,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<SceneAppearSignal> sceneAppearSignal,
                  Inject::Optional<LobbySceneOptions> sceneOptions) {
        _viewState = std::move(viewState);
        _storeProductBoughtSuccessSignal = std::move(storeProductBoughtSuccessSignal);
        _pushWindowSignal = std::move(pushWindowSignal);
        _sceneAppearSignal = std::move(sceneAppearSignal);
        _sceneOptions = std::move(sceneOptions);
    }

    void TryCollectReward();
    void CollectReward(PiggyBankEvent& gameEvent);
    void OnStoreProductBought(const std::shared_ptr<Purchasing::StoreProduct>& product);

protected:
    void OnRegister() override;
    void OnRemove() override;
    void OnEventButtonClicked() override;

private:
    std::shared_ptr<ViewState> _viewState;
    std::shared_ptr<StoreProductBoughtSuccessSignal> _storeProductBoughtSuccessSignal;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<SceneAppearSignal> _sceneAppearSignal;
    std::shared_ptr<LobbySceneOptions> _sceneOptions;
    // The charging holds the view state until it ends, or until the button goes first.
    bool _holdsViewState = false;
};

}  // namespace Tidewell::Events
