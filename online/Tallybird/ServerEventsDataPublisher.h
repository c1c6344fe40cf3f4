#pragma once
// Uploads Tallybird rows in one envelope {"api_type", "api_uid", "source", "data"} to "events/create", with a
// token over the body and the service's key. Accepted when the reply's status is Success and its result
// list is not empty.
#include <span>
#include <string>

#include "online/Analytics/EventsUploader.h"
#include "online/AnalyticsSettings.h"
#include "online/Tallybird/IEventsDataPublisher.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Tallybird {

class ServerEventsDataPublisher final : public IEventsDataPublisher {
public:
    static constexpr const char* MethodPath = "events/create";

    INJECT(ServerEventsDataPublisher(Net::HttpClient& http, const AnalyticsSettings& settings));

    void RegisterApiData(int apiType, const std::string& apiUid, const std::string& appVersion,
                         const std::string& projectName, const std::string& projectBase) override;
    void PublishEvents(std::vector<Analytics::EventDataRow> events, Callback callback) override;

    std::string GetRequestString(std::span<const Analytics::EventDataRow> events) const;
    std::string GenerateToken(const std::string& data) const;

    std::size_t UploadsInFlight() const { return _uploader.InFlight(); }

private:
    const AnalyticsSettings& _settings;
    Analytics::EventsUploader _uploader;
    int _apiType = 0;
    std::string _apiUid, _appVersion, _projectName, _projectBase;
    bool _saidUnconfigured = false;
};

}  // namespace Tidewell::Tallybird
