#pragma once
// The settings resource "Config/MetaGame": the locations of the map, bottom first.
#include "core/Meta/LocationPrototype.h"
#include "platform/json/Fields.h"

#include <vector>

namespace Tidewell::Meta {

struct MetaGameSettings {
    static constexpr const char* ResourceName = "Config/MetaGame";
    std::vector<LocationPrototype> LocationCards;

    JSON_FIELDS(LocationCards)
};

}  // namespace Tidewell::Meta
