#pragma once
// Uploads TWSAnalytics rows as one JSON array to "events/publish", signed like the backend's requests but
// with the service's own key and token. Accepted when the reply's status is Success.
#include <span>
#include <string>

#include "online/Analytics/EventsUploader.h"
#include "online/AnalyticsSettings.h"
#include "online/TWSAnalytics/IEventsDataPublisher.h"
#include "platform/inject/Inject.h"

namespace Tidewell::TWSAnalytics {

class ServerEventsDataPublisher final : public IEventsDataPublisher {
public:
    static constexpr const char* MethodPath = "events/publish";

    INJECT(ServerEventsDataPublisher(Net::HttpClient& http, const AnalyticsSettings& settings));

    void RegisterApiData(int apiType, const std::string& apiUid, const std::string& appVersion,
                         const std::string& projectName, const std::string& projectBase, const std::string& abId,
                         const std::string& abGroup, const std::string& authToken,
                         const std::string& sessionKey) override;
    void PublishEvents(std::vector<Analytics::EventDataRow> events, Callback callback) override;

    static std::string GetRequestString(std::span<const Analytics::EventDataRow> events);
    std::string GenerateSignature(const std::string& body) const;
    std::string GenerateMobileAuthToken() const;

    std::size_t UploadsInFlight() const { return _uploader.InFlight(); }

private:
    const AnalyticsSettings& _settings;
    Analytics::EventsUploader _uploader;
    int _apiType = 0;
    std::string _apiUid, _authToken, _appVersion, _projectName, _projectBase, _sessionKey, _abId, _abGroup;
    bool _saidUnconfigured = false;
};

}  // namespace Tidewell::TWSAnalytics
