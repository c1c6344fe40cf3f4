/*
 * Wraps a batch of stored rows in one JSON object with the sender's identity, signs it and posts
 * it. RegisterApiData has to run first, because both the body and the headers use what it stores.
 * The callback receives the whole batch back, with true when the service acknowledged it and false
 * when the rows are to be kept.
 */
#include "online/Tallybird/ServerEventsDataPublisher.h"

#include "platform/crypto/Crypto.h"
#include "platform/engine/Log.h"
#include "platform/json/Json.h"

namespace Tidewell::Tallybird {

// The settings are held by reference, so they must outlive the publisher.
ServerEventsDataPublisher::ServerEventsDataPublisher(Net::HttpClient& http, const AnalyticsSettings& settings)
    : _settings(settings), _uploader(http) {}

void ServerEventsDataPublisher::RegisterApiData(int apiType, const std::string& apiUid, const std::string& appVersion,
                                                const std::string& projectName, const std::string& projectBase) {
    _apiType = apiType;
    _apiUid = apiUid;
    _appVersion = appVersion;
    _projectName = projectName;
    _projectBase = projectBase;
}

std::string ServerEventsDataPublisher::GetRequestString(std::span<const Analytics::EventDataRow> events) const {
    // Written by the JSON writer, so the uid is escaped whatever it holds. A stored row that no longer reads
    // as JSON is left out (it still counts as sent), so it cannot block every later upload.
    Json::Writer writer(Json::Naming::Exact, {});
    writer.BeginObject();
    writer.Key("api_type");
    writer.WriteSigned(_apiType);
    writer.Key("api_uid");
    writer.WriteString(_apiUid);
    writer.Key("source");
    writer.WriteString("mobile");
    writer.Key("data");
    writer.BeginArray();
    for (const auto& row : events) {
        Json::Value value;
        // Text that parses but is not an object, such as [1] or 5, is left out as well.
        if (auto result = Json::Read(row.SerializedDictionary, value); !result || !value.IsObject()) {
            Engine::Log::Error("Unreadable stored event {0} left out", row.Id);
            continue;
        }
        // The parsed value is written, not the stored text, so the body stays well-formed; the
        // signature is taken from this result later.
        writer.WriteRaw(value);
    }
    writer.EndArray();
    writer.EndObject();
    return writer.TakeText();
}

// The key closes the signed text: with prefix "p", data "{}" and key "k" the digest is taken over
// "p{}_k".
std::string ServerEventsDataPublisher::GenerateToken(const std::string& data) const {
    return Crypto::Md5Hex(_settings.SignaturePrefix + data + "_" + _settings.TallybirdKey);
}

void ServerEventsDataPublisher::PublishEvents(std::vector<Analytics::EventDataRow> events, Callback callback) {
    // Without an address there is nowhere to send: the rows stay queued and stored, and no request goes out.
    if (_settings.TallybirdURL.empty()) {
        if (!_saidUnconfigured)
            Engine::Log::Info("The Tallybird service's address is not configured: its events stay stored");
        _saidUnconfigured = true;
        // The callback runs here, before PublishEvents returns.
        return callback(std::move(events), false);
    }
    std::string body = GetRequestString(events);
    // The token is computed while body still holds its text, which is then moved into the upload;
    // changing the body after this point would break the match.
    Analytics::EventsUploader::Headers headers{
        {"Content-Type", "application/json"}, {"X-Auth-Token", GenerateToken(body)}, {"X-Client-Game", _projectName},
        {"X-Client-Base", _projectBase},      {"X-Client-Version", _appVersion},
    };
    _uploader.Post(_settings.TallybirdURL + MethodPath, std::move(body), std::move(headers),
                   _settings.TallybirdTimeoutSeconds,
                   [events = std::move(events),
                    callback = std::move(callback)](std::optional<Analytics::PublishEventsResponse> reply) mutable {
                       // Success alone is not enough: a missing or empty result also counts as a
                       // failure, and the rows go back with false.
                       if (!reply || !reply->Succeeded() || !reply->Result || reply->Result->empty()) {
                           Engine::Log::Error("Sending events request failed");
                           return callback(std::move(events), false);
                       }
                       // A different count only warns. If 5 rows were taken from the queue and 1
                       // was unreadable, a result of 4 entries logs this, yet all 5 are returned
                       // as sent.
                       if (reply->Result->size() != events.size())
                           Engine::Log::Warning("The number of received events does not match the number of sent!");
                       callback(std::move(events), true);
                   });
}

}  // namespace Tidewell::Tallybird
