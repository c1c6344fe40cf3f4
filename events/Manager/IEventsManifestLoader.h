#pragma once
// Where the events manager gets its manifest from.
#include <optional>

#include "events/Manager/EventsManifest.h"
#include "platform/engine/Task.h"

namespace Tidewell::Events {

class IEventsManifestLoader {
public:
    virtual ~IEventsManifestLoader() = default;
    // The manifest, or none when neither the backend nor the cache has one.
    virtual Engine::Task<std::optional<EventsManifest>> Load() = 0;
};

}  // namespace Tidewell::Events
