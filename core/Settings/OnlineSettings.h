#pragma once
// Addresses and credentials of the services outside the game ("Config/Online"). An empty address means not
// configured: requests to it fail at once and the game goes on offline. Keys and the signing prefix must
// match the services' own; they are never logged.
#include <string>

#include "platform/json/Fields.h"

#include <string_view>

namespace Tidewell {

struct OnlineSettings {
    static constexpr const char* ResourceName = "Config/Online";
    // The time service: a GET whose reply is a date and time text.
    std::string DateTimeServerURL;
    // Seconds a clock sync may take in all.
    double DateTimeServerTimeout = 30.0;
    // The backend's base address (its path ends in "/v1").
    std::string ServerURL;
    // The content server's base address for level chains (its path ends in "chains"); empty: no sync.
    std::string LevelsServerURL;
    // The application key shared with the backend (256 lower-case hex digits).
    std::string SecretKey;
    // The five characters that begin every signed text, agreed with the backend.
    std::string SignaturePrefix;
    // Seconds a backend call may take in all.
    double ServerTimeout = 30.0;
    // The profile name that may ask the backend for developer access (seven capital letters).
    std::string DeveloperAccessName;
    // The key that signs the payment data a web page passes on; empty: no page purchase verifies.
    std::string PagePaymentsKey;
    JSON_FIELDS(DateTimeServerURL, DateTimeServerTimeout, ServerURL, LevelsServerURL, SecretKey, SignaturePrefix,
                ServerTimeout, DeveloperAccessName, PagePaymentsKey)
};

}  // namespace Tidewell
