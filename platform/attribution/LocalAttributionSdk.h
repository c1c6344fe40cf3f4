#pragma once
// The attribution service of builds that talk to none: it reaches nobody, keeps the events it was given
// (for the developer tools and tests), and on Start() reports its conversion data and app-open attribution
// as failed at once, so whatever waits on them goes on with its other sources. A test may give it
// texts to report instead, as the service would deliver them.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/attribution/IAttributionSdk.h"

namespace Attribution {

struct SentEvent {
    std::string Name;
    EventValues Values;
};

class LocalAttributionSdk final : public IAttributionSdk {
public:
    static constexpr const char* NotConnected = "No attribution service in this build";

    void SetCustomerUserId(const std::string& id) override { _customerUserId = id; }
    void Init(const std::string& devKey, IAttributionReceiver& receiver) override;
    void Start() override;
    void SendEvent(const std::string& name, const EventValues& values) override;
    void Log(const std::string& method, const std::string& text) override;

    // The JSON texts Start() reports as received; none (the default) reports a failure.
    void SetConversionData(std::optional<std::string> text) { _conversionData = std::move(text); }
    void SetOpenAttributionData(std::optional<std::string> text) { _openAttributionData = std::move(text); }

    const std::string& CustomerUserId() const { return _customerUserId; }
    const std::vector<SentEvent>& SentEvents() const { return _sent; }
    bool Started() const { return _started; }

private:
    IAttributionReceiver* _receiver = nullptr;
    std::string _customerUserId;
    std::vector<SentEvent> _sent;
    std::optional<std::string> _conversionData;
    std::optional<std::string> _openAttributionData;
    bool _started = false;
};

}  // namespace Attribution
