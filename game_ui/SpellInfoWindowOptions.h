#pragma once
// The description of a battle stat or spell, shown as given (a rich text).
#include <string>

#include "core/Windows/WindowOptions.h"

namespace Tidewell::Game {

class SpellInfoWindowOptions : public WindowOptions {
public:
    std::string Description;
};

}  // namespace Tidewell::Game
