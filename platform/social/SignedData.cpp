/*
 * Signs and checks text of the form signature, dot, payload, with the HMAC taken over the exact
 * payload text.
 */
#include "platform/social/SignedData.h"

#include "platform/crypto/Crypto.h"
#include "platform/json/Json.h"

namespace Social {

std::optional<Json::Value> SignedData::Verify(std::string_view signedText, std::string_view key) {
    if (key.empty()) return std::nullopt;
    // The first dot separates the parts: a hex signature holds none, while the payload may, as in
    // {"price":1.5}.
    const auto dot = signedText.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view signature = signedText.substr(0, dot);
    const std::string_view payload = signedText.substr(dot + 1);
    // Checked on the received characters before parsing, since rewriting the JSON could change
    // them.
    if (!Crypto::EqualConstantTime(signature, Crypto::HmacSha256Hex(key, payload))) return std::nullopt;
    Json::Value value;
    if (!Json::Read(payload, value) || !value.IsObject()) return std::nullopt;
    return value;
}

std::string SignedData::Sign(const Json::Value& payload, std::string_view key) {
    const std::string text = Json::Write(payload);
    return Crypto::HmacSha256Hex(key, text) + "." + text;
}

}  // namespace Social
