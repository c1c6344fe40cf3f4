#pragma once
// The game scene's tutorial runner: the first-level tutorial when the scene appears (unless one runs),
// the wave tutorial when a wave starts, the board's tutorials when a board level is ready for its first move
// (unless one runs). Each script registers itself in its slot (GameTutorialRegistration); a slot left empty
// starts nothing. A per-move step announced while another tutorial runs waits for it, and is dropped when its
// move has gone by meanwhile.
#include <functional>
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/GameTutorialShowSignal.h"
#include "board/WaweOptions.h"
#include "core/Player/Player.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Windows/WindowSignals.h"
#include "platform/inject/Inject.h"
#include "tutorials/Overlay/BaseTutorialViewMediator.h"

namespace Tidewell::Tutorials {

// What a game-scene script is made with.
struct GameTutorialServices {
    std::shared_ptr<Tidewell::Player> Player;
    std::shared_ptr<Tidewell::SetPauseStateSignal> SetPauseStateSignal;
    std::shared_ptr<Tidewell::Game::Game> Game;
    Inject::Container* Container = nullptr;  // the scene's, for what a board script needs
};

struct GameTutorialSlot {
    // The started wave's number (0 on the scene's appearance), the level, the player.
    std::function<bool(int, const Game::Game&, const Player&)> ShouldBeShown;
    std::function<std::shared_ptr<ITutorialController<TutorialView>>(const GameTutorialServices&)> Make;
};

enum class GameTutorialMoment { SceneAppear, WaveStarted, GameStarted };

class GameTutorialViewMediator : public BaseTutorialViewMediator<GameTutorialViewMediator> {
public:
    static constexpr int SceneAppearPriority = -10;

    INJECT_METHOD(std::shared_ptr<Game::Game> game, std::shared_ptr<Player> player,
                  std::shared_ptr<SceneAppearSignal> sceneAppearSignal,
                  std::shared_ptr<SetPauseStateSignal> setPauseStateSignal,
                  std::shared_ptr<Game::WaweStartedSignal> waveStartedSignal,
                  Inject::Optional<Game::GameStartedSignal> gameStartedSignal,
                  Inject::Optional<Game::GameTutorialShowSignal> gameTutorialShowSignal,
                  Inject::Optional<Game::MoveMadeStartSignal> moveMadeStartSignal) {
        _game = std::move(game);
        _player = std::move(player);
        _sceneAppearSignal = std::move(sceneAppearSignal);
        _setPauseStateSignal = std::move(setPauseStateSignal);
        _waveStartedSignal = std::move(waveStartedSignal);
        _gameStartedSignal = std::move(gameStartedSignal);
        _gameTutorialShowSignal = std::move(gameTutorialShowSignal);
        _moveMadeStartSignal = std::move(moveMadeStartSignal);
    }
    void InjectFrom(Inject::Container& container) override {
        _container = &container;
        Base::InjectFrom(container);
    }

    static const GameTutorialSlot& Slot(GameTutorialMoment moment);
    static void Register(GameTutorialMoment moment, GameTutorialSlot slot);

    void OnSceneAppear();
    void OnWaveStarted(const Game::WaweOptions& options);
    void OnGameStarted();
    void OnGameTutorialShow(const Game::GameTutorialOptions& options);

protected:
    void OnRegister() override;
    void OnRemove() override;

private:
    void TryStart(GameTutorialMoment moment, int waveNumber);
    Engine::Routine ShowStep(Game::GameTutorialOptions options, int madeMoves);

    std::shared_ptr<Game::Game> _game;
    std::shared_ptr<Player> _player;
    std::shared_ptr<SceneAppearSignal> _sceneAppearSignal;
    std::shared_ptr<SetPauseStateSignal> _setPauseStateSignal;
    std::shared_ptr<Game::WaweStartedSignal> _waveStartedSignal;
    std::shared_ptr<Game::GameStartedSignal> _gameStartedSignal;
    std::shared_ptr<Game::GameTutorialShowSignal> _gameTutorialShowSignal;
    std::shared_ptr<Game::MoveMadeStartSignal> _moveMadeStartSignal;
    Inject::Container* _container = nullptr;
};

// A game-scene script's slot, from a static object beside the script.
struct GameTutorialRegistration {
    GameTutorialRegistration(GameTutorialMoment moment, GameTutorialSlot slot) {
        GameTutorialViewMediator::Register(moment, std::move(slot));
    }
};

}  // namespace Tidewell::Tutorials
