#pragma once
// Score points per board event; a match scores its length times the value for its size.
#include "platform/json/Fields.h"

namespace Tidewell::Game {

struct GamePoints {
    int Match3 = 0;
    int Match4 = 0;
    int Match5 = 0;
    int Booster = 0;
    int Chip = 0;
    int ChipMultipliert = 0;
    int Pad = 0;
    int Artifact = 0;
    int Escort = 0;
    int Buoy = 0;
    int Shell = 0;
    int Spread = 0;
    int Move = 0;

    JSON_FIELDS(Match3, Match4, Match5, Booster, Chip, ChipMultipliert, Pad, Artifact, Escort, Buoy, Shell, Spread,
                Move)
};

}  // namespace Tidewell::Game
