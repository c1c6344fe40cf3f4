#pragma once
// A community or support page for one social-network type.
#include "platform/json/Fields.h"

#include <string>

namespace Tidewell {

struct PlatformLink {
    int ApiType = 0;
    std::string Link;

    JSON_FIELDS(ApiType, Link)
};

}  // namespace Tidewell
