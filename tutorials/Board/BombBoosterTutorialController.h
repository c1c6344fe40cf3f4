#pragma once
// The tug boat's tutorial: two lessons; sends no events, and keeps the hand at the button until the cell's step.
#include "tutorials/Board/BoosterTutorialController.h"

namespace Tidewell::Tutorials {

class BombBoosterTutorialController : public BoosterTutorialOf<BombBoosterTutorialController> {
public:
    static constexpr int activeSlot1X = 1, activeSlot1Y = 4;
    static constexpr int activeSlot2X = 5, activeSlot2Y = 8;
    static const BoosterLessons& Lessons();

    using BoosterTutorialOf::BoosterTutorialOf;
};

}  // namespace Tidewell::Tutorials
