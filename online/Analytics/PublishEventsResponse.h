#pragma once
// The services' reply to an upload: {status, time, result}. Keys that the record lacks are ignored; a
// missing or null key leaves its field at the default.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Fields.h"
#include "platform/json/Result.h"

namespace Tidewell::Analytics {

enum class ServerResponseStatus {
    Success = 0,
    InvalidToken = 1,
    InvalidBody = 2,
    InvalidProject = 3,
    InvalidBase = 4,
    InvalidData = 5,
    ServerError = 500,
};

struct PublishEventsResponse {
    int Status = 0;
    std::int64_t Time = 0;
    std::optional<std::vector<std::string>> Result;
    JSON_FIELDS(Status, Time, Result)

    bool Succeeded() const { return Status == static_cast<int>(ServerResponseStatus::Success); }
};

[[nodiscard]] Json::Result ReadPublishEventsResponse(std::string_view text, PublishEventsResponse& response);

}  // namespace Tidewell::Analytics
