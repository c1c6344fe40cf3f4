#pragma once
// The mark step at the end of a move: one chip drawn at random among those not beside a marked chip gets a
// mark, and its view shows it. It answers with no signal; the move goes on after its own pause.
#include "board/Game.h"
#include "board/Obstacles/IChipMarkViews.h"
#include "core/Random/GameplayRandom.h"
#include "platform/inject/Inject.h"

#include <memory>
#include <vector>

namespace Tidewell::Game {

class Chip;

class SpawnMarkCommand {
public:
    INJECT(SpawnMarkCommand(Game& game, GameplayRandom& random, Inject::Optional<IChipMarkViews> views))
        : _game(game), _random(random), _views(std::move(views)) {}

    void Execute();

    // Chips free to take a mark, in board order: idle real chips without a mark and with no marked chip
    // beside them.
    static std::vector<std::shared_ptr<Chip>> Candidates(const SlotMatrix& field);

private:
    Game& _game;
    GameplayRandom& _random;
    Inject::Optional<IChipMarkViews> _views;
};

}  // namespace Tidewell::Game
