/*
 * Passes the model's direction and the car's layer into the setup shared with the head, and hands
 * an exit to PlayExit with the given velocity.
 */
#include "board_view/Obstacles/EscortDummyView.h"

#include "board/Elements/Dummies/EscortDummy.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<EscortDummyView> registration;

}  // namespace

void EscortDummyView::Initialize(const EscortDummy& escortDummy, bool hasIdle) {
    Setup(escortDummy.GetDirection(), hasIdle, CarLayer);
}

void EscortDummyView::Disappear(float velocity) { PlayExit(DisappearAnimationName, velocity); }

}  // namespace Tidewell::Game
