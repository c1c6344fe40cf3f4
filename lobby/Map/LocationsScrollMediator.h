/*
 * Declares the mediator between the map's scroll view and the player, level data and window
 * signals. Injection fills the shared services before registration starts the asynchronous build;
 * the build then sets the last level and the records that later calls read. Scrolling, clicks and
 * profile changes are passed on by small handlers that read the player's current level at each
 * call, so they follow its changes without a rebuild.
 */
#pragma once
// Builds the map when the lobby starts (from the level manifest of the player's chain), starts the
// after-level sequence the build chose, turns chip clicks into level fetches, reports whether the
// player's level is in view, and keeps the marker's avatar current.
#include <memory>
#include <vector>

#include "board/GameSignals.h"
#include "commerce/Rewards/RewardWindowOptions.h"
#include "core/Levels/ILevelDataManager.h"
#include "core/Meta/Location.h"
#include "core/Meta/MetaGame.h"
#include "core/Player/Player.h"
#include "core/Scenes/LobbySceneOptions.h"
#include "core/Signals/ProfileSignals.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "lobby/LobbySignals.h"
#include "lobby/Map/LocationsScroll.h"
#include "lobby/Map/MapBuilder.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Meta {

// Until the build succeeds, MaxLevel is 0 and Locations is empty, and they stay so when the build
// reports a data error.
class LocationsScrollMediator : public Mediator<LocationsScroll, LocationsScrollMediator> {
public:
    // Stores the dependencies and does no work. The two Optional ones may end up null and are
    // tested before use; the others are used without a check, so they must be bound.
    INJECT_METHOD(std::shared_ptr<Player> player, std::shared_ptr<MetaGame> metaGame,
                  std::shared_ptr<ViewState> viewState,
                  std::shared_ptr<Game::PrefetchLevelDataSignal> prefetchLevelDataSignal,
                  std::shared_ptr<ScrollToCurrentLevel> scrollToCurrentLevel,
                  std::shared_ptr<CurrentLevelVisibleSignal> currentLevelVisibleSignal,
                  std::shared_ptr<CurrentLevelInvisibleSignal> currentLevelInvisibleSignal,
                  Inject::Optional<UpdateUserProfileSignal> updateUserProfileSignal,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<TakeLocationRewardSignal> takeLocationRewardSignal,
                  std::shared_ptr<FacebookLoggedInSignal> facebookLoggedInSignal,
                  std::shared_ptr<FacebookLoggedOutSignal> facebookLoggedOutSignal,
                  std::shared_ptr<Game::ILevelDataManager> levelDataManager,
                  Inject::Optional<LobbySceneOptions> lobbySceneOptions) {
        _player = std::move(player);
        _metaGame = std::move(metaGame);
        _viewState = std::move(viewState);
        _prefetchLevelDataSignal = std::move(prefetchLevelDataSignal);
        _scrollToCurrentLevel = std::move(scrollToCurrentLevel);
        _currentLevelVisibleSignal = std::move(currentLevelVisibleSignal);
        _currentLevelInvisibleSignal = std::move(currentLevelInvisibleSignal);
        _updateUserProfileSignal = std::move(updateUserProfileSignal);
        _pushWindowSignal = std::move(pushWindowSignal);
        _takeLocationRewardSignal = std::move(takeLocationRewardSignal);
        _facebookLoggedInSignal = std::move(facebookLoggedInSignal);
        _facebookLoggedOutSignal = std::move(facebookLoggedOutSignal);
        _levelDataManager = std::move(levelDataManager);
        _lobbySceneOptions = std::move(lobbySceneOptions);
    }

    static constexpr const char* RewardGiftSkin = "pink";

    int MaxLevel() const { return _maxLevel; }
    const std::vector<LocationScrollData>& Locations() const { return _locations; }
    // The configured location at `index`, or a repeat of the last one past the list.
    Location GetLocation(int index) const { return MapBuilder::GetLocation(*_metaGame, index); }

    // Does nothing while a map animation runs, so a click cannot start a level fetch in the middle
    // of a sequence.
    void OnPlayButtonClicked(int level);
    void ScrollToCurrentLevel();
    void OnScroll();
    // The view gets this as a callback, to ask whether an animation is running now.
    bool CheckLobbyAnimations() const { return _viewState->AnimatedNow(); }
    // Runs on login, logout and, where that signal is bound, a profile update. It reads the avatar
    // afresh from the player.
    void UpdateAvatar();

protected:
    void OnRegister() override;

private:
    // A coroutine, because the manifest is loaded asynchronously; OnRegister returns before the
    // map is complete.
    Engine::Routine Initialize();
    void UpdateMap(const MapBuild& map);
    // Both sequences take the list by value: they resume after the build result they were started
    // from is gone.
    Engine::Routine UnlockLocation(std::vector<LocationScrollData> locations);
    Engine::Routine FinishLocation(std::vector<LocationScrollData> locations);
    std::shared_ptr<Purchasing::RewardWindowOptions> RewardOptions(
        const std::shared_ptr<const LocationUnlockReward>& reward) const;

    std::shared_ptr<Player> _player;
    std::shared_ptr<MetaGame> _metaGame;
    std::shared_ptr<ViewState> _viewState;
    std::shared_ptr<Game::PrefetchLevelDataSignal> _prefetchLevelDataSignal;
    // The type is qualified because the method of the same name hides it inside this class.
    std::shared_ptr<Meta::ScrollToCurrentLevel> _scrollToCurrentLevel;
    std::shared_ptr<CurrentLevelVisibleSignal> _currentLevelVisibleSignal;
    std::shared_ptr<CurrentLevelInvisibleSignal> _currentLevelInvisibleSignal;
    // Null when no such signal is bound; the avatar then follows only login and logout.
    std::shared_ptr<UpdateUserProfileSignal> _updateUserProfileSignal;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<TakeLocationRewardSignal> _takeLocationRewardSignal;
    std::shared_ptr<FacebookLoggedInSignal> _facebookLoggedInSignal;
    std::shared_ptr<FacebookLoggedOutSignal> _facebookLoggedOutSignal;
    std::shared_ptr<Game::ILevelDataManager> _levelDataManager;
    // Null when the lobby was not entered with options, for instance on a first entry. The builder
    // then treats no level as just won, so no sequence runs.
    std::shared_ptr<LobbySceneOptions> _lobbySceneOptions;

    // The builder's last level, used as the upper bound when scrolling to the player or updating
    // the avatar.
    int _maxLevel = 0;
    // A copy of the records as built; the originals are moved into the view.
    std::vector<LocationScrollData> _locations;
};

}  // namespace Tidewell::Meta
