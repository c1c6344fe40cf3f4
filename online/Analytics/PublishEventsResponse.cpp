/*
 * Parses a reply with snake-case key naming, so the field Status is read from "status".
 */
#include "online/Analytics/PublishEventsResponse.h"

#include "platform/json/Json.h"

namespace Tidewell::Analytics {

Json::Result ReadPublishEventsResponse(std::string_view text, PublishEventsResponse& response) {
    return Json::Read(text, response, Json::Naming::SnakeCase);
}

}  // namespace Tidewell::Analytics
