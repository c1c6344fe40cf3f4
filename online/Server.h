#pragma once
// The one client of the game's backend. Every method is a POST of a JSON body to a method path below the base
// address, signed with the player's token; the reply comes back as a typed record on the main thread, or as
// none when the transport, the HTTP status (400 and above) or the parsing failed (each logged once). The
// envelope's Status is the caller's to check. Calls run as routines of the client, so a client that ends takes
// its requests with it. Main thread only.
//
//     auto reply = co_await server.LoadTransactionsAsync();
//     if (reply && reply->Status == ServerResponseStatus::Success) ...
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Player/IUserRoleSource.h"
#include "core/Settings/OnlineSettings.h"
#include "online/CancellationToken.h"
#include "online/MSConstants.h"
#include "online/ServerResponse.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHost.h"
#include "platform/engine/Task.h"
#include "platform/inject/Inject.h"
#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/purchasing/Decimal.h"

namespace Tidewell::MobileServices {

class Server : public IUserRoleSource {
public:
    // The backend's snake case: a run of capitals stays one word ("MailID" is "mail_id").
    static constexpr Json::Naming Naming = Json::Naming::SnakeCase;

    INJECT(Server(Net::HttpClient& http, const OnlineSettings& settings));
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    const std::string& ServerURL() const { return _serverUrl; }
    int ApiType() const { return _apiType; }
    const std::string& ApiUid() const { return _apiUid; }
    const std::string& AuthToken() const { return _authToken; }
    const std::string& AppVersion() const { return _appVersion; }
    const std::string& SessionKey() const { return _sessionKey; }

    void Configure(std::string serverURL, std::string secretKey);
    // An empty token is replaced by GenerateMobileAuthToken(), so the key must be configured first.
    void RegisterApiData(int apiType, std::string apiUid, std::string appVersion, std::string authToken = {},
                         std::string sessionKey = {});
    // MD5 of "{key}_{apiType}_{apiUid}", lower-case hex.
    std::string GenerateMobileAuthToken() const;
    // MD5 of the signing prefix, the token, "_" and `payload`, lower-case hex.
    std::string GenerateSignature(std::string_view payload) const;
    // The base address and the method path joined by exactly one "/".
    std::string GetMethodUrl(std::string_view methodPath) const;

    // One backend call: `data` (null sends the text null) to `method`; T is ServerResponse or a typed reply.
    // A failed call is tried again `attempts` - 1 times, after 2 s times the attempt number of game time.
    template <class T>
    Engine::Task<std::optional<T>> API(std::string method, Json::Value data = {}, int attempts = 1,
                                       int currentAttempt = 1, CancellationToken cancellation = {}) {
        auto done = std::make_shared<Engine::TaskCompletionSource<std::optional<T>>>();
        Send(std::move(method), std::move(data), attempts, currentAttempt, std::move(cancellation),
             [done](std::optional<std::string> reply) { done->TrySetResult(reply ? Parse<T>(*reply) : std::nullopt); });
        return done->GetTask();
    }

    // The reply text as T; none for an empty reply, or (logged) for one that does not parse.
    template <class T>
    static std::optional<T> Parse(std::string_view text) {
        const auto start = text.find_first_not_of(" \t\r\n");
        if (start == std::string_view::npos || text.substr(start) == "null") return std::nullopt;
        T response{};
        if (auto result = Json::Read(text, response, Naming); !result) {
            Engine::Log::Error("Unable to parse server response: {0}", result.Error());
            return std::nullopt;
        }
        return response;
    }

    // A record or map as a request body member, in the backend's naming, its null members left out.
    template <class T>
    static Json::Value ToBody(const T& value) {
        return Json::ToValue(value, Naming, {.SkipNulls = true});
    }

