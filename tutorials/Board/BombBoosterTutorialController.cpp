/*
 * Supplies the bomb booster's texts, cells and switches, from which the base class both plays the
 * tutorial and answers the checks.
 */
#include "tutorials/Board/BombBoosterTutorialController.h"

namespace Tidewell::Tutorials {

// Built once and then shared. The order of the cells is the order of the moves: move 0 teaches (1,
// 4), move 1 teaches (5, 8).
const BoosterLessons& BombBoosterTutorialController::Lessons() {
    static const BoosterLessons lessons{Game::BoosterType::Bomb,
                                        "BoosterShovel",
                                        "Tug boat removes\nboat or other objects\nin front of you! Try it!",
                                        {0.415f, 0.25f},
                                        {{activeSlot1X, activeSlot1Y}, {activeSlot2X, activeSlot2Y}},
                                        false,
                                        false,
                                        false};
    return lessons;
}

}  // namespace Tidewell::Tutorials
