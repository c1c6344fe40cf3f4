#pragma once
// One row of the race table: the rank (a badge for ranks 1 to 3, the number beside a badge beyond), the name,
// the points and, where the rank has a prize, the prize box whose tooltip lists it. The table never draws
// the box opened.
// Settings (layout data): those of PrizeBoxRowView.
#include "events/Views/Common/PrizeBoxRowView.h"

namespace Tidewell::Events {

class RaceTableWindowUserView : public PrizeBoxRowView {};

}  // namespace Tidewell::Events
