/*
 * Turns the stored booster names into enum values once and keeps the result.
 */
#include "events/EventReward.h"

#include "platform/engine/Log.h"
#include "platform/json/Enum.h"

namespace Tidewell::Events {

const std::vector<Game::BoosterType>& EventReward::BoostersTypes() const {
    // The optional tells "not parsed" from "parsed but empty", so unknown names are logged once;
    // names added to Boosters after this are not picked up.
    if (!_boostersTypes) {
        std::vector<Game::BoosterType> types;
        types.reserve(Boosters.size());
        for (const std::string& name : Boosters) {
            if (auto type = Json::EnumFromName<Game::BoosterType>(name)) types.push_back(*type);
            else Engine::Log::Error("Unknown booster {0} in an event reward is left out", name);
        }
        _boostersTypes = std::move(types);
    }
    return *_boostersTypes;
}

}  // namespace Tidewell::Events
