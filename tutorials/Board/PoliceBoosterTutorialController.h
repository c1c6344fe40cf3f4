#pragma once
// The patrol boat's tutorial: one lesson on one cell; sends no events, and waits a moment before it releases the interface.
#include "tutorials/Board/BoosterTutorialController.h"

namespace Tidewell::Tutorials {

class PoliceBoosterTutorialController : public BoosterTutorialController {
public:
    static constexpr int activeSlotX = 8, activeSlotY = 4;
    static const BoosterLessons& Lessons();

    explicit PoliceBoosterTutorialController(BoosterTutorialServices services);

    static bool ShouldBeShown(const Player& player, const Game::Game& game) {
        return BoosterTutorialController::ShouldBeShown(Lessons(), player, game);
    }
    static bool Active(const Game::Game& game, const Player& player) {
        return BoosterTutorialController::Active(Lessons(), game, player);
    }
    static bool WrongSlot(const Player& player, const Game::Game& game, Render::Vector2Int cell) {
        return BoosterTutorialController::WrongSlot(Lessons(), player, game, cell);
    }

    // The hand's tap on the taught cell.
    void SetAnimation(GameTutorialView& view);
};

}  // namespace Tidewell::Tutorials
