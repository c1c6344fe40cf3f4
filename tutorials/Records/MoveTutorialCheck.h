#pragma once
// Whether the board can play a per-move step: every cell it names lies on the board, and when it lets only
// some cells answer, one of them is a free emitter a move can start from. A step that fails would hold the
// board for good, so the pipeline ends the level's tutorial instead.
#include <optional>
#include <string>

#include "board/Game.h"

namespace Tidewell::Tutorials {

struct MoveTutorialCheck {
    // Why the step cannot be played; none when it can.
    static std::optional<std::string> Fault(const Game::Game& game, const Game::GameTutorialOptions& options);
};

}  // namespace Tidewell::Tutorials
