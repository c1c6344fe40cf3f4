#pragma once
// A random container: drawn and removed as a container.
#include "board_view/Pieces/ContainerView.h"
#include "core/Views/ViewFactory.h"

namespace Tidewell::Game {

class RandomContainer;

class RandomContainerView : public ContainerView {
public:
    using Factory = ViewFactory<RandomContainerView>;

    void Initialize(const RandomContainer& randomContainer);
};

}  // namespace Tidewell::Game
