/*
 * Collects the attribution service's callbacks as raw text and parses conversion data only when it
 * is asked for. The callbacks complete one-shot sources; GetConversionDataAsync starts a routine
 * that waits on the conversion source, parses the text and completes a separate task for that
 * caller. A request may therefore come before or after the callback, and repeated requests each
 * parse the same text anew.
 */
#include "online/AppsFlyer/AppsFlyerTrackerCallbacks.h"

#include "online/AppsFlyer/AppsFlyerConversionDataJsonConverter.h"
#include "platform/engine/Log.h"
#include "platform/json/Json.h"

namespace Tidewell::EventLogger {

void AppsFlyerTrackerCallbacks::Awake() { Engine::Log::Info("AppsFlyerTrackerCallbacks created and initialized"); }

AppsFlyerTrackerCallbacks::ConversionData AppsFlyerTrackerCallbacks::ParseConversionData(const std::string& text) {
    // An empty text counts as no data and, unlike one that does not parse, is not logged as an
    // error.
    if (text.empty()) return std::nullopt;
    AppsFlyerConversionData data;
    // A failed read returns none rather than data, so a partly filled record never reaches the
    // caller.
    if (Json::Result read = Json::Read(text, data, AppsFlyerConversionDataJsonConverter::Settings); !read) {
        Engine::Log::Error("Unable to parse appsflyer conversion data: {0}", read.Error());
        return std::nullopt;
    }
    return data;
}

Engine::Task<AppsFlyerTrackerCallbacks::ConversionData> AppsFlyerTrackerCallbacks::GetConversionDataAsync() {
    // Shared because this method returns before the routine is done: the routine's copy keeps the
    // source alive until it is completed.
    auto done = std::make_shared<Engine::TaskCompletionSource<ConversionData>>();
    Engine::Task<ConversionData> task = done->GetTask();
    StartRoutine(ReadConversionData(done));
    return task;
}

Engine::Routine AppsFlyerTrackerCallbacks::ReadConversionData(
    std::shared_ptr<Engine::TaskCompletionSource<ConversionData>> done) {
    Engine::Task<Text> received = _conversionDataSource.GetTask();
    const Text text = co_await received;
    // None from the failure callback is passed on without parsing, so it adds no parse error to
    // the log.
    done->TrySetResult(text ? ParseConversionData(*text) : std::nullopt);
}

void AppsFlyerTrackerCallbacks::OnConversionDataSuccess(const std::string& conversionData) {
    Engine::Log::Info("AppsFlyerTrackerCallbacks:: got conversion data = {0}", conversionData);
    // Kept unparsed, so a malformed text still completes the source and shows up only when a
    // request parses it.
    _conversionDataSource.TrySetResult(conversionData);
}

void AppsFlyerTrackerCallbacks::OnConversionDataFail(const std::string& error) {
    Engine::Log::Info("AppsFlyerTrackerCallbacks:: got conversion data error = {0}", error);
    // Completing with none lets the waiting routines finish after a failure. The error text goes
    // to the log alone; those who wait cannot tell a failure from a text that did not parse.
    _conversionDataSource.TrySetResult(std::nullopt);
}

void AppsFlyerTrackerCallbacks::OnAppOpenAttribution(const std::string& attributionData) {
    Engine::Log::Info("AppsFlyerTrackerCallbacks:: got onAppOpenAttribution = {0}", attributionData);
    // Unlike conversion data, this text has no typed form here: whoever awaits
    // GetOpenAttributionDataAsync gets it as received.
    _openAttributionSource.TrySetResult(attributionData);
}

void AppsFlyerTrackerCallbacks::OnAppOpenAttributionFailure(const std::string& error) {
    Engine::Log::Info("AppsFlyerTrackerCallbacks:: got onAppOpenAttributionFailure error = {0}", error);
    _openAttributionSource.TrySetResult(std::nullopt);
}

void AppsFlyerTrackerCallbacks::DidFinishValidateReceipt(const std::string& result) {
    Engine::Log::Info("AppsFlyerTrackerCallbacks:: got didFinishValidateReceipt  = {0}", result);
}

void AppsFlyerTrackerCallbacks::DidFinishValidateReceiptWithError(const std::string& error) {
    Engine::Log::Info("AppsFlyerTrackerCallbacks:: got idFinishValidateReceiptWithError error = {0}", error);
}

void AppsFlyerTrackerCallbacks::OnInAppBillingSuccess() {
    Engine::Log::Info("AppsFlyerTrackerCallbacks:: got onInAppBillingSuccess succcess");
}

void AppsFlyerTrackerCallbacks::OnInAppBillingFailure(const std::string& error) {
    Engine::Log::Info("AppsFlyerTrackerCallbacks:: got onInAppBillingFailure error = {0}", error);
}

void AppsFlyerTrackerCallbacks::OnInviteLinkGenerated(const std::string& link) {
    Engine::Log::Info("AppsFlyerTrackerCallbacks:: generated userInviteLink {0}", link);
}

void AppsFlyerTrackerCallbacks::OnOpenStoreLinkGenerated(const std::string& link) {
    Engine::Log::Info("onOpenStoreLinkGenerated:: generated store link {0}", link);
    // The constructor's default opener is null, hence the test before the call.
    if (_linkOpener) _linkOpener->OpenURL(link);
}

}  // namespace Tidewell::EventLogger
