#pragma once
// The removal of a chest. A disappearance takes the common removal. Any other hit that an open chest (level
// 1) accepts counts once towards the first chest goal, and when that goal is reached every chest still on
// the level's chest cells disappears half a second later; a closed chest, or a level without a chest goal,
// takes nothing from the hit. The chest itself stays: the common removal that runs after this one replaces
// it by a new chest of its level.
#include "board/Removal/RemoveElementCommand.h"

namespace Tidewell::Game {

class RemoveChestElementCommand : public RemoveElementCommand {
public:
    static constexpr float RemoveAllDelay = 0.5F;  // seconds of game time

    INJECT(RemoveChestElementCommand(std::shared_ptr<RemovalServices> services))
        : RemoveElementCommand(std::move(services)) {}

protected:
    void InternalExecute(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options) override;

private:
    void RemoveAllChests();
};

}  // namespace Tidewell::Game
