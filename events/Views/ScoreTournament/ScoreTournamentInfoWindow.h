#pragma once
// The score tournament's rules, opened from its table: an info window whose pages are layout data; a click
// anywhere on it closes it.
#include "core/Windows/InfoWindow.h"

namespace Tidewell::Events {

class ScoreTournamentInfoWindow : public InfoWindow {
public:
    static constexpr const char* Layout = "Layouts/Events/ScoreTournamentInfoWindow";
};

}  // namespace Tidewell::Events
