#pragma once
// What the moves-chest info window counts from: the moves towards the next chest and the moves a chest takes.
#include "core/Windows/WindowOptions.h"

namespace Tidewell::Meta {

class MovesChestInfoWindowOptions : public WindowOptions {
public:
    int CurrentChestProgress = 0;
    int StarsPerChest = 0;
};

}  // namespace Tidewell::Meta
