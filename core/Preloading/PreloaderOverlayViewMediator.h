#pragma once
// Drives the preloading overlay: "Loading..." or a start-up error text, the update check, and the hand-over
// once the catalog is loaded, the update check has answered and the target scene is ready. Only a required
// update keeps the player on this screen; a recommended one shows its button and lets the game go on.
#include <functional>
#include <memory>

#include "core/Platform/LinkOpener.h"
#include "core/Preloading/PreloaderOverlayView.h"
#include "core/Preloading/PreloadingSignals.h"
#include "core/Scenes/SceneSignals.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "online/UpdatesManager.h"
#include "platform/engine/Routine.h"

namespace Tidewell {

class PreloaderOverlayViewMediator : public Mediator<PreloaderOverlayView, PreloaderOverlayViewMediator> {
public:
    INJECT_METHOD(std::shared_ptr<SceneStartSignal> sceneStartSignal, MobileServices::UpdatesManager& updatesManager,
                  std::shared_ptr<PreloadingCompleteSignal> preloadingCompleteSignal,
                  std::shared_ptr<TransitionOverlayHideSignal> transitionOverlayHideSignal,
                  std::shared_ptr<SocialAPIInitializationFailedSignal> socialAPIInitializationFailedSignal,
                  std::shared_ptr<PlayerProfileLoadingFailedSignal> playerProfileLoadingFailedSignal,
                  LinkOpener& linkOpener) {
        _sceneStartSignal = std::move(sceneStartSignal);
        _updatesManager = &updatesManager;
        _preloadingCompleteSignal = std::move(preloadingCompleteSignal);
        _transitionOverlayHideSignal = std::move(transitionOverlayHideSignal);
        _socialAPIInitializationFailedSignal = std::move(socialAPIInitializationFailedSignal);
        _playerProfileLoadingFailedSignal = std::move(playerProfileLoadingFailedSignal);
        _linkOpener = &linkOpener;
    }

protected:
    void OnRegister() override;

private:
    void OnPreloadingComplete(std::function<void()> callback);
    void OnTransitionOverlayHide();
    void OnSceneStart();
    void OnSocialAPIInitializationFailed();
    void OnPlayerProfileLoadingFailed();
    void OnUpdateButtonClicked();
    Engine::Routine WaitForHandOver();

    std::shared_ptr<SceneStartSignal> _sceneStartSignal;
    MobileServices::UpdatesManager* _updatesManager = nullptr;
    std::shared_ptr<PreloadingCompleteSignal> _preloadingCompleteSignal;
    std::shared_ptr<TransitionOverlayHideSignal> _transitionOverlayHideSignal;
    std::shared_ptr<SocialAPIInitializationFailedSignal> _socialAPIInitializationFailedSignal;
    std::shared_ptr<PlayerProfileLoadingFailedSignal> _playerProfileLoadingFailedSignal;
    LinkOpener* _linkOpener = nullptr;
    std::function<void()> _switchSceneCallback;
    bool _loadingFailed = false;
};

}  // namespace Tidewell
