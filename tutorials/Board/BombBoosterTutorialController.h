#pragma once
// The tug boat's tutorial: two lessons; sends no events, and keeps the hand at the button until the cell's step.
#include "tutorials/Board/BoosterTutorialController.h"

namespace Tidewell::Tutorials {

class BombBoosterTutorialController : public BoosterTutorialController {
public:
    static constexpr int activeSlot1X = 1, activeSlot1Y = 4;
    static constexpr int activeSlot2X = 5, activeSlot2Y = 8;
    static const BoosterLessons& Lessons();

    explicit BombBoosterTutorialController(BoosterTutorialServices services);

    static bool ShouldBeShown(const Player& player, const Game::Game& game) {
        return BoosterTutorialController::ShouldBeShown(Lessons(), player, game);
    }
    static bool Active(const Game::Game& game, const Player& player) {
        return BoosterTutorialController::Active(Lessons(), game, player);
    }
    static bool WrongSlot(const Player& player, const Game::Game& game, Render::Vector2Int cell) {
        return BoosterTutorialController::WrongSlot(Lessons(), player, game, cell);
    }
};

}  // namespace Tidewell::Tutorials
