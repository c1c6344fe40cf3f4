/*
 * Turns the attribution service's callback texts into one-shot task results. Initialize hands this
 * object to the service as its receiver; each callback logs its text and then tries to complete
 * the source of its kind, which resumes whoever awaits that task.
 */
#include "online/AppsFlyer/AFManager.h"

#include "platform/json/Json.h"

namespace Tidewell::EventLogger {

void AFManager::Initialize(const std::string& devKey, const std::string&) {
    _sdk->Init(devKey, *this);
    _sdk->Start();
    _initialized = true;
}

AFManager::AttributionData AFManager::ToMap(const std::string& text) {
    Json::Value value;
    // Valid JSON that is no object, such as 3 or [], also gives none, so whoever gets a value can
    // look up keys at once.
    if (!Json::Read(text, value) || !value.IsObject()) return std::nullopt;
    return value;
}

void AFManager::OnConversionDataSuccess(const std::string& conversionData) {
    _sdk->Log("onConversionDataSuccess", conversionData);
    _conversionDataCompletionSource.TrySetResult(ToMap(conversionData));
}

void AFManager::OnConversionDataFail(const std::string& error) {
    _sdk->Log("onConversionDataFail", error);
    _conversionDataCompletionSource.TrySetResult(std::nullopt);
}

void AFManager::OnAppOpenAttribution(const std::string& attributionData) {
    _sdk->Log("onAppOpenAttribution", attributionData);
    _openAttributionDataCompletionSource.TrySetResult(ToMap(attributionData));
}

void AFManager::OnAppOpenAttributionFailure(const std::string& error) {
    _sdk->Log("onAppOpenAttributionFailure", error);
    _openAttributionDataCompletionSource.TrySetResult(std::nullopt);
}

}  // namespace Tidewell::EventLogger
