#pragma once
// The analytics and attribution services ("Config/Analytics"). Keys and the signing prefix are secrets
// shared with the services: they live here, never in code, and are never logged. An empty address means not
// configured: uploads fail at once and the rows wait in the local database.
#include <string>
#include <string_view>

#include "platform/json/Fields.h"

namespace Tidewell {

struct AnalyticsSettings {
    static constexpr const char* ResourceName = "Config/Analytics";
    // Ends in "/v1/"; the method path is appended directly.
    std::string TWSAnalyticsURL;
    // 256 lower-case hex digits; only makes the auth token.
    std::string TWSAnalyticsKey;
    double TWSAnalyticsTimeoutSeconds = 30.0;
    // Ends in "/v2/".
    std::string TallybirdURL;
    // 2048 lower-case hex digits; only makes the auth token.
    std::string TallybirdKey;
    double TallybirdTimeoutSeconds = 45.0;
    // The five characters that open every signed text, shared with the services and the backend.
    std::string SignaturePrefix;
    // The attribution service's developer key (22 letters and digits).
    std::string AppsFlyerDevKey;
    JSON_FIELDS(TWSAnalyticsURL, TWSAnalyticsKey, TWSAnalyticsTimeoutSeconds, TallybirdURL, TallybirdKey,
                TallybirdTimeoutSeconds, SignaturePrefix, AppsFlyerDevKey)
};

}  // namespace Tidewell
