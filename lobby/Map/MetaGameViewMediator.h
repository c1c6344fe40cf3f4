#pragma once
// The lobby map's answers to the scene: on its appearance (after every other listener) it marks the player
// onboarded and plays the entry jingle or, after a lost level, the life-lost sound; the lack signals open
// the lives store or the lost-connection window; a fetched level opens the level launch window; a failed
// Facebook login after the scene appeared opens the Facebook-fail window. On its appearance it also opens the
// cascading award's stage prize when one is due (TryOpenCascadingRewardWindow chooses the window).
#include <memory>

#include "board/GameSignals.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Levels/Level.h"
#include "core/Levels/PrefetchOptions.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Scenes/LobbySceneOptions.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "core/Windows/WindowSignals.h"
#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "lobby/Map/MetaGameView.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {
class CascadingAwardGameEvent;
}

namespace Tidewell::Meta {

// The window TryOpenCascadingRewardWindow chose, not opened yet.
struct CascadingRewardWindow {
    WindowTypeKey Type;
    std::shared_ptr<WindowOptions> Options;
};

class MetaGameViewMediator : public Mediator<MetaGameView, MetaGameViewMediator> {
public:
    INJECT_METHOD(Player& player, Inject::Optional<Events::IEventsManager> eventsManager,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<SceneAppearSignal> sceneAppearSignal,
                  std::shared_ptr<HardCurrencyLackSignal> hardCurrencyLackSignal,
                  std::shared_ptr<PlayerHealthLackSignal> playerHealthLackSignal,
                  std::shared_ptr<NetworkLackSignal> networkLackSignal,
                  std::shared_ptr<ItemBoughtSignal> itemBoughtSignal,
                  std::shared_ptr<Game::LevelFetchedSignal> levelFetchedSignal,
                  std::shared_ptr<Game::LevelFetchingErrorSignal> levelFetchingErrorSignal,
                  std::shared_ptr<FacebookLogingFailedSignal> facebookLogingFailedSignal,
                  std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
                  Inject::Optional<LobbySceneOptions> lobbySceneOptions,
                  Inject::Optional<Audio::IAudioPlayer> audioPlayer,
                  Inject::Optional<Events::TakeEventRewardSignal> takeEventRewardSignal) {
        _player = &player;
        _eventsManager = std::move(eventsManager);
        _pushWindowSignal = std::move(pushWindowSignal);
        _sceneAppearSignal = std::move(sceneAppearSignal);
        _hardCurrencyLackSignal = std::move(hardCurrencyLackSignal);
        _playerHealthLackSignal = std::move(playerHealthLackSignal);
        _networkLackSignal = std::move(networkLackSignal);
        _itemBoughtSignal = std::move(itemBoughtSignal);
        _levelFetchedSignal = std::move(levelFetchedSignal);
        _levelFetchingErrorSignal = std::move(levelFetchingErrorSignal);
        _facebookLogingFailedSignal = std::move(facebookLogingFailedSignal);
        _savePlayerProfileSignal = std::move(savePlayerProfileSignal);
        _lobbySceneOptions = std::move(lobbySceneOptions);
        _audioPlayer = std::move(audioPlayer);
        _takeEventRewardSignal = std::move(takeEventRewardSignal);
    }

    void OnSceneAppear();
    void OnHardCurrencyLack();
    void OnHealthLack();
    void OnNetworkLack();
    void OnLevelFetchingFailed(const Game::PrefetchOptions& options);
    void OnFacebookLogingFailed();
    void OnLevelFetchingFinished(const Game::PrefetchOptions& options, const std::shared_ptr<Game::Level>& level);
    // The window that shows the cascading award's stage prize, or its collection after a won level; false when
    // none is due (after a won level it may then animate the plate's bar itself).
    bool TryOpenCascadingRewardWindow(Events::CascadingAwardGameEvent& gameEvent, CascadingRewardWindow& window);

protected:
    void OnRegister() override;

private:
    // The lobby's hook for opening windows by itself on appearance: the cascading award's due prize.
    bool TryShowGameWindows();
    void OpenLostConnectionWindow();

    Player* _player = nullptr;
    std::shared_ptr<Events::IEventsManager> _eventsManager;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<SceneAppearSignal> _sceneAppearSignal;
    std::shared_ptr<HardCurrencyLackSignal> _hardCurrencyLackSignal;
    std::shared_ptr<PlayerHealthLackSignal> _playerHealthLackSignal;
    std::shared_ptr<NetworkLackSignal> _networkLackSignal;
    std::shared_ptr<ItemBoughtSignal> _itemBoughtSignal;
    std::shared_ptr<Game::LevelFetchedSignal> _levelFetchedSignal;
    std::shared_ptr<Game::LevelFetchingErrorSignal> _levelFetchingErrorSignal;
    std::shared_ptr<FacebookLogingFailedSignal> _facebookLogingFailedSignal;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    std::shared_ptr<LobbySceneOptions> _lobbySceneOptions;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    std::shared_ptr<Events::TakeEventRewardSignal> _takeEventRewardSignal;
    bool _sceneAppeared = false;
};

}  // namespace Tidewell::Meta
