#pragma once
// The settings resource "Config/MetaGame": the locations of the map, bottom first.
#include "lobby/LocationPrototype.h"
#include "platform/json/Fields.h"

#include <vector>

namespace Tidewell::Meta {

struct MetaGameSettings {
    std::vector<LocationPrototype> LocationCards;

    JSON_FIELDS(LocationCards)
};

}  // namespace Tidewell::Meta
