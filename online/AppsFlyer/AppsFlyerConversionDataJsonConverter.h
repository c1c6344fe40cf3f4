#pragma once
// How conversion data is read: an underscore before every capital after the first ("is_first_launch"),
// unknown keys skipped, date texts left as text.
#include "platform/json/Naming.h"

namespace Tidewell::EventLogger {

struct AppsFlyerConversionDataJsonConverter {
    static constexpr Json::Naming Settings = Json::Naming::SnakeCaseEachCapital;
};

}  // namespace Tidewell::EventLogger
