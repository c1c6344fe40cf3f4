/*
 * Connects the start-up signals to the overlay and decides when the scene switch may begin.
 * OnPreloadingComplete only stores the callback; WaitForHandOver, started at registration, is what
 * calls it after its waits. The signal handlers and that routine share _switchSceneCallback, and
 * the text handlers share _loadingFailed.
 */
#include "core/Preloading/PreloaderOverlayViewMediator.h"

#include <utility>

#include "core/Localization/LocalizationService.h"
#include "core/Localization/T.h"
#include "online/UpdatesState.h"
#include "platform/engine/Task.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<PreloaderOverlayViewMediator> registration;
}  // namespace

void PreloaderOverlayViewMediator::OnRegister() {
    using Self = PreloaderOverlayViewMediator;
    _connections.Add(_preloadingCompleteSignal->Subscribe(this, &Self::OnPreloadingComplete));
    _connections.Add(_transitionOverlayHideSignal->Subscribe(this, &Self::OnTransitionOverlayHide));
    // The overlay is injected once its container has started, after the scene start went out.
    _connections.Add(_sceneStartSignal->Subscribe(this, &Self::OnSceneStart, 0, Inject::Subscription::CallIfFired));
    // Start-up may have failed before this overlay was registered, so an earlier firing counts
    // too.
    _connections.Add(_socialAPIInitializationFailedSignal->Subscribe(this, &Self::OnSocialAPIInitializationFailed, 0,
                                                                     Inject::Subscription::CallIfFired));
    _connections.Add(_playerProfileLoadingFailedSignal->Subscribe(this, &Self::OnPlayerProfileLoadingFailed, 0,
                                                                  Inject::Subscription::CallIfFired));
    _connections.Add(View->UpdateButtonClicked.Add([this] { OnUpdateButtonClicked(); }));
    View->Initialize();
    StartRoutine(WaitForHandOver());
}

void PreloaderOverlayViewMediator::OnPreloadingComplete(std::function<void()> callback) {
    _switchSceneCallback = std::move(callback);
}

void PreloaderOverlayViewMediator::OnTransitionOverlayHide() { View->Hide(); }

void PreloaderOverlayViewMediator::OnSceneStart() {
    // Once an error is shown, a scene start that arrives later must not cover it with
    // "Loading...". The flag is not cleared again.
    if (!_loadingFailed) View->UpdateLoadingLabel(Localization::T::GetString("Loading..."));
}

void PreloaderOverlayViewMediator::OnSocialAPIInitializationFailed() {
    _loadingFailed = true;
    View->UpdateLoadingLabel(Localization::T::GetString("Error: Unable to initialize social API"));
}

void PreloaderOverlayViewMediator::OnPlayerProfileLoadingFailed() {
    _loadingFailed = true;
    View->UpdateLoadingLabel(Localization::T::GetString("Error: Unable to load player data"));
}

void PreloaderOverlayViewMediator::OnUpdateButtonClicked() {
    (void)_linkOpener->OpenURL(_updatesManager->GetDownloadUpdatesLink());
}

Engine::Routine PreloaderOverlayViewMediator::WaitForHandOver() {
    co_await Engine::WaitUntil{[] { return Localization::LocalizationService::LocalizationIsLoaded(); }};
    const MobileServices::UpdatesState state = co_await _updatesManager->CheckForUpdatesAsync();
    // The callback may arrive during the earlier waits; it stays stored and this wait then ends
    // without further delay.
    co_await Engine::WaitUntil{[this] { return static_cast<bool>(_switchSceneCallback); }};
    // NotAvailable gives false and false, Required gives true and true, and another state gives
    // true and false: the button without the required label.
    View->ShowControls(state != MobileServices::UpdatesState::NotAvailable,
                       state == MobileServices::UpdatesState::Required);
    if (state == MobileServices::UpdatesState::Required) co_return;  // stays until the application is left
    // Emptied before the call, so the stored callback runs once and one arriving during the call
    // is not wiped out. The explicit null is needed because a moved-from std::function is not
    // guaranteed to be empty.
    auto callback = std::move(_switchSceneCallback);
    _switchSceneCallback = nullptr;
    callback();
}

}  // namespace Tidewell
