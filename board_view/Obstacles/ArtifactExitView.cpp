/*
 * Starts the view of an exit treasure by passing its direction and the two flags to the Setup
 * inherited from ArtifactView.
 */
#include "board_view/Obstacles/ArtifactExitView.h"

#include "board/Elements/Pieces/ArtifactExit.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<ArtifactExitView> registration;

}  // namespace

void ArtifactExitView::Initialize(const ArtifactExit& element, bool hasWaves, bool hasIdle) {
    Setup(element.GetDirection(), hasWaves, hasIdle);
}

}  // namespace Tidewell::Game
