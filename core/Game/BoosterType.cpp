/*
 * Turns a booster name into its enum value through the JSON name table, and throws with the name
 * quoted when nothing matches.
 */
#include "core/Game/BoosterType.h"

#include <stdexcept>
#include <string>

namespace Tidewell::Game {

BoosterType ParseBoosterType(std::string_view name) {
    if (const auto type = Json::EnumFromName<BoosterType>(name)) return *type;
    throw std::runtime_error("Unknown booster type \"" + std::string(name) + "\"");
}

}  // namespace Tidewell::Game
