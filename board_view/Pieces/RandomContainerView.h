#pragma once
// A random container: drawn and removed as a container.
#include "board_view/Pieces/ContainerView.h"

namespace Tidewell::Game {

class RandomContainer;

class RandomContainerView : public ContainerView {
public:
    void Initialize(const RandomContainer& randomContainer);
};

}  // namespace Tidewell::Game
