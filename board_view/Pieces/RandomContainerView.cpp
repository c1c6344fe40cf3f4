/*
 * Registers the random container's view as a UI component and, on initialisation, hands the
 * container's colours to the setup it inherits.
 */
#include "board_view/Pieces/RandomContainerView.h"

#include "board/Elements/Pieces/RandomContainer.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<RandomContainerView> registration;

}  // namespace

void RandomContainerView::Initialize(const RandomContainer& randomContainer) { Setup(randomContainer.Colors); }

}  // namespace Tidewell::Game
