#pragma once
// The player level from which one booster is available.
#include "core/Game/BoosterType.h"
#include "platform/json/Fields.h"

#include <string>

namespace Tidewell {

struct BoosterAccessLevel {
    std::string Type;
    int Level = 0;

    // `Type` read as a booster name, exactly; any other text throws std::runtime_error naming it.
    Game::BoosterType BoosterType() const;

    JSON_FIELDS(Type, Level)
};

}  // namespace Tidewell
