/*
 * Declares the mediator and the state its handlers share: the game, the settings, an optional
 * generator and the signals. The injection method has to run before OnRegister, which dereferences
 * these fields without testing them. Some signals are listened to and others are fired in answer,
 * so the class holds both ends of the talk between level and view.
 */
#pragma once
// The moves panel's link to the level: the moves count, the next piece's preview, the launch's bubbles (the
// launch goes on when the burst's last bubble sets off) and the won level's leftover moves turned into points.
// Registered as "GameMovesPanelViewMediator": the lobby's screen panel has a mediator of the same class name.
#include <functional>
#include <memory>

#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/Queries/Generator.h"
#include "core/Game/BoosterType.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Views/Mediator.h"
#include "game_ui/Panels/MovesPanelView.h"
#include "platform/engine/Connection.h"

namespace Tidewell::Game {

class MovesPanelViewMediator : public Mediator<MovesPanelView, MovesPanelViewMediator> {
public:
    // The generator is the one optional dependency, and the handlers test it before use. The other
    // pointers are dereferenced unchecked and must not be null.
    INJECT_METHOD(std::shared_ptr<Game> game, Inject::Optional<Generator> generator,
                  std::shared_ptr<ApplicationSettings> applicationSettings,
                  std::shared_ptr<MovesUpdateSignal> movesUpdateSignal,
                  std::shared_ptr<MoveMadeStartSignal> moveMadeStartSignal,
                  std::shared_ptr<MoveMadeContinueSignal> moveMadeContinueSignal,
                  std::shared_ptr<GameFinishingSignal> gameFinishingSignal,
                  std::shared_ptr<AccureMovesScoreSignal> accureMovesScoreSignal,
                  std::shared_ptr<MovesScoreAccuredSignal> movesScoreAccuredSignal,
                  std::shared_ptr<AccruePointsSignal> accruePointsSignal,
                  std::shared_ptr<ForceColorSignal> forceColorSignal,
                  std::shared_ptr<UpdateNextMoveSignal> updateNextMoveSignal,
                  std::shared_ptr<BoosterActivationSignal> boosterActivationSignal,
                  std::shared_ptr<BoosterDeactivationSignal> boosterDeactivationSignal) {
        _game = std::move(game);
        _generator = std::move(generator);
        _applicationSettings = std::move(applicationSettings);
        _movesUpdateSignal = std::move(movesUpdateSignal);
        _moveMadeStartSignal = std::move(moveMadeStartSignal);
        _moveMadeContinueSignal = std::move(moveMadeContinueSignal);
        _gameFinishingSignal = std::move(gameFinishingSignal);
        _accureMovesScoreSignal = std::move(accureMovesScoreSignal);
        _movesScoreAccuredSignal = std::move(movesScoreAccuredSignal);
        _accruePointsSignal = std::move(accruePointsSignal);
        _forceColorSignal = std::move(forceColorSignal);
        _updateNextMoveSignal = std::move(updateNextMoveSignal);
        _boosterActivationSignal = std::move(boosterActivationSignal);
        _boosterDeactivationSignal = std::move(boosterDeactivationSignal);
    }

    // The booster controls' arming and disarming.
    void ActivationBooster(BoosterType type);
    // The argument does not affect the result: the preview goes to a booster the game still holds,
    // or else to the colour the generator restores.
    void DeactivationBooster(BoosterType type);

protected:
    // Ends by initializing the view from the game's current moves count, so the game has to hold
    // that count by then.
    void OnRegister() override;

private:
    // A booster is shown only while the game is unfinished; after that the generator's colour is
    // used even if a booster is still set.
    void OnUpdateNextMove();
    // Ends in _movesScoreAccuredSignal, fired at once when Moves is below 1 and otherwise when the
    // view's animation calls back.
    void AccureMovesScore();
    // Does no range check of its own: a colour that starts as a plain number has to be checked
    // before the cast, as the _forceColorSignal handler does.
    void ShowColor(ElementColor color) { View->UpdateNextElement(color); }

    // Read afresh in each handler, so changes to the moves, the boosters or Finished show at the
    // next signal without being copied here.
    std::shared_ptr<Game> _game;
    // May be null, and may also be set but not yet initialized; both are tested before a colour is
    // asked for.
    std::shared_ptr<Generator> _generator;
    std::shared_ptr<ApplicationSettings> _applicationSettings;
    std::shared_ptr<MovesUpdateSignal> _movesUpdateSignal;
    std::shared_ptr<MoveMadeStartSignal> _moveMadeStartSignal;
    // Fired by this class, not listened to, as are _movesScoreAccuredSignal and
    // _accruePointsSignal.
    std::shared_ptr<MoveMadeContinueSignal> _moveMadeContinueSignal;
    std::shared_ptr<GameFinishingSignal> _gameFinishingSignal;
    std::shared_ptr<AccureMovesScoreSignal> _accureMovesScoreSignal;
    std::shared_ptr<MovesScoreAccuredSignal> _movesScoreAccuredSignal;
    std::shared_ptr<AccruePointsSignal> _accruePointsSignal;
    std::shared_ptr<ForceColorSignal> _forceColorSignal;
    std::shared_ptr<UpdateNextMoveSignal> _updateNextMoveSignal;
    std::shared_ptr<BoosterActivationSignal> _boosterActivationSignal;
    std::shared_ptr<BoosterDeactivationSignal> _boosterDeactivationSignal;
    // Kept outside _connections, so that clearing that set does not cut off the accrual of points.
    Engine::Connection _accureMove;
};

}  // namespace Tidewell::Game
