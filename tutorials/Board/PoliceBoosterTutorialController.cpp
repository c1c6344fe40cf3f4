/*
 * Supplies the police booster's single lesson to the shared tutorial code and can start the hand's
 * tap on its cell.
 */
#include "tutorials/Board/PoliceBoosterTutorialController.h"

namespace Tidewell::Tutorials {

// With one cell, only move 0 at (8, 4) is held. The last flag adds a settling pause before
// ReleaseUI.
const BoosterLessons& PoliceBoosterTutorialController::Lessons() {
    static const BoosterLessons lessons{Game::BoosterType::Police,
                                        "BoosterRocket",
                                        "Patrol boat removes\nall boats and others\nobjects in a row! Try it!",
                                        {0.3525f, 0.3f},
                                        {{activeSlotX, activeSlotY}},
                                        false,
                                        false,
                                        true};
    return lessons;
}

// The returned track is dropped, so a caller cannot wait here for the tap to finish.
void PoliceBoosterTutorialController::SetAnimation(GameTutorialView& view) {
    (void)view.StartHandAnimation({activeSlotX, activeSlotY}, GameTutorialView::TapAnimation);
}

}  // namespace Tidewell::Tutorials
