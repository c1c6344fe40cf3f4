#pragma once
// The out-of-moves window's answers: any new move count closes it; buying fires BuyMovesSignal; refusing
// first warns, once each, about the star tournament's stars, the score tournament's points and the
// cascading award's pieces a running event would lose, and only then closes the window and fires
// RejectMovesBuyingSignal.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/Views/Mediator.h"
#include "events/IEventsManager.h"
#include "game_ui/Windows/EndMovesSignals.h"
#include "game_ui/Windows/EndMovesWindow.h"

namespace Tidewell::Game {

class EndMovesWindowMediator : public Mediator<EndMovesWindow, EndMovesWindowMediator> {
public:
    INJECT_METHOD(std::shared_ptr<Game> game, std::shared_ptr<BuyMovesSignal> buyMovesSignal,
                  std::shared_ptr<RejectMovesBuyingSignal> rejectMovesBuyingSignal,
                  std::shared_ptr<MovesUpdateSignal> movesUpdateSignal,
                  Inject::Optional<Events::IEventsManager> eventsManager) {
        _game = std::move(game);
        _buyMovesSignal = std::move(buyMovesSignal);
        _rejectMovesBuyingSignal = std::move(rejectMovesBuyingSignal);
        _movesUpdateSignal = std::move(movesUpdateSignal);
        _eventsManager = std::move(eventsManager);
    }

protected:
    void OnRegister() override;

private:
    void OnRejectButtonClicked();

    std::shared_ptr<Game> _game;
    std::shared_ptr<BuyMovesSignal> _buyMovesSignal;
    std::shared_ptr<RejectMovesBuyingSignal> _rejectMovesBuyingSignal;
    std::shared_ptr<MovesUpdateSignal> _movesUpdateSignal;
    std::shared_ptr<Events::IEventsManager> _eventsManager;
    bool _starTournamentEventChecked = false;
    bool _scoreTournamentEventChecked = false;
    bool _cascadingAwardEventChecked = false;
};

}  // namespace Tidewell::Game
