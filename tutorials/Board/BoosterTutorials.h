#pragma once
// Board input's view of the three booster tutorials together: one of them holds the level's first moves,
// and a cell outside its lesson is refused.
#include <memory>

#include "board/Turn/IBoosterTutorials.h"
#include "core/Player/Player.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Tutorials {

class BoosterTutorials final : public Game::IBoosterTutorials {
public:
    INJECT(BoosterTutorials(std::shared_ptr<Player> player)) : _player(std::move(player)) {}

    bool Active(const Game::Game& game) const override;
    bool WrongSlot(const Game::Game& game, Render::Vector2Int position) const override;

private:
    std::shared_ptr<Player> _player;
};

}  // namespace Tidewell::Tutorials
