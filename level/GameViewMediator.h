/*
 * Gathers the game state, the player, the routine runner, a plate factory and the signals of a
 * level's course through one injection method, and keeps them as members for its private handlers.
 * Injection has to come before any handler runs, since until then the raw pointers are null and
 * the shared pointers empty. Ownership is mixed: the Game and the signals are shared, while the
 * player, the runner and the factory are only pointed at and must outlive the mediator. The music
 * handler is defined inline and writes straight into the shared Game.
 */
#pragma once
// The game view's mediator: starts the level half a second of game time after the scene appears (the start
// is dropped if the scene is left sooner), shows the start plate, keeps the level's music, and answers the
// level's outcome with its windows and the way back to the lobby.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/Levels/Level.h"
#include "core/Levels/PrefetchOptions.h"
#include "core/Player/Player.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "core/Windows/WindowSignals.h"
#include "game_ui/StartGamePlateView.h"
#include "game_ui/Windows/EndMovesSignals.h"
#include "level/GameView.h"
#include "platform/engine/RoutineHandle.h"

namespace Tidewell::Game {

// The first template argument fixes the type of view served and the second hands the base this
// class itself, so both have to be kept in step with a rename or a change of view.
class GameViewMediator : public Mediator<GameView, GameViewMediator> {
public:
    static constexpr float StartDelay = 0.5f;

    // The shared pointers come by value and are moved on, so storing them costs no second change
    // of the reference count. The player and the runner come as references and so have to exist
    // already, whereas the factory is a plain pointer and is stored unchecked. A further
    // dependency needs a parameter, an assignment here and a member below.
    INJECT_METHOD(
        std::shared_ptr<Game> game, Player& player, IRoutineRunner& routineRunner,
        std::shared_ptr<StartGameSignal> startGameSignal, std::shared_ptr<PushWindowSignal> pushWindowSignal,
        std::shared_ptr<SceneAppearSignal> sceneAppearSignal,
        std::shared_ptr<ShowStartGamePlateSignal> showStartGamePlateSignal,
        std::shared_ptr<StartGamePlateShownSignal> startGamePlateShownSignal,
        std::shared_ptr<HardCurrencyLackSignal> hardCurrencyLackSignal,
        std::shared_ptr<PlayerHealthLackSignal> playerHealthLackSignal,
        std::shared_ptr<BoosterLackSignal> boosterLackSignal, std::shared_ptr<ItemBoughtSignal> itemBoughtSignal,
        std::shared_ptr<LevelCompletedSignal> levelCompletedSignal, std::shared_ptr<LevelLoseSignal> levelLoseSignal,
        std::shared_ptr<LevelLoseConfirmSignal> levelLoseConfirmSignal,
        std::shared_ptr<SwitchToLobbySignal> switchToLobbySignal,
        std::shared_ptr<MovesScoreAccuredSignal> movesScoreAccuredSignal,
        StartGamePlateView::Factory* startGamePlateFactory, std::shared_ptr<LevelFetchedSignal> levelFetchedSignal,
        std::shared_ptr<LevelFetchingErrorSignal> levelFetchingErrorSignal,
        std::shared_ptr<SwitchToGameSignal> switchToGameSignal, std::shared_ptr<RestartMusicSignal> restartMusicSignal,
        std::shared_ptr<EndMovesSignal> endMovesSignal) {
        _game = std::move(game);
        // Only the address is kept, so the pointer is good just as long as the injected player
        // lives; the same holds for the runner on the next line.
        _player = &player;
        _routineRunner = &routineRunner;
        _startGameSignal = std::move(startGameSignal);
        _pushWindowSignal = std::move(pushWindowSignal);
        _sceneAppearSignal = std::move(sceneAppearSignal);
        _showStartGamePlateSignal = std::move(showStartGamePlateSignal);
        _startGamePlateShownSignal = std::move(startGamePlateShownSignal);
        _hardCurrencyLackSignal = std::move(hardCurrencyLackSignal);
        _playerHealthLackSignal = std::move(playerHealthLackSignal);
        _boosterLackSignal = std::move(boosterLackSignal);
        _itemBoughtSignal = std::move(itemBoughtSignal);
        _levelCompletedSignal = std::move(levelCompletedSignal);
        _levelLoseSignal = std::move(levelLoseSignal);
        _levelLoseConfirmSignal = std::move(levelLoseConfirmSignal);
        _switchToLobbySignal = std::move(switchToLobbySignal);
        _movesScoreAccuredSignal = std::move(movesScoreAccuredSignal);
        _startGamePlateFactory = startGamePlateFactory;
        _levelFetchedSignal = std::move(levelFetchedSignal);
        _levelFetchingErrorSignal = std::move(levelFetchingErrorSignal);
        _switchToGameSignal = std::move(switchToGameSignal);
        _restartMusicSignal = std::move(restartMusicSignal);
        _endMovesSignal = std::move(endMovesSignal);
    }

protected:
    // These two bracket the time the mediator serves its view. Whatever is hooked up with a
    // captured this in the first must be gone before the mediator is, or a signal would call into
    // a dead object.
    void OnRegister() override;
    void OnRemove() override;

private:
    // Stores the id and plays nothing itself. A later id replaces the earlier one, an empty id is
    // stored like any other, and the Game must have been injected first because it is followed
    // unchecked.
    void OnSetGameplayMusic(const std::string& soundId) { _game->CurrentGameplayMusicId = soundId; }
    void OnShowStartGamePlateSignal();
    void OnSceneAppear();
    void OnHardCurrencyLack();
    void OnHealthLack();
    void OnBoosterLack(BoosterType type);
    void OnLevelCompleted();
    void OnMovePointsAccrued();
    void OnLevelLose();
    void OnLevelLoseConfirm();
    // Both arguments are references, so the call by itself gives the mediator no share in the
    // level. Code that needs the level after the call returns has to copy the shared pointer, and
    // copy the options too.
    void OnLevelFetchingFinished(const PrefetchOptions& options, const std::shared_ptr<Level>& level);
    // Receives the options alone, as a failed fetch has no level to hand over.
    void OnLevelFetchingFailed(const PrefetchOptions& options);
    void PushCompleteLevelWindow(bool withPause);
    // The offer opens only while some emitter cell is free.
    void OnEndMoves(const std::shared_ptr<Purchasing::StoreProduct>& product, const MovesShopItem& item);

