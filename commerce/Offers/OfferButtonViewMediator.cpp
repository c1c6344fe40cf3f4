/*
 * Drives the offer button from the player's data: registration, each update signal and the
 * one-second tick read the offer and its time anew. The view's Initialize sets only the first
 * look; the UpdateActive call after it is what starts the tick.
 */
#include "commerce/Offers/OfferButtonViewMediator.h"

#include "commerce/Offers/OfferWindow.h"
#include "commerce/Offers/OfferWindowOptions.h"
#include "core/Windows/WindowType.h"
#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Offers {

namespace {
const UI::ComponentRegistration<OfferButtonViewMediator> registration;
}  // namespace

void OfferButtonViewMediator::OnRegister() {
    _connections.Add(View->ButtonClicked.Add([this] { OnButtonClicked(); }));
    _connections.Add(_offerUpdateSignal->Subscribe([this] { UpdateActive(); }));
    View->Initialize(_player->Offer, _player->OfferTime());
    UpdateActive();
}

// Ticking keeps a signal from starting a second routine beside a running one, which picks up a
// replaced offer on its next pass.
void OfferButtonViewMediator::UpdateActive() {
    const bool active = _player->Offer >= 1 && _player->OfferTime() > 0;
    View->UpdateActive(active);
    // Shown, the button sits in an active slot of the column, where its object can run the tick.
    if (active && !Ticking() && GetNode().ActiveInHierarchy()) _tick = StartRoutine(TickRoutine());
}

Engine::Routine OfferButtonViewMediator::TickRoutine() {
    _ticking = true;
    while (true) {
        // Checked before the label is set, so zero is never shown: a time of 2 shows 2, then 1,
        // then hides the button. The flag drops before the view raises its event, so a listener
        // that asks again finds no tick running.
        if (_player->Offer < 1 || _player->OfferTime() < 1) {
            _ticking = false;
            View->UpdateActive(false);
            co_return;
        }
        View->UpdateTimer(_player->OfferTime());
        co_await Engine::WaitSeconds{1};
    }
}

void OfferButtonViewMediator::OnButtonClicked() {
    if (_viewState->AnimatedNow()) return;
    auto options = std::make_shared<OfferWindowOptions>();
    options->OfferId = _player->Offer;
    _pushWindowSignal->Fire(WindowType<OfferWindow>(), options);
}

}  // namespace Tidewell::Offers
