#pragma once
// The removal of a container of random colours: after each colour it takes, the colours it still wants that
// the board deals are dealt anew among the board's colours, repeated colours staying repeated and different
// ones different.
#include "board/Elements/Dummies/RandomContainerDummy.h"
#include "board/Elements/Pieces/RandomContainer.h"
#include "board/Obstacles/ContainerRemoval.h"
#include "board/Queries/Generator.h"
#include "core/Random/GameplayRandom.h"

#include <map>
#include <vector>

namespace Tidewell::Game {

class RemoveRandomContainerElementCommand : public ContainerRemoval<RandomContainer, RandomContainerDummy> {
public:
    INJECT(RemoveRandomContainerElementCommand(std::shared_ptr<RemovalServices> services, Generator& generator,
                                               GameplayRandom& random))
        : ContainerRemoval(std::move(services)), _generator(generator), _random(random) {}

    std::vector<ElementColor> GenerateNewColors(const std::vector<ElementColor>& colors);
    // Each colour the board deals goes to a different one of the board's colours, drawn at random; a colour
    // the board does not deal stays itself.
    std::map<ElementColor, ElementColor> GenerateColorSubstitutes(const std::vector<ElementColor>& distinctColors);

protected:
    void OnColorTaken(RandomContainer& core) override;

private:
    Generator& _generator;
    GameplayRandom& _random;
};

}  // namespace Tidewell::Game
