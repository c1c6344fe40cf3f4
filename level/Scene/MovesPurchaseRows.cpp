/*
 * Declares EndMovesSignal and gives the check, the purchase and the refusal one command each.
 * CheckForMovesSignal is declared earlier, in GameInstaller's DeclareUnboundSignals, which
 * therefore has to run first.
 */
#include "level/Scene/MovesPurchaseRows.h"

#include "board/GameSignals.h"
#include "game_ui/Windows/EndMovesSignals.h"
#include "level/Commands/BuyMovesCommand.h"
#include "level/Commands/CheckForMovesCommand.h"
#include "level/Commands/RejectMovesBuyingCommand.h"

namespace Tidewell::Game {

void BindMovesPurchaseRows(Inject::Container& container) {
    container.DeclareSignal<EndMovesSignal>();
    container.BindSignal<CheckForMovesSignal>().ToCommand<CheckForMovesCommand>();
    container.BindSignal<BuyMovesSignal>().ToCommand<BuyMovesCommand>();
    container.BindSignal<RejectMovesBuyingSignal>().ToCommand<RejectMovesBuyingCommand>();
}

}  // namespace Tidewell::Game
