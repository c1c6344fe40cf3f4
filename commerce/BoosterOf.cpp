#include "commerce/BoosterOf.h"

#include <stdexcept>

#include "platform/engine/Log.h"

namespace Tidewell::Purchasing {

std::optional<Game::BoosterType> BoosterOf(const std::string& subtype, const std::string& productId) {
    try {
        return Game::ParseBoosterType(subtype);
    } catch (const std::runtime_error&) {
        // The catalogue's fault: the card shows what it can.
        Engine::Log::Error("Unknown booster {0} in the rewards of {1}", subtype, productId);
        return std::nullopt;
    }
}

}  // namespace Tidewell::Purchasing
