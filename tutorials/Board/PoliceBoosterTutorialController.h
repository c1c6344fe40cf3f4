#pragma once
// The patrol boat's tutorial: one lesson on one cell; sends no events, and waits a moment before it releases the interface.
#include "tutorials/Board/BoosterTutorialController.h"

namespace Tidewell::Tutorials {

class PoliceBoosterTutorialController : public BoosterTutorialOf<PoliceBoosterTutorialController> {
public:
    static constexpr int activeSlotX = 8, activeSlotY = 4;
    static const BoosterLessons& Lessons();

    using BoosterTutorialOf::BoosterTutorialOf;

    // The hand's tap on the taught cell.
    void SetAnimation(GameTutorialView& view);
};

}  // namespace Tidewell::Tutorials
