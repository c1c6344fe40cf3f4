#pragma once
// Runs the offer button: shows it while an offer runs with time left, counts the time down once a second
// of game time and hides the button within a second of the offer's end or purchase; a press opens the
// offer window for the running offer unless a lobby animation runs. OfferUpdateSignal makes it look again.
#include <memory>

#include "commerce/Offers/OfferButtonView.h"
#include "commerce/Offers/OfferSignals.h"
#include "core/Player/Player.h"
#include "core/Views/Mediator.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Offers {

class OfferButtonViewMediator : public Mediator<OfferButtonView, OfferButtonViewMediator> {
public:
    INJECT_METHOD(Player& player, std::shared_ptr<ViewState> viewState,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<OfferUpdateSignal> offerUpdateSignal) {
        _player = &player;
        _viewState = std::move(viewState);
        _pushWindowSignal = std::move(pushWindowSignal);
        _offerUpdateSignal = std::move(offerUpdateSignal);
    }

    void UpdateActive();
    void OnButtonClicked();

protected:
    void OnRegister() override;

private:
    Engine::Routine TickRoutine();
    bool Ticking() const { return _ticking && IsRunning(_tick); }

    Player* _player = nullptr;
    std::shared_ptr<ViewState> _viewState;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<OfferUpdateSignal> _offerUpdateSignal;
    // True while the tick runs; a tick stopped with its object (hidden in the column) counts as ended.
    bool _ticking = false;
    Engine::RoutineHandle _tick;
};

}  // namespace Tidewell::Offers
