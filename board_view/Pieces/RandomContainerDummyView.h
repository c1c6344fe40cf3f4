#pragma once
// A further cell of a random container: as a container's.
#include "board_view/Pieces/ContainerDummyView.h"
#include "core/Views/ViewFactory.h"

namespace Tidewell::Game {

class RandomContainerDummy;

class RandomContainerDummyView : public ContainerDummyView {
public:
    using Factory = ViewFactory<RandomContainerDummyView>;

    void Initialize(const RandomContainerDummy& dummy);
};

}  // namespace Tidewell::Game