    // The backend's methods.
    template <class T>
    Engine::Task<std::optional<UserDataFetchResponse<T>>> LoadUserDataAsync() {
        return API<UserDataFetchResponse<T>>(MSConstants::FetchUserData);
    }
    template <class T>
    Engine::Task<std::optional<PublishUserStateResponse<T>>> PublishUserStateAsync(
        const T& userState, CancellationToken cancellation = {}) {
        return API<PublishUserStateResponse<T>>(MSConstants::PublishUserData, Body({{"data", ToBody(userState)}}), 1, 1,
                                                std::move(cancellation));
    }
    // The role bits of "users/fetch".
    Engine::Task<std::optional<int>> LoadUserRoleAsync() override;
    Engine::Task<std::optional<ServerResponse>> ResetUserData();
    Engine::Task<std::optional<GameRivalsFetchResponse>> LoadGameRivalsAsync(int count);
    Engine::Task<std::optional<GameRivalDataPublishResponse>> PublishSelfDataToRivalsAsync(
        std::optional<std::string> name, std::optional<std::string> avatar);
    Engine::Task<std::optional<ContentFetchResponse>> LoadContentAsync(std::string chain, int count);
    Engine::Task<std::optional<ContentFetchResponse>> LoadContentAsync(const std::vector<std::string>& chains);
    Engine::Task<std::optional<ServerResponse>> MarkContentUsedAsync(std::string chain, const std::vector<int>& ids);
    Engine::Task<std::optional<ServerResponse>> ResetServerContentAsync();
    Engine::Task<std::optional<ServerResponse>> ResetEventResultsAsync(const std::vector<int>& eventIds);
    // `source` is not sent.
    template <class T>
    Engine::Task<std::optional<GameEventsFetchResponse<T>>> LoadGameEventsAsync(std::string_view source) {
        (void)source;
        return API<GameEventsFetchResponse<T>>(MSConstants::FetchGameEvents);
    }
    Engine::Task<std::optional<EventResultPublishResponse>> PublishEventResultAsync(int eventId, int result,
                                                                                    std::optional<std::string> name,
                                                                                    std::optional<std::string> avatar,
                                                                                    int group);
    Engine::Task<std::optional<EventResultTableFetchResponse>> LoadEventResultTableAsync(int eventId, int group,
                                                                                         int groupNum);
    // `eventData`: a record or a map (Json::Value, OrderedMap).
    template <class D>
    Engine::Task<std::optional<EventDataPublishResponse>> PublishEventDataAsync(int eventId, const D& eventData) {
        return API<EventDataPublishResponse>(MSConstants::PublishEventResult,
                                             Body({{"event_id", eventId}, {"data", ToBody(eventData)}}));
    }
    Engine::Task<std::optional<EventDataFetchResponse>> LoadEventsDataAsync(const std::vector<int>& eventIds);
    Engine::Task<std::optional<TransactionsFetchResponse>> LoadTransactionsAsync();
    Engine::Task<std::optional<ProductsFetchResponse>> LoadProductsAsync(std::string lang);
    Engine::Task<std::optional<ServerResponse>> MarkTransactionUsed(std::string transactionId);
    template <class T>
    Engine::Task<std::optional<WorldsDataFetchResponse<T>>> LoadWorldsDataAsync(const std::vector<int>& worldsIds) {
        return API<WorldsDataFetchResponse<T>>(MSConstants::FetchWorld, Body({{"types", Ints(worldsIds)}}));
    }
    template <class T>
    Engine::Task<std::optional<ServerResponse>> PublishWorldStateAsync(int worldId, const T& state) {
        return API<ServerResponse>(MSConstants::PublishWorld, Body({{"type", worldId}, {"data", ToBody(state)}}));
    }
    // `price` is sent as a JSON number with at least one decimal ("1.0", "0.99").
    Engine::Task<std::optional<PaymentValidationResponse>> ValidatePayment(std::string currency, std::string package,
                                                                           IAP::Decimal price, std::string product,
                                                                           int productID, std::string receipt,
                                                                           std::string token, std::string transactionID,
                                                                           std::string type, std::string userID);
    Engine::Task<std::optional<RemoteConfigResponse>> LoadRemoteConfigAsync();

    // Calls still waiting for their reply or their next attempt.
    std::size_t PendingCount() const { return _calls.RoutineCount(); }

private:
    using Completion = std::function<void(std::optional<std::string>)>;

    // A request body: members in the order given, null values kept.
    static Json::Value Body(std::initializer_list<std::pair<const char*, Json::Value>> members);
    static Json::Value Text(const std::optional<std::string>& text);
    static Json::Value Ints(const std::vector<int>& values);

    // Runs one call and hands its reply text (none on failure) to `done`.
    void Send(std::string method, Json::Value data, int attempts, int currentAttempt, CancellationToken cancellation,
              Completion done);
    Engine::Routine Call(std::string method, Json::Value data, int attempts, int currentAttempt,
                         CancellationToken cancellation, Completion done);
    Net::RequestOptions RequestFor(const std::string& payload) const;
    static void LogException(const std::exception& e);

    Net::HttpClient& _http;
    std::string _signaturePrefix;
    double _timeoutSeconds;
    std::string _serverUrl;
    std::string _secretKey;
    int _apiType = 0;
    std::string _apiUid;
    std::string _authToken;
    std::string _appVersion;
    std::string _sessionKey;
    // Last: ending the client stops its calls (and their requests) before anything else goes.
    Engine::RoutineHost _calls;
};

}  // namespace Tidewell::MobileServices
