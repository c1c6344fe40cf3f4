#pragma once
// The rainbow boat's tutorial: three lessons, each on its cell; sends its steps to the analytics.
#include "tutorials/Board/BoosterTutorialController.h"

namespace Tidewell::Tutorials {

class JokerBoosterTutorialController : public BoosterTutorialController {
public:
    static constexpr int activeSlot1X = 8, activeSlot1Y = 1;
    static constexpr int activeSlot2X = 5, activeSlot2Y = 1;
    static constexpr int activeSlot3X = 4, activeSlot3Y = 1;
    static const BoosterLessons& Lessons();

    explicit JokerBoosterTutorialController(BoosterTutorialServices services);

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
