#pragma once
// The rainbow boat's tutorial: three lessons, each on its cell; sends its steps to the analytics.
#include "tutorials/Board/BoosterTutorialController.h"

namespace Tidewell::Tutorials {

class JokerBoosterTutorialController : public BoosterTutorialOf<JokerBoosterTutorialController> {
public:
    static constexpr int activeSlot1X = 8, activeSlot1Y = 1;
    static constexpr int activeSlot2X = 5, activeSlot2Y = 1;
    static constexpr int activeSlot3X = 4, activeSlot3Y = 1;
    static const BoosterLessons& Lessons();

    using BoosterTutorialOf::BoosterTutorialOf;
};

}  // namespace Tidewell::Tutorials
