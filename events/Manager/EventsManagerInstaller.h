#pragma once
// The live events in the project container: the factory with the registered kinds, the manager (ticked every
// frame), the manifest source and the state store.
#include <memory>
#include <string>

#include "events/Manager/GameEventFactory.h"
#include "platform/inject/Container.h"

namespace Tidewell::Events {

class EventsManagerInstaller {
public:
    static void Install(Inject::Container& container);
    // The kinds built from a manifest, by type key; a key the manifest names without a kind here is logged.
    static void RegisterEventTypes(GameEventTypes& types);
};

}  // namespace Tidewell::Events
