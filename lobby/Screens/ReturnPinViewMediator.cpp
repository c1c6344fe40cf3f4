#include "lobby/Screens/ReturnPinViewMediator.h"

#include "events/CascadingAwardEvent.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<ReturnPinViewMediator> registration;
}  // namespace

void ReturnPinViewMediator::OnRegister() {
    _connections.Add(_currentLevelVisibleSignal->Subscribe([this] { View->HideReturnButton(); }));
    _connections.Add(_currentLevelInvisibleSignal->Subscribe([this](bool behind) { OnShowReturnButton(behind); }));
    // The pin's avatar does not follow the profile yet: these are heard and change nothing.
    if (_updateUserProfileSignal)
        _connections.Add(_updateUserProfileSignal->Subscribe([](const UpdateUserProfileOptions&) {}));
    _connections.Add(_facebookLoggedInSignal->Subscribe([] {}));
    _connections.Add(_facebookLoggedOutSignal->Subscribe([] {}));
    _connections.Add(_sceneAppearSignal->Subscribe([this] { OnSceneAppear(); }));
    _connections.Add(View->ReturnButtonClick.Add([this] { OnReturnClick(); }));
    View->InitializeByMediator(_player->Avatar());
}

// The cascading award's class is a base that its kind derives from: a lookup of that exact class never finds it.
bool ReturnPinViewMediator::CascadingAwardRuns() const {
    if (!_eventsManager) return false;
    for (const auto& gameEvent : _eventsManager->GetAllActualEvents())
        if (gameEvent->Active() && dynamic_cast<const Events::CascadingAwardEvent*>(gameEvent.get()) != nullptr)
            return true;
    return false;
}

void ReturnPinViewMediator::OnShowReturnButton(bool behind) {
    View->SetEventShift(CascadingAwardRuns());
    View->ShowReturnButton(behind);
}

void ReturnPinViewMediator::OnSceneAppear() { View->SetEventShift(CascadingAwardRuns()); }

void ReturnPinViewMediator::OnReturnClick() { _scrollToCurrentLevel->Fire(); }

}  // namespace Tidewell::Meta
