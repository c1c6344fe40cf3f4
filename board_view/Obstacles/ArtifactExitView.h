#pragma once
// A treasure that leaves through an exit cell; it looks and behaves as ArtifactView, from its own template.
#include "board_view/Obstacles/ArtifactView.h"
#include "core/Views/ViewFactory.h"

namespace Tidewell::Game {

class ArtifactExit;

class ArtifactExitView : public ArtifactView {
public:
    using Factory = ViewFactory<ArtifactExitView>;

    void Initialize(const ArtifactExit& element, bool hasWaves, bool hasIdle);
};

}  // namespace Tidewell::Game
