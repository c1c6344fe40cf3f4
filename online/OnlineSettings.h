#pragma once
// Addresses of the services outside the game ("Config/Online"). Empty means not configured: requests to it
// fail at once and the game goes on offline.
#include <string>

#include "platform/json/Fields.h"
#include "platform/json/Result.h"

#include <string_view>

namespace Tidewell {

struct OnlineSettings {
    std::string DateTimeServerURL;
    JSON_FIELDS(DateTimeServerURL)
};

// Read like every settings resource (core/Settings/SettingsReader.cpp).
[[nodiscard]] Json::Result ReadSettings(std::string_view text, OnlineSettings& settings);

}  // namespace Tidewell
