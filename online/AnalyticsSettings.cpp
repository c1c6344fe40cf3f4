/*
 * Fills the settings from JSON whose keys match the field names exactly.
 */
#include "online/AnalyticsSettings.h"

#include "platform/json/Json.h"

namespace Tidewell {

Json::Result ReadSettings(std::string_view text, AnalyticsSettings& settings) {
    return Json::Read(text, settings, Json::Naming::Exact);
}

}  // namespace Tidewell
