#pragma once
// Shows the return pin while the player's level is out of sight on the map and hides it once the level
// is seen again; a press scrolls the map back to the level. The top pin moves down while a
// cascading-award event runs (looked at when the scene appears and at every show).
#include <memory>

#include "core/Player/Player.h"
#include "core/Signals/ProfileSignals.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "events/IEventsManager.h"
#include "lobby/LobbySignals.h"
#include "lobby/Screens/ReturnPinView.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Meta {

class ReturnPinViewMediator : public Mediator<ReturnPinView, ReturnPinViewMediator> {
public:
    INJECT_METHOD(std::shared_ptr<Player> player, Inject::Optional<Events::IEventsManager> eventsManager,
                  std::shared_ptr<ScrollToCurrentLevel> scrollToCurrentLevel,
                  std::shared_ptr<CurrentLevelVisibleSignal> currentLevelVisibleSignal,
                  std::shared_ptr<CurrentLevelInvisibleSignal> currentLevelInvisibleSignal,
                  std::shared_ptr<SceneAppearSignal> sceneAppearSignal,
                  std::shared_ptr<FacebookLoggedInSignal> facebookLoggedInSignal,
                  std::shared_ptr<FacebookLoggedOutSignal> facebookLoggedOutSignal,
                  Inject::Optional<UpdateUserProfileSignal> updateUserProfileSignal) {
        _player = std::move(player);
        _eventsManager = std::move(eventsManager);
        _scrollToCurrentLevel = std::move(scrollToCurrentLevel);
        _currentLevelVisibleSignal = std::move(currentLevelVisibleSignal);
        _currentLevelInvisibleSignal = std::move(currentLevelInvisibleSignal);
        _sceneAppearSignal = std::move(sceneAppearSignal);
        _facebookLoggedInSignal = std::move(facebookLoggedInSignal);
        _facebookLoggedOutSignal = std::move(facebookLoggedOutSignal);
        _updateUserProfileSignal = std::move(updateUserProfileSignal);
    }

    void OnShowReturnButton(bool behind);
    void OnSceneAppear();
    void OnReturnClick();

protected:
    void OnRegister() override;

private:
    bool CascadingAwardRuns() const;

    std::shared_ptr<Player> _player;
    std::shared_ptr<Events::IEventsManager> _eventsManager;
    std::shared_ptr<ScrollToCurrentLevel> _scrollToCurrentLevel;
    std::shared_ptr<CurrentLevelVisibleSignal> _currentLevelVisibleSignal;
    std::shared_ptr<CurrentLevelInvisibleSignal> _currentLevelInvisibleSignal;
    std::shared_ptr<SceneAppearSignal> _sceneAppearSignal;
    std::shared_ptr<FacebookLoggedInSignal> _facebookLoggedInSignal;
    std::shared_ptr<FacebookLoggedOutSignal> _facebookLoggedOutSignal;
    std::shared_ptr<UpdateUserProfileSignal> _updateUserProfileSignal;
};

}  // namespace Tidewell::Meta
