/*
 * Turns each typed method into a signed POST and its reply into a typed record. A method builds
 * its JSON body and reaches Send, mostly through API; Send starts Call as a routine, which posts,
 * waits frame by frame, repeats a failed request while attempts remain, and hands the reply text
 * to a completion that parses it and settles the caller's task. Configure has to come before
 * RegisterApiData, and both before the first call, since requests read the address, token and
 * identity they leave behind.
 */
#include "online/Server.h"

#include <stdexcept>

#include "platform/crypto/Crypto.h"
#include "platform/engine/Waits.h"
#include "platform/purchasing/DecimalJson.h"

namespace Tidewell::MobileServices {

Server::Server(Net::HttpClient& http, const OnlineSettings& settings)
    : _http(http), _signaturePrefix(settings.SignaturePrefix), _timeoutSeconds(settings.ServerTimeout) {}

// Does not renew a token already made from the old key; RegisterApiData has to run again for that.
void Server::Configure(std::string serverURL, std::string secretKey) {
    _serverUrl = std::move(serverURL);
    _secretKey = std::move(secretKey);
}

void Server::RegisterApiData(int apiType, std::string apiUid, std::string appVersion, std::string authToken,
                             std::string sessionKey) {
    _apiType = apiType;
    _apiUid = std::move(apiUid);
    _appVersion = std::move(appVersion);
    // The type and id have to be stored by now, because the generated token hashes both members.
    _authToken = authToken.empty() ? GenerateMobileAuthToken() : std::move(authToken);
    _sessionKey = std::move(sessionKey);
}

std::string Server::GenerateMobileAuthToken() const {
    // With key "k", type 11 and id "abc" the hashed text is "k_11_abc".
    return Crypto::Md5Hex(_secretKey + "_" + std::to_string(_apiType) + "_" + _apiUid);
}

std::string Server::GenerateSignature(std::string_view payload) const {
    std::string signed_;
    signed_.reserve(_signaturePrefix.size() + _authToken.size() + 1 + payload.size());
    // Nothing separates prefix and token: prefix "p", token "t" and payload "{}" are hashed as
    // "pt_{}".
    signed_.append(_signaturePrefix).append(_authToken).append("_").append(payload);
    return Crypto::Md5Hex(signed_);
}

std::string Server::GetMethodUrl(std::string_view methodPath) const {
    // Call catches this, so a caller of the typed methods gets none rather than an exception.
    if (_serverUrl.empty()) throw std::runtime_error("the backend's base address is not configured");
    // Slashes are trimmed on both sides of the joint: "base//" and "/users/fetch" give
    // "base/users/fetch".
    std::string_view base = _serverUrl;
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    while (!methodPath.empty() && methodPath.front() == '/') methodPath.remove_prefix(1);
    return std::string(base) + "/" + std::string(methodPath);
}

// `payload` must be the exact text that is posted, since the signature is computed over it; even a
// change of spacing would give another hash.
Net::RequestOptions Server::RequestFor(const std::string& payload) const {
    Net::RequestOptions options;
    options.TimeoutSeconds = _timeoutSeconds;
    options.ConnectTimeoutSeconds = _timeoutSeconds;
    options.Headers = {
        {"Content-Type", "application/json"},
        {"X-Auth-Type", std::to_string(_apiType)},
        {"X-Auth-Uid", _apiUid},
        {"X-Auth-Token", _authToken},
        {"X-Request-Signature", GenerateSignature(payload)},
        {"X-Client-Version", _appVersion},
    };
    // Without a session key the header is left out rather than sent empty.
    if (!_sessionKey.empty()) options.Headers.emplace_back("X-Session", _sessionKey);
    return options;
}

void Server::LogException(const std::exception& e) {
    Engine::Log::Exception(std::runtime_error(std::string("Server.Api method exception ") + e.what()));
}

void Server::Send(std::string method, Json::Value data, int attempts, int currentAttempt,
                  CancellationToken cancellation, Completion done) {
    try {
        // `done` is copied, not moved, as the handler below still needs it.
        _calls.StartRoutine(
            Call(std::move(method), std::move(data), attempts, currentAttempt, std::move(cancellation), done));
    } catch (const std::exception& e) {
        LogException(e);
        done(std::nullopt);
    }
}

// Everything is taken by value because the routine goes on after Send has returned, when
// references to its parameters would dangle.
Engine::Routine Server::Call(std::string method, Json::Value data, int attempts, int currentAttempt,
                             CancellationToken cancellation, Completion done) {
    for (int attempt = currentAttempt;; ++attempt) {
        // The callback writes to `reply` through a reference, so `request` is declared after it
        // and destroyed first.
        std::optional<Net::Response> reply;
        Net::Request request;
        try {
            // Address, body and headers are made anew for each attempt, so a repeat carries the
            // token held at that moment.
            const std::string url = GetMethodUrl(method);
            // Null members drop out here, which is how an absent name or avatar disappears from
            // the body.
            const std::string payload = Json::Write(data, Naming, {.SkipNulls = true});
            request = _http.Post(url, payload, RequestFor(payload),
                                 [&reply](Net::Response&& response) { reply = std::move(response); });
        } catch (const std::exception& e) {
            LogException(e);
            // A request that cannot be built or started is not repeated, even if attempts remain.
            done(std::nullopt);
            co_return;
        }
        // The reply is tested before cancellation, so one that has arrived is used even if the
        // call was cancelled meanwhile.
        while (!reply) {
            if (cancellation.IsCancellationRequested()) {
                request.Cancel();
                done(std::nullopt);
                co_return;
            }
            co_await Engine::WaitFrame{};
        }
        if (reply->Succeeded()) {
            done(std::move(reply->Body));
            co_return;
        }
        const std::string error = reply->Error.empty() ? "HTTP status " + std::to_string(reply->Status) : reply->Error;
        Engine::Log::Error("Server request {0} failed: {1}", method, error);
        // Counting from 1 with `attempts` 3, the first failure waits 2 s and the second 4 s; the
        // third ends the call with none. With `attempts` 1 the first failure is final.
        if (attempts <= attempt) {
            done(std::nullopt);
            co_return;
        }
        co_await Engine::WaitSeconds{attempt * 2.0};
        Engine::Log::Info("Repeat server request {0}", method);
    }
}

Json::Value Server::Body(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value body = Json::Value::MakeObject();
    // Elements of an initializer list are const, so the values are copied here even where the
    // caller moved them in.
    for (const auto& [key, value] : members) body[key] = value;
    return body;
}

Json::Value Server::Text(const std::optional<std::string>& text) { return text ? Json::Value(*text) : Json::Value(); }

Json::Value Server::Ints(const std::vector<int>& values) {
    // An empty vector yields an empty array, not null, so the member is still sent.
    Json::Value list = Json::Value::MakeArray();
    for (const int value : values) list.Append(value);
    return list;
}

Engine::Task<std::optional<int>> Server::LoadUserRoleAsync() {
    auto done = std::make_shared<Engine::TaskCompletionSource<std::optional<int>>>();
    Send(MSConstants::FetchUserData, {}, 1, 1, {}, [done](std::optional<std::string> reply) {
        // The profile is kept as raw JSON, so reading the role does not depend on the profile's
        // own types.
        const auto response = reply ? Parse<UserDataFetchResponse<Json::Value>>(*reply) : std::nullopt;
        // No reply, a parse failure, another status and missing data all come back as none, which
        // stays distinct from a role of 0.
        const bool answered = response && response->Status == ServerResponseStatus::Success && response->Data;
        done->TrySetResult(answered ? std::optional<int>(response->Data->Role) : std::nullopt);
    });
    return done->GetTask();
}

// No body is given, so the text null is posted and signed; the default of one attempt applies, as
// for the typed methods below.
Engine::Task<std::optional<ServerResponse>> Server::ResetUserData() {
    return API<ServerResponse>(MSConstants::ResetUserData);
}

Engine::Task<std::optional<GameRivalsFetchResponse>> Server::LoadGameRivalsAsync(int count) {
    return API<GameRivalsFetchResponse>(MSConstants::FetchRivals, Body({{"count", count}}));
}

Engine::Task<std::optional<GameRivalDataPublishResponse>> Server::PublishSelfDataToRivalsAsync(
    std::optional<std::string> name, std::optional<std::string> avatar) {
    return API<GameRivalDataPublishResponse>(MSConstants::PublishRivalData,
                                             Body({{"name", Text(name)}, {"avatar", Text(avatar)}}));
}

Engine::Task<std::optional<ContentFetchResponse>> Server::LoadContentAsync(std::string chain, int count) {
    return API<ContentFetchResponse>(MSConstants::FetchContent, Body({{"chain", std::move(chain)}, {"count", count}}));
}

// Unlike the single-chain overload, this sends no count.
Engine::Task<std::optional<ContentFetchResponse>> Server::LoadContentAsync(const std::vector<std::string>& chains) {
    Json::Value list = Json::Value::MakeArray();
    for (const std::string& chain : chains) list.Append(chain);
    return API<ContentFetchResponse>(MSConstants::FetchContent, Body({{"chains", std::move(list)}}));
}

Engine::Task<std::optional<ServerResponse>> Server::MarkContentUsedAsync(std::string chain,
                                                                         const std::vector<int>& ids) {
    return API<ServerResponse>(MSConstants::PublishContent, Body({{"chain", std::move(chain)}, {"list", Ints(ids)}}));
}

Engine::Task<std::optional<ServerResponse>> Server::ResetServerContentAsync() {
    return API<ServerResponse>(MSConstants::ResetContent);
}

Engine::Task<std::optional<ServerResponse>> Server::ResetEventResultsAsync(const std::vector<int>& eventIds) {
    return API<ServerResponse>(MSConstants::ResetEventResult, Body({{"events", Ints(eventIds)}}));
}

Engine::Task<std::optional<EventResultPublishResponse>> Server::PublishEventResultAsync(
    int eventId, int result, std::optional<std::string> name, std::optional<std::string> avatar, int group) {
    return API<EventResultPublishResponse>(MSConstants::PublishEventResult, Body({{"event_id", eventId},
                                                                                  {"result", result},
                                                                                  {"name", Text(name)},
                                                                                  {"avatar", Text(avatar)},
                                                                                  {"group", group}}));
}

Engine::Task<std::optional<EventResultTableFetchResponse>> Server::LoadEventResultTableAsync(int eventId, int group,
                                                                                             int groupNum) {
    return API<EventResultTableFetchResponse>(MSConstants::FetchEventResultTable,
                                              Body({{"event_id", eventId}, {"group", group}, {"group_num", groupNum}}));
}

// Reads from the event result path, not the game events path, which serves LoadGameEventsAsync.
Engine::Task<std::optional<EventDataFetchResponse>> Server::LoadEventsDataAsync(const std::vector<int>& eventIds) {
    return API<EventDataFetchResponse>(MSConstants::FetchEventResult, Body({{"events", Ints(eventIds)}}));
}

Engine::Task<std::optional<TransactionsFetchResponse>> Server::LoadTransactionsAsync() {
    return API<TransactionsFetchResponse>(MSConstants::FetchTransactions);
}

Engine::Task<std::optional<ProductsFetchResponse>> Server::LoadProductsAsync(std::string lang) {
    return API<ProductsFetchResponse>(MSConstants::FetchProducts, Body({{"lang", std::move(lang)}}));
}

Engine::Task<std::optional<ServerResponse>> Server::MarkTransactionUsed(std::string transactionId) {
    return API<ServerResponse>(MSConstants::PublicTransaction, Body({{"transaction_id", std::move(transactionId)}}));
}

// Eight of the ten parameters are strings, so swapped arguments still compile; `product` and
// `productID` go out as separate members.
Engine::Task<std::optional<PaymentValidationResponse>> Server::ValidatePayment(
    std::string currency, std::string package, IAP::Decimal price, std::string product, int productID,
    std::string receipt, std::string token, std::string transactionID, std::string type, std::string userID) {
    return API<PaymentValidationResponse>(MSConstants::IapVerify, Body({{"currency", std::move(currency)},
                                                                        {"package", std::move(package)},
                                                                        {"price", IAP::ToJsonNumber(price)},
                                                                        {"product", std::move(product)},
                                                                        {"product_id", productID},
                                                                        {"receipt", std::move(receipt)},
                                                                        {"token", std::move(token)},
                                                                        {"transaction_id", std::move(transactionID)},
                                                                        {"type", std::move(type)},
                                                                        {"user_id", std::move(userID)}}));
}

Engine::Task<std::optional<RemoteConfigResponse>> Server::LoadRemoteConfigAsync() {
    return API<RemoteConfigResponse>(MSConstants::RemoteConfig);
}

}  // namespace Tidewell::MobileServices
