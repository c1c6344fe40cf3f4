#pragma once
// Reading cascading awards: the kind of an award from its stored name, and the booster a booster award pays.
#include <string_view>

#include "core/Game/BoosterType.h"
#include "events/CascadingAward.h"
#include "events/CascadingAwardType.h"

namespace Tidewell::Events {

class CascadingAwardsHelper {
public:
    // A name that is no kind's (exact) reads as None.
    static CascadingAwardType ParseType(std::string_view name);
    static CascadingAwardType GetType(const CascadingAward& award) { return award.Type(); }
    static const char* TypeName(CascadingAwardType type);
    // Police, Joker and Bomb; any other kind throws std::out_of_range naming "type".
    static Game::BoosterType GetBoosterType(CascadingAwardType type);
};

}  // namespace Tidewell::Events
