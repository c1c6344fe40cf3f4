#pragma once
// One row of the star tournament's table: the rank badge (and the rank as text past 3), the name, the points
// and, for a rewarded rank, the prize chest, opened once the rank reward is taken, whose tooltip lists the
// prize of the rank the row shows now.
// Settings (layout data): those of PrizeBoxRowView.
#include "events/Views/Common/PrizeBoxRowView.h"

namespace Tidewell::Events {

class StarTournamentTableWindowUserView : public PrizeBoxRowView {};

}  // namespace Tidewell::Events
