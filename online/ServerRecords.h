#pragma once
// The backend's data records, members in wire order. Texts the backend may send as null are plain texts
// (null leaves them empty); Json::Value members keep any JSON as it came.
#include <string>

#include "platform/json/Fields.h"
#include "platform/json/Value.h"

namespace Tidewell::MobileServices {

// The player's record on the backend; T is the stored profile.
template <class T>
struct UserData {
    int ApiType = 0;
    std::string ApiUid;
    // Role bits; bit 0 grants developer access.
    int Role = 0;
    int MailID = 0;
    int TransactionID = 0;
    T Data{};
    JSON_FIELDS(ApiType, ApiUid, Role, MailID, TransactionID, Data)
};

struct GameRivalProfile {
    int Id = 0;
    int ApiType = 0;
    std::string ApiUid;
    std::string Name;
    std::string Avatar;
    JSON_FIELDS(Id, ApiType, ApiUid, Name, Avatar)
};

struct ContentItem {
    std::string Chain;
    int Id = 0;
    std::string Folder;
    std::string Token;
    int SlotId = 0;
    int SlotTime = 0;
    JSON_FIELDS(Chain, Id, Folder, Token, SlotId, SlotTime)
};

// One row of a ranked event's table.
struct EventResult {
    std::string ApiUid;
    int EventId = 0;
    int Group = 0;
    int GroupNum = 0;
    int Result = 0;
    std::string Name;
    std::string Avatar;
    JSON_FIELDS(ApiUid, EventId, Group, GroupNum, Result, Name, Avatar)
};

// The free state of one live event as the backend keeps it. Dates inside Data stay texts.
struct EventData {
    std::string ApiUid;
    int EventId = 0;
    Json::Value Data;
    JSON_FIELDS(ApiUid, EventId, Data)
};

// A purchase recorded by the backend.
struct Transaction {
    std::string TransactionId;
    std::string ApiTransactionId;
    int ProductId = 0;
    bool Completed = false;
    JSON_FIELDS(TransactionId, ApiTransactionId, ProductId, Completed)
};

// A product sold through a social network's payments.
struct ServerProductDefinition {
    int ID = 0;
    std::string LocalizedTitle;
    std::string LocalizedDescription;
    std::string CurrencyCode;
    double LocalizedPrice = 0.0;
    JSON_FIELDS(ID, LocalizedTitle, LocalizedDescription, CurrencyCode, LocalizedPrice)
};

template <class T>
struct WorldData {
    int Type = 0;
    T Data{};
    JSON_FIELDS(Type, Data)
};

// The answer of a receipt verification. Date is the text the backend sent (ISO 8601).
struct PaymentValidationData {
    std::string Date;
    std::string OrderID;
    std::string Product;
    JSON_FIELDS(Date, OrderID, Product)
};

}  // namespace Tidewell::MobileServices