    std::shared_ptr<Game> _game;
    // Not owned, and null until injection; never delete it here.
    Player* _player = nullptr;
    IRoutineRunner* _routineRunner = nullptr;
    std::shared_ptr<StartGameSignal> _startGameSignal;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<SceneAppearSignal> _sceneAppearSignal;
    std::shared_ptr<ShowStartGamePlateSignal> _showStartGamePlateSignal;
    std::shared_ptr<StartGamePlateShownSignal> _startGamePlateShownSignal;
    std::shared_ptr<HardCurrencyLackSignal> _hardCurrencyLackSignal;
    std::shared_ptr<PlayerHealthLackSignal> _playerHealthLackSignal;
    std::shared_ptr<BoosterLackSignal> _boosterLackSignal;
    std::shared_ptr<ItemBoughtSignal> _itemBoughtSignal;
    std::shared_ptr<LevelCompletedSignal> _levelCompletedSignal;
    std::shared_ptr<LevelLoseSignal> _levelLoseSignal;
    std::shared_ptr<LevelLoseConfirmSignal> _levelLoseConfirmSignal;
    std::shared_ptr<SwitchToLobbySignal> _switchToLobbySignal;
    std::shared_ptr<MovesScoreAccuredSignal> _movesScoreAccuredSignal;
    StartGamePlateView::Factory* _startGamePlateFactory = nullptr;
    std::shared_ptr<LevelFetchedSignal> _levelFetchedSignal;
    std::shared_ptr<LevelFetchingErrorSignal> _levelFetchingErrorSignal;
    std::shared_ptr<SwitchToGameSignal> _switchToGameSignal;
    std::shared_ptr<RestartMusicSignal> _restartMusicSignal;
    std::shared_ptr<EndMovesSignal> _endMovesSignal;
    // Declared last and therefore destroyed first, while the Game, the signals and the other
    // members are still alive. A member added below it would be destroyed before it.
    Engine::RoutineHandle _startDelay;
};

}  // namespace Tidewell::Game
