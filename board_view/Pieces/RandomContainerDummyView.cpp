/*
 * Puts a random container's further cell on the base layer and registers the view as a UI
 * component; nothing is read from the dummy itself.
 */
#include "board_view/Pieces/RandomContainerDummyView.h"

#include "board/Elements/Dummies/RandomContainerDummy.h"
#include "board_view/FieldViewUtils.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<RandomContainerDummyView> registration;

}  // namespace

void RandomContainerDummyView::Initialize(const RandomContainerDummy& dummy) {
    (void)dummy;
    InitLayer(FieldViewUtils::Layers::Base);
}

}  // namespace Tidewell::Game
