/*
 * Names the integers and relative paths that identify this client and its calls to the backend.
 * Server joins a path to the base address for each request, and sends the platform number in a
 * header and within the token it makes itself. InitializeMobileServicesCommand casts the device's
 * platform value to int without looking it up here.
 */
#pragma once
// The backend's platform numbers and method paths.
namespace Tidewell::MobileServices {

struct MSConstants {
    // Platform numbers (the backend's "api type").
    static constexpr int OK = 1;
    static constexpr int VK = 2;
    static constexpr int FB = 3;
    static constexpr int MM = 4;
    static constexpr int WQ = 5;
    static constexpr int DR = 6;
    static constexpr int FS = 7;
    static constexpr int GM = 8;
    static constexpr int NK = 9;
    static constexpr int IOS = 10;
    static constexpr int Android = 11;
    static constexpr int Amazon = 12;
    static constexpr int MSStore = 13;
    // The numbers have gaps, with 13 followed by 23, 99 and 100, so they cannot index an array or
    // be looped over.
    static constexpr int FBIG = 23;
    static constexpr int Merged = 99;
    static constexpr int Web = 100;

    // Method paths, below the base address.
    static constexpr const char* FetchUserData = "users/fetch";
    static constexpr const char* PublishUserData = "users/publish";
    static constexpr const char* ResetUserData = "users/reset";
    static constexpr const char* FetchRivals = "rivals/fetch";
    static constexpr const char* PublishRivalData = "rivals/publish";
    // Takes either one chain with a count or a list of chains; Server::LoadContentAsync has an
    // overload for each.
    static constexpr const char* FetchContent = "content/fetch";
    static constexpr const char* PublishContent = "content/publish";
    static constexpr const char* ResetContent = "content/reset";
    static constexpr const char* FetchGameEvents = "events/fetch";
    static constexpr const char* FetchEventResult = "event_result/fetch";
    // Shared by two calls: one sends a result with name, avatar and group, the other a data
    // member.
    static constexpr const char* PublishEventResult = "event_result/publish";
    static constexpr const char* FetchEventResultTable = "event_result/table";
    static constexpr const char* ResetEventResult = "event_result/reset";
    static constexpr const char* FetchTransactions = "transactions/fetch";
    static constexpr const char* PublicTransaction = "transactions/publish";
    static constexpr const char* FetchProducts = "products/fetch";
    static constexpr const char* FetchWorld = "worlds/fetch";
    static constexpr const char* PublishWorld = "worlds/publish";
    static constexpr const char* IapVerify = "iap/verify";
    static constexpr const char* RemoteConfig = "remote_config/fetch";
};

}  // namespace Tidewell::MobileServices
