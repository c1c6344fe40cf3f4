/*
 * Keeps the registration data and turns a batch of stored rows into one signed POST.
 * RegisterApiData has to run before PublishEvents, since the headers and the signature are built
 * from the fields it fills. The upload owns the batch while it is in flight, then hands it back
 * through the callback with a flag telling whether the service took it.
 */
#include "online/TWSAnalytics/ServerEventsDataPublisher.h"

#include <fmt/format.h>

#include "platform/crypto/Crypto.h"
#include "platform/engine/Log.h"

namespace Tidewell::TWSAnalytics {

// The settings are held by reference, so they must outlive the publisher.
ServerEventsDataPublisher::ServerEventsDataPublisher(Net::HttpClient& http, const AnalyticsSettings& settings)
    : _settings(settings), _uploader(http) {}

void ServerEventsDataPublisher::RegisterApiData(int apiType, const std::string& apiUid, const std::string& appVersion,
                                                const std::string& projectName, const std::string& projectBase,
                                                const std::string& abId, const std::string& abGroup,
                                                const std::string& authToken, const std::string& sessionKey) {
    _apiType = apiType;
    _apiUid = apiUid;
    _appVersion = appVersion;
    _projectName = projectName;
    _projectBase = projectBase;
    _abId = abId;
    _abGroup = abGroup;
    _sessionKey = sessionKey;
    // An empty token is replaced by one derived from the type and uid, so this line has to stay
    // after those two are assigned.
    _authToken = authToken.empty() ? GenerateMobileAuthToken() : authToken;
}

std::string ServerEventsDataPublisher::GenerateMobileAuthToken() const {
    // With key "k", type 2 and uid "u7" the digest is taken over "k_2_u7".
    return Crypto::Md5Hex(fmt::format("{}_{}_{}", _settings.TWSAnalyticsKey, _apiType, _apiUid));
}

std::string ServerEventsDataPublisher::GenerateSignature(const std::string& body) const {
    // The token is part of the signed text, so a new token changes the signature even for the same
    // body.
    return Crypto::Md5Hex(_settings.SignaturePrefix + _authToken + "_" + body);
}

// Rows are joined as stored, without parsing: rows {"a":1} and {"b":2} give [{"a":1},{"b":2}], and
// no rows give [].
std::string ServerEventsDataPublisher::GetRequestString(std::span<const Analytics::EventDataRow> events) {
    std::string body = "[";
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (i > 0) body += ',';
        body += events[i].SerializedDictionary;
    }
    body += ']';
    return body;
}

void ServerEventsDataPublisher::PublishEvents(std::vector<Analytics::EventDataRow> events, Callback callback) {
    // Without an address there is nowhere to send: the rows stay queued and stored, and no request goes out.
    if (_settings.TWSAnalyticsURL.empty()) {
        if (!_saidUnconfigured)
            Engine::Log::Info("The TWS analytics service's address is not configured: its events stay stored");
        _saidUnconfigured = true;
        // The callback runs here, before PublishEvents returns, so a caller must be ready for it
        // inside its own call.
        return callback(std::move(events), false);
    }
    std::string body = GetRequestString(events);
    // Built while body still holds its text: the signature covers exactly the string that is moved
    // into the upload below.
    Analytics::EventsUploader::Headers headers{
        {"Content-Type", "application/json"},
        {"X-Auth-Type", std::to_string(_apiType)},
        {"X-Auth-Uid", _apiUid},
        {"X-Auth-Token", _authToken},
        {"X-Request-Signature", GenerateSignature(body)},
        {"X-Client-Version", _appVersion},
    };
    if (!_sessionKey.empty()) headers.emplace_back("X-Session", _sessionKey);
    _uploader.Post(_settings.TWSAnalyticsURL + MethodPath, std::move(body), std::move(headers),
                   _settings.TWSAnalyticsTimeoutSeconds,
                   [events = std::move(events),
                    callback = std::move(callback)](std::optional<Analytics::PublishEventsResponse> reply) mutable {
                       // A missing reply and a reply without success are treated alike: the rows
                       // go back with false.
                       if (!reply || !reply->Succeeded()) {
                           Engine::Log::Error("Sending events request failed");
                           return callback(std::move(events), false);
                       }
                       callback(std::move(events), true);
                   });
}

}  // namespace Tidewell::TWSAnalytics
