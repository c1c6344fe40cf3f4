#pragma once
#include <string>

namespace Tidewell::Analytics {

// One queued event: its id (a lower-case GUID) and its JSON object exactly as uploaded.
struct EventDataRow {
    std::string Id;
    std::string SerializedDictionary;
    bool operator==(const EventDataRow&) const = default;
};

}  // namespace Tidewell::Analytics
