#pragma once
// The game scene's tutorial runner: the first-level tutorial when the scene appears (unless one runs),
// the wave tutorial when a wave starts. Each script registers itself in its slot
// (GameTutorialRegistration); a slot left empty starts nothing.
#include <functional>
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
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
};

struct GameTutorialSlot {
    // The started wave's number (0 on the scene's appearance), the level, the player.
    std::function<bool(int, const Game::Game&, const Player&)> ShouldBeShown;
    std::function<std::shared_ptr<ITutorialController<TutorialView>>(const GameTutorialServices&)> Make;
};

enum class GameTutorialMoment { SceneAppear, WaveStarted };

class GameTutorialViewMediator : public BaseTutorialViewMediator<GameTutorialViewMediator> {
public:
    static constexpr int SceneAppearPriority = -10;

    INJECT_METHOD(std::shared_ptr<Game::Game> game, std::shared_ptr<Player> player,
                  std::shared_ptr<SceneAppearSignal> sceneAppearSignal,
                  std::shared_ptr<SetPauseStateSignal> setPauseStateSignal,
                  std::shared_ptr<Game::WaweStartedSignal> waveStartedSignal) {
        _game = std::move(game);
        _player = std::move(player);
        _sceneAppearSignal = std::move(sceneAppearSignal);
        _setPauseStateSignal = std::move(setPauseStateSignal);
        _waveStartedSignal = std::move(waveStartedSignal);
    }

    static const GameTutorialSlot& Slot(GameTutorialMoment moment);
    static void Register(GameTutorialMoment moment, GameTutorialSlot slot);

    void OnSceneAppear();
    void OnWaveStarted(const Game::WaweOptions& options);

protected:
    void OnRegister() override;
    void OnRemove() override;

private:
    void TryStart(GameTutorialMoment moment, int waveNumber);

    std::shared_ptr<Game::Game> _game;
    std::shared_ptr<Player> _player;
    std::shared_ptr<SceneAppearSignal> _sceneAppearSignal;
    std::shared_ptr<SetPauseStateSignal> _setPauseStateSignal;
    std::shared_ptr<Game::WaweStartedSignal> _waveStartedSignal;
};

// A game-scene script's slot, from a static object beside the script.
struct GameTutorialRegistration {
    GameTutorialRegistration(GameTutorialMoment moment, GameTutorialSlot slot) {
        GameTutorialViewMediator::Register(moment, std::move(slot));
    }
};

}  // namespace Tidewell::Tutorials
