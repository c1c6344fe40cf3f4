#pragma once
// The scene object that starts the attribution service and receives its callbacks. Conversion data and
// app-open attribution each arrive once: the first callback of a kind completes its task, later ones change
// nothing. A failure completes the task with none.
#include <memory>
#include <optional>
#include <string>

#include "platform/attribution/IAttributionSdk.h"
#include "platform/engine/Component.h"
#include "platform/engine/Task.h"
#include "platform/json/Value.h"

namespace Tidewell::EventLogger {

class AFManager final : public Engine::Component, public Attribution::IAttributionReceiver {
public:
    using AttributionData = std::optional<Json::Value>;  // an object of the service's keys

    // Shares the service, so it stays valid for as long as the object that receives its callbacks.
    explicit AFManager(std::shared_ptr<Attribution::IAttributionSdk> sdk) : _sdk(std::move(sdk)) {}

    // The application id is not passed on: the phone service takes none.
    void Initialize(const std::string& devKey, const std::string& appID);
    bool Initialized() const { return _initialized; }

    Engine::Task<AttributionData> GetConversionDataAsync() const { return _conversionDataCompletionSource.GetTask(); }
    Engine::Task<AttributionData> GetOpenAttributionDataAsync() const {
        return _openAttributionDataCompletionSource.GetTask();
    }

    void OnConversionDataSuccess(const std::string& conversionData) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& attributionData) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

private:
    static AttributionData ToMap(const std::string& text);

    std::shared_ptr<Attribution::IAttributionSdk> _sdk;
    Engine::TaskCompletionSource<AttributionData> _conversionDataCompletionSource;
    Engine::TaskCompletionSource<AttributionData> _openAttributionDataCompletionSource;
    bool _initialized = false;
};

}  // namespace Tidewell::EventLogger
