/*
 * Supplies the joker booster's lesson data, with analytics events switched on, to the shared
 * tutorial code.
 */
#include "tutorials/Board/JokerBoosterTutorialController.h"

namespace Tidewell::Tutorials {

// Cells go by move: (8, 1), then (5, 1), then (4, 1). The second true stops the hand once the
// booster is armed.
const BoosterLessons& JokerBoosterTutorialController::Lessons() {
    static const BoosterLessons lessons{
        Game::BoosterType::Joker,
        "BoosterGlove",
        "The Rainbow Boat changes\ncolor to the boat's color\nthat standing in front\nof it or to turn out a match!",
        {0.345f, 0.3f},
        {{activeSlot1X, activeSlot1Y}, {activeSlot2X, activeSlot2Y}, {activeSlot3X, activeSlot3Y}},
        true,
        true,
        false};
    return lessons;
}

}  // namespace Tidewell::Tutorials
