#pragma once
// Payment data signed by the payment service and passed on by the page: "<signature>.<payload>", the
// signature being HMAC-SHA256 (lower-case hex) of the payload text under the application's payments key.
// The page cannot make it without the key, so a verified payload is the service's word, not the page's.
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/Value.h"

namespace Social {

class SignedData {
public:
    // The payload object when the signature is right under `key`; none for an empty key, a wrong
    // signature, or a payload that is not a JSON object.
    static std::optional<Json::Value> Verify(std::string_view signedText, std::string_view key);
    // What the payment service sends (stand-ins and tests).
    static std::string Sign(const Json::Value& payload, std::string_view key);
};

}  // namespace Social
