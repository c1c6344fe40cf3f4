#pragma once
// The backend's reply envelope {status, time, data} and the typed replies of its methods. Member names go
// over the wire in the backend's snake case ("mail_id"); a null or missing "data" leaves Data empty.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "online/ServerRecords.h"
#include "platform/json/Fields.h"
#include "platform/json/OrderedMap.h"

namespace Tidewell::MobileServices {

enum class ServerResponseStatus : std::int32_t {
    Success = 0,
    InvalidToken = 1,
    InvalidSignature = 2,
    InvalidBody = 3,
    Forbidden = 4,
    NotFound = 404,
    ServerError = 500,
    InvalidParams = 2001,
    InvalidIAP = 2002,
};

struct ServerResponse {
    ServerResponseStatus Status = ServerResponseStatus::Success;
    // The server's time in whole seconds since 1970-01-01 UTC.
    std::int64_t Time = 0;
    JSON_FIELDS(Status, Time)
};

// A reply that carries a payload of type T.
template <class T>
struct ServerDataResponse : ServerResponse {
    std::optional<T> Data;
    JSON_FIELDS_DERIVED(ServerResponse, Data)
};

template <class T>
using UserDataFetchResponse = ServerDataResponse<UserData<T>>;
template <class T>
using PublishUserStateResponse = ServerDataResponse<UserData<T>>;
using GameRivalsFetchResponse = ServerDataResponse<std::vector<GameRivalProfile>>;
using GameRivalDataPublishResponse = ServerDataResponse<GameRivalProfile>;
using ContentFetchResponse = ServerDataResponse<std::vector<ContentItem>>;
template <class T>
using GameEventsFetchResponse = ServerDataResponse<std::vector<T>>;
using EventResultPublishResponse = ServerDataResponse<EventResult>;
using EventResultTableFetchResponse = ServerDataResponse<std::vector<EventResult>>;
using EventDataPublishResponse = ServerDataResponse<EventData>;
using EventDataFetchResponse = ServerDataResponse<std::vector<EventData>>;
using TransactionsFetchResponse = ServerDataResponse<std::vector<Transaction>>;
using ProductsFetchResponse = ServerDataResponse<std::vector<ServerProductDefinition>>;
template <class T>
using WorldsDataFetchResponse = ServerDataResponse<std::vector<WorldData<T>>>;
using PaymentValidationResponse = ServerDataResponse<PaymentValidationData>;
// The keys stay exactly as the server sends them, in its order.
using RemoteConfigResponse = ServerDataResponse<Json::OrderedMap<std::string>>;

}  // namespace Tidewell::MobileServices
