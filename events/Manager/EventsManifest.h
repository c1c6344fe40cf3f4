#pragma once
// The list of live-event records, in the backend's order (the manager's manifest order), and its two forms:
// the backend's reply (snake-case keys) and the cache file "events_manifest.json" (declared names, matched
// without regard to case). Records come from outside: one without an id, a type or its start and finish, or
// with a time that does not parse or lies outside the game clock's range, is logged and left out.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/GameEventPrototype.h"
#include "platform/json/Value.h"

namespace Tidewell::Events {

struct EventsManifest {
    std::vector<GameEventPrototype> Events;

    // The records of an array; anything but an array gives none.
    static std::optional<EventsManifest> FromBackend(const Json::Value& records);
    // The cache file's text; none (with `error` set) when it is no manifest.
    static std::optional<EventsManifest> FromCacheText(std::string_view text, std::string& error);
    std::string ToCacheText() const;

    // One record, or none with `error` set. `backendKeys`: snake case, else the declared names in any case.
    static std::optional<GameEventPrototype> ReadRecord(const Json::Value& record, bool backendKeys,
                                                        std::string& error);
    // ISO 8601 in UTC with its offset: "2026-12-28T15:00:00+00:00".
    static std::string FormatTime(std::int64_t unixSeconds);
};

}  // namespace Tidewell::Events
