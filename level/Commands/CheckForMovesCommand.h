#pragma once
// After a move that left no moves while goals remain: holds the board (an animation and the interface lock)
// and offers the extra moves of the next attempt; a level without a board is left alone. The offer's window
// opens only on a board with a free emitter; without one, or without any shop entry, nothing could answer
// the offer, so the hold is given back and the level is asked to finish at once.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "commerce/PurchaseManager.h"
#include "core/Settings/GameSettings.h"
#include "game_ui/Windows/EndMovesSignals.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class CheckForMovesCommand {
public:
    INJECT(CheckForMovesCommand(std::shared_ptr<Game> game,
                                Inject::Optional<Purchasing::PurchaseManager> purchaseManager,
                                const GameSettings& gameSettings, std::shared_ptr<EndMovesSignal> endMovesSignal,
                                std::shared_ptr<RequestGameFinishSignal> requestGameFinishSignal))
        : _game(std::move(game)), _purchaseManager(std::move(purchaseManager)), _gameSettings(gameSettings),
          _endMovesSignal(std::move(endMovesSignal)), _requestGameFinishSignal(std::move(requestGameFinishSignal)) {}

    void Execute();

private:
    std::shared_ptr<Game> _game;
    Inject::Optional<Purchasing::PurchaseManager> _purchaseManager;
    const GameSettings& _gameSettings;
    std::shared_ptr<EndMovesSignal> _endMovesSignal;
    std::shared_ptr<RequestGameFinishSignal> _requestGameFinishSignal;
};

}  // namespace Tidewell::Game
