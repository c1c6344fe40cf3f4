#pragma once
// Conversion data of the attribution service in its typed form. Keys have an underscore before every capital
// after the first ("media_source", "af_status"; AppsFlyerConversionDataJsonConverter); other keys are skipped
// and dates stay text.
#include <string>

#include "platform/json/Fields.h"

namespace Tidewell::EventLogger {

struct AppsFlyerConversionData {
    std::string Campaign;
    std::string MediaSource;
    std::string AfStatus;
    std::string AfMessage;
    bool IsFirstLaunch = false;

    JSON_FIELDS(Campaign, MediaSource, AfStatus, AfMessage, IsFirstLaunch)
};

}  // namespace Tidewell::EventLogger
