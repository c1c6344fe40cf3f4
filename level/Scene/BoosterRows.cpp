/*
 * Connects the booster and bonus signals to the scene's container. Four signals are declared with
 * no command attached, and the six bound after them each lead to one command.
 */
#include "level/Scene/BoosterRows.h"

#include "board/BoardSignals.h"
#include "board/GameSignals.h"
#include "game_ui/Boosters/BoosterCommands.h"
#include "game_ui/Boosters/GarageCommands.h"

namespace Tidewell::Game {

void BindBoosterRows(Inject::Container& c) {
    c.DeclareSignal<BoosterActivationSignal>();
    c.DeclareSignal<BoosterDeactivationSignal>();
    c.DeclareSignal<BoosterUsedSignal>();
    c.DeclareSignal<AccrueBonusProgressSignal>();
    // Each request has its own command, so a new one needs its own row here.
    c.BindSignal<ActivateBoosterSignal>().ToCommand<ActivateBoosterCommand>();
    c.BindSignal<DeactivateBoosterSignal>().ToCommand<DeactivateBoosterCommand>();
    c.BindSignal<ApplyBoosterSignal>().ToCommand<ApplyBoosterCommand>();
    c.BindSignal<BuyBoosterSignal>().ToCommand<BuyBoosterCommand>();
    c.BindSignal<AccrueBonusSignal>().ToCommand<AccrueBonusCommand>();
    c.BindSignal<ActivateAccruedBonusSignal>().ToCommand<ActivateAccruedBonusCommand>();
}

}  // namespace Tidewell::Game
