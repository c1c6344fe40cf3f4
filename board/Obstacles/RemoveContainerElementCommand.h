#pragma once
// The removal of a container that asks for a fixed list of chip colours.
#include "board/Elements/Dummies/ContainerDummy.h"
#include "board/Elements/Pieces/Container.h"
#include "board/Obstacles/ContainerRemoval.h"

namespace Tidewell::Game {

class RemoveContainerElementCommand : public ContainerRemoval<Container, ContainerDummy> {
public:
    INJECT(RemoveContainerElementCommand(std::shared_ptr<RemovalServices> services))
        : ContainerRemoval(std::move(services)) {}

protected:
    void OnColorTaken(Container& /*core*/) override {}
};

}  // namespace Tidewell::Game
