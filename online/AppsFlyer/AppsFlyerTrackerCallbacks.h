#pragma once
// A second receiver of the attribution service's callbacks, on its own scene object
// "AppsFlyerTrackerCallbacks" (AppsFlyerInstaller; the project does not install it). Conversion data and
// app-open attribution each complete a one-shot source with the received text, or with none on failure;
// later callbacks of a kind change nothing. Receipt validation, in-app billing and invite links are only
// logged; a generated store link is logged and handed to the link opener, which refuses what is no web or
// store address.
#include <memory>
#include <optional>
#include <string>

#include "core/Platform/LinkOpener.h"
#include "online/AppsFlyer/AppsFlyerConversionData.h"
#include "platform/attribution/IAttributionReceiver.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"

namespace Tidewell::EventLogger {

class AppsFlyerTrackerCallbacks final : public Engine::Component, public Attribution::IAttributionReceiver {
public:
    static constexpr const char* ObjectName = "AppsFlyerTrackerCallbacks";

    using ConversionData = std::optional<AppsFlyerConversionData>;
    using Text = std::optional<std::string>;

    // Without an opener a store link is only logged.
    explicit AppsFlyerTrackerCallbacks(std::shared_ptr<LinkOpener> linkOpener = nullptr)
        : _linkOpener(std::move(linkOpener)) {}

    // Once the conversion data arrived: its typed form; none for a failure, an empty text or one that does not
    // parse (logged). Never completes while the service has not called back, or once this object has gone.
    Engine::Task<ConversionData> GetConversionDataAsync();
    Engine::Task<Text> GetOpenAttributionDataAsync() const { return _openAttributionSource.GetTask(); }

    void OnConversionDataSuccess(const std::string& conversionData) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& attributionData) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

    void DidFinishValidateReceipt(const std::string& result);
    void DidFinishValidateReceiptWithError(const std::string& error);
    void OnInAppBillingSuccess();
    void OnInAppBillingFailure(const std::string& error);
    void OnInviteLinkGenerated(const std::string& link);
    void OnOpenStoreLinkGenerated(const std::string& link);

    // The typed form of a conversion data text; none (logged) when it does not parse.
    static ConversionData ParseConversionData(const std::string& text);

protected:
    void Awake() override;

private:
    Engine::Routine ReadConversionData(std::shared_ptr<Engine::TaskCompletionSource<ConversionData>> done);

    std::shared_ptr<LinkOpener> _linkOpener;
    Engine::TaskCompletionSource<Text> _conversionDataSource;
    Engine::TaskCompletionSource<Text> _openAttributionSource;
};

}  // namespace Tidewell::EventLogger
