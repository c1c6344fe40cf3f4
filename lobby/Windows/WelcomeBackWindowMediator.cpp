#include "lobby/Windows/WelcomeBackWindowMediator.h"

#include <optional>

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<WelcomeBackWindowMediator> registration;
}  // namespace

void WelcomeBackWindowMediator::OnRegister() {
    _connections.Add(View->ClaimButtonClicked.Add([this] { OnClaimButtonClicked(); }));
}

void WelcomeBackWindowMediator::OnClaimButtonClicked() {
    // Both buttons can be pressed in the frames the window takes to hide: the bonus goes once.
    if (_claimed) return;
    _claimed = true;
    View->Close();
    _takeWelcomeBonusSignal->Fire();
    CollectedBonus();
}

void WelcomeBackWindowMediator::CollectedBonus() {
    Purchasing::FlyObjectView& flight = _flyObjectViewFactory->Create();
    flight.Initialize(View->GetBonusView(), {0, 0}, 1, 0, std::nullopt);
    _healthBonusCollectSignal->Fire(&flight);
}

}  // namespace Tidewell::Meta
