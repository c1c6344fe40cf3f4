#pragma once
// What board input asks of the three booster tutorials (joker, bomb, police) together: whether one of them
// runs for this level and player, and whether a cell is one that tutorial does not let the player press. The
// tutorials bind it in the game scene; without a binding no booster tutorial runs.
#include "board/Game.h"
#include "platform/render/Vector2Int.h"

namespace Tidewell::Game {

class IBoosterTutorials {
public:
    virtual ~IBoosterTutorials() = default;
    virtual bool Active(const Game& game) const = 0;
    virtual bool WrongSlot(const Game& game, Render::Vector2Int position) const = 0;
};

}  // namespace Tidewell::Game
