#pragma once
// Confirms restarting the running level: "Restarting level\nwill spend one life" with the lost-life mark, or
// with unlimited lives the question alone and their mark. The dog slides in and its speech bubble grows;
// the level's music pauses from the window's set-up until it is destroyed. The close button raises
// OnRejectButtonClick. Nothing in the game opens it yet.
#include <memory>
#include <string>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/GameTutorialShowSignal.h"
#include "core/Player/Player.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "core/Windows/WindowSignals.h"
#include "game_ui/LaunchLevelWindow.h"
#include "game_ui/Windows/RepeatLevelWindowOptions.h"
#include "platform/inject/Inject.h"
#include "platform/tween/Sequence.h"

namespace Tidewell::Game {

class RestartLevelWindow : public LaunchLevelWindow {
public:
    static constexpr const char* Layout = "Layouts/Windows/RestartLevelWindow";

    INJECT_METHOD(std::shared_ptr<Player> player) { _player = std::move(player); }
    void InjectFrom(Inject::Container& container) override {
        LaunchLevelWindow::InjectFrom(container);
        container.Inject(static_cast<RestartLevelWindow&>(*this));
    }

    Engine::Event<> OnRejectButtonClick;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void ShowDifficult() override;
    std::string ShowSound() const override { return "add_move_music"; }

    JSON_FIELDS_DERIVED(LaunchLevelWindow, _dog, _bubble, _lostLife, _unlimitedLives)

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Player> _player;
    UI::LayoutMember<Engine::Node> _dog;
    UI::LayoutMember<Engine::Node> _bubble;
    UI::LayoutMember<Engine::Node> _lostLife;
    UI::LayoutMember<Engine::Node> _unlimitedLives;
    std::string _gameplayMusicId;
    Tween::Sequence _entry;
};

// Closes on any tutorial's start, end or show; the start restarts the level while more than one life is
// left (else the lives store), and so does a health update that brings the second life.
class RestartLevelWindowMediator : public Mediator<RestartLevelWindow, RestartLevelWindowMediator> {
public:
    INJECT_METHOD(std::shared_ptr<Player> player, std::shared_ptr<Game> game,
                  std::shared_ptr<SwitchToGameSignal> switchToGameSignal,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<PlayerHealthUpdateSignal> playerHealthUpdateSignal,
                  std::shared_ptr<TutorialStartedSignal> tutorialStartedSignal,
                  std::shared_ptr<TutorialFinishedSignal> tutorialFinishedSignal,
                  Inject::Optional<GameTutorialShowSignal> gameTutorialShowSignal) {
        _player = std::move(player);
        _game = std::move(game);
        _switchToGameSignal = std::move(switchToGameSignal);
        _pushWindowSignal = std::move(pushWindowSignal);
        _playerHealthUpdateSignal = std::move(playerHealthUpdateSignal);
        _tutorialStartedSignal = std::move(tutorialStartedSignal);
        _tutorialFinishedSignal = std::move(tutorialFinishedSignal);
        _gameTutorialShowSignal = std::move(gameTutorialShowSignal);
    }

protected:
    void OnRegister() override;

private:
    void OnStartLevel();
    void RestartIfALifeIsLeft();

    std::shared_ptr<Player> _player;
    std::shared_ptr<Game> _game;
    std::shared_ptr<SwitchToGameSignal> _switchToGameSignal;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<PlayerHealthUpdateSignal> _playerHealthUpdateSignal;
    std::shared_ptr<TutorialStartedSignal> _tutorialStartedSignal;
    std::shared_ptr<TutorialFinishedSignal> _tutorialFinishedSignal;
    std::shared_ptr<GameTutorialShowSignal> _gameTutorialShowSignal;
};

}  // namespace Tidewell::Game
