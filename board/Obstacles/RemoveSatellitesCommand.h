#pragma once
// The satellites' clearing: once every satellite is down to level 1, all of them leave the board together,
// as disappearances, and the clearing answers at once.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "platform/inject/Inject.h"

#include <memory>

namespace Tidewell::Game {

class RemoveSatellitesCommand {
public:
    INJECT(RemoveSatellitesCommand(Game& game, std::shared_ptr<RemoveElementSignal> removeElement,
                                   std::shared_ptr<SatellitesRemovingFinishSignal> removingFinish))
        : _game(game), _removeElement(std::move(removeElement)), _removingFinish(std::move(removingFinish)) {}

    void Execute();

    // Every satellite on the board stands at level 1 (also when there is none).
    static bool CheckActiveSatellites(const Game& game);

private:
    Game& _game;
    std::shared_ptr<RemoveElementSignal> _removeElement;
    std::shared_ptr<SatellitesRemovingFinishSignal> _removingFinish;
};

}  // namespace Tidewell::Game
