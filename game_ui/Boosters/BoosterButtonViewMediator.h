/*
 * One base class holds all the logic, and three small subclasses fix the booster at construction
 * so that each can be registered under its own type. The injected pointers are used without null
 * checks, so all of them must be set before OnRegister runs, unlike the view's optional ones.
 * Stock, moves and flights come in as signals and presses as the view's event; only the activate
 * and deactivate signals go out.
 */
#pragma once
// The mediator of one booster button: the player's stock and the booster's lock, the moves left, flying
// boosters of its type, and the press that arms the booster or disarms the armed one. The three buttons'
// mediators differ only in their booster.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/Player/Player.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "core/Views/ViewState.h"
#include "game_ui/Boosters/BoosterButtonView.h"

namespace Tidewell::Game {

class BoosterButtonViewMediator : public Mediator<BoosterButtonView, BoosterButtonViewMediator> {
public:
    explicit BoosterButtonViewMediator(BoosterType type) : _type(type) {}

    INJECT_METHOD(std::shared_ptr<Player> player, std::shared_ptr<Game> game,
                  std::shared_ptr<ActivateBoosterSignal> activateBoosterSignal,
                  std::shared_ptr<DeactivateBoosterSignal> deactivateBoosterSignal,
                  std::shared_ptr<PlayerBoostersUpdateSignal> playerBoostersUpdateSignal,
                  std::shared_ptr<MovesUpdateSignal> movesUpdateSignal,
                  std::shared_ptr<BoosterBonusCollectSignal> boosterBonusCollectSignal,
                  std::shared_ptr<ViewState> viewState) {
        _player = std::move(player);
        _game = std::move(game);
        _activateBoosterSignal = std::move(activateBoosterSignal);
        _deactivateBoosterSignal = std::move(deactivateBoosterSignal);
        _playerBoostersUpdateSignal = std::move(playerBoostersUpdateSignal);
        _movesUpdateSignal = std::move(movesUpdateSignal);
        _boosterBonusCollectSignal = std::move(boosterBonusCollectSignal);
        _viewState = std::move(viewState);
    }

protected:
    void OnRegister() override;

private:
    // The amount is the new total, as the booster commands read it from the player after the
    // change.
    void OnBoostersUpdate(BoosterType type, int amount);
    // The stock is not tested here: with none left the activate signal still goes out, and
    // ActivateBoosterCommand is where the lack is found.
    void OnToggleButtonClicked();
    void OnBoosterBonusCollect(Purchasing::BaseFlyBonusView* view);

    // Set by the constructor alone; it picks the stock changes and flights passed to the view and
    // the booster a press arms.
    BoosterType _type;
    std::shared_ptr<Player> _player;
    std::shared_ptr<Game> _game;
    std::shared_ptr<ActivateBoosterSignal> _activateBoosterSignal;
    std::shared_ptr<DeactivateBoosterSignal> _deactivateBoosterSignal;
    std::shared_ptr<PlayerBoostersUpdateSignal> _playerBoostersUpdateSignal;
    std::shared_ptr<MovesUpdateSignal> _movesUpdateSignal;
    std::shared_ptr<BoosterBonusCollectSignal> _boosterBonusCollectSignal;
    std::shared_ptr<ViewState> _viewState;
};

// The registration names just the type and passes no booster, so the constructor without arguments
// supplies it.
class PoliceButtonViewMediator : public BoosterButtonViewMediator {
public:
    PoliceButtonViewMediator() : BoosterButtonViewMediator(BoosterType::Police) {}
};

class BombButtonViewMediator : public BoosterButtonViewMediator {
public:
    BombButtonViewMediator() : BoosterButtonViewMediator(BoosterType::Bomb) {}
};

class JokerButtonViewMediator : public BoosterButtonViewMediator {
public:
    JokerButtonViewMediator() : BoosterButtonViewMediator(BoosterType::Joker) {}
};

}  // namespace Tidewell::Game
