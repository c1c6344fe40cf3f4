#pragma once
// The install-attribution service as the game sees it: identify the user, start with a developer key and a
// receiver of its callbacks, send named events with text values. Callbacks come on the main thread.
// The receiver must outlive the service's use of it (the game's receiver lives for the whole run).
#include <string>
#include <utility>
#include <vector>

#include "platform/attribution/IAttributionReceiver.h"

namespace Attribution {

// Event values in the order they were added.
using EventValues = std::vector<std::pair<std::string, std::string>>;

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void Init(const std::string& devKey, IAttributionReceiver& receiver) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const EventValues& values) = 0;
    // The service's own log line.
    virtual void Log(const std::string& method, const std::string& text) = 0;
};

}  // namespace Attribution
