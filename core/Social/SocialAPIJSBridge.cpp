/*
 * Turns the manager's requests into calls to the hosting page or immediate answers, and the page's
 * JSON texts into typed calls on the manager. Purchases are the only requests that go to the page;
 * their answers return through ReceiveMessage, which picks the handler by name. JSON errors are
 * caught here and do not reach the page or the manager as exceptions. The manager pointer may be
 * null, so it is checked before each use.
 */
#include "core/Social/SocialAPIJSBridge.h"

#include <nlohmann/json.hpp>

#include "core/Social/SocialAPIManager.h"
#include "platform/engine/Log.h"
#include "platform/json/Value.h"

namespace Tidewell {

namespace {

// A missing key and a null both give an empty text; a value of another type, such as a number,
// throws and is left to the caller to catch.
std::string TextOf(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    return it->get<std::string>();
}

// The two texts of a purchase answer, or none (logged) when the data does not parse.
std::optional<std::pair<std::string, std::string>> PurchaseTexts(const std::string& data, const char* second) {
    try {
        const auto object = nlohmann::json::parse(data);
        if (!object.is_object()) throw std::runtime_error("not an object");
        // Absent keys are no error: {"productId":"p1"} read with "error" as the second key gives
        // "p1" and an empty text.
        return std::make_pair(TextOf(object, "productId"), TextOf(object, second));
    } catch (const std::exception& error) {
        Engine::Log::Error("Unable to parse purchase result object: {0}", error.what());
        return std::nullopt;
    }
}

}  // namespace

SocialAPIJSBridge::SocialAPIJSBridge(std::string deviceId, Social::IHostPage* page)
    : _deviceId(std::move(deviceId)), _page(page) {
    // Without a page there is nothing to listen to, and the connection stays empty.
    if (_page)
        _messages = _page->Listen(
            ObjectName, [this](const std::string& method, const std::string& data) { ReceiveMessage(method, data); });
}

// Only the two purchase answers are routed by name; any other method is logged and dropped.
void SocialAPIJSBridge::ReceiveMessage(const std::string& method, const std::string& data) {
    if (method == "OnProductPurchased") OnProductPurchased(data);
    else if (method == "OnProductPurchaseFailed") OnProductPurchaseFailed(data);
    else Engine::Log::Warning("{0} has no method {1}", ObjectName, method);
}

// Answers before it returns, with or without a page, so listeners must be added to the manager's
// events beforehand.
void SocialAPIJSBridge::Initialize() { OnSocialAPIInitialized(); }

std::optional<SocialAuthFields> SocialAPIJSBridge::GetAuthFields() const {
    return SocialAuthFields{DeviceApiType, _deviceId, "-", "-"};
}

void SocialAPIJSBridge::BuyProduct(const std::string& productId, const SocialPurchaseData& data) {
    // With a page the call only sends the request, and the result arrives later as a message.
    // Without one the purchase fails before this returns.
    if (_page) {
        Json::Value arguments = Json::Value::MakeObject();
        arguments["productId"] = productId;
        arguments["title"] = data.ProductTitle;
        arguments["description"] = data.ProductDescription;
        arguments["price"] = data.ProductPrice.ToString();
        _page->Call("BuyProduct", arguments);
        return;
    }
    if (_manager) _manager->OnProductPurchaseFailed(productId, "Not support");
}

void SocialAPIJSBridge::LoadUserProfile() {
    if (_manager) _manager->OnUserProfileLoaded(SocialProfile{"User", "Tide", "", SocialGender::Male});
}

void SocialAPIJSBridge::OnSocialAPIInitialized() {
    if (_manager) _manager->OnSocialAPIInitialized();
}

void SocialAPIJSBridge::OnSocialAPIInitializationFailed(const std::string& error) {
    if (_manager) _manager->OnSocialAPIInitializationFailed(error);
}

void SocialAPIJSBridge::OnProductPurchased(const std::string& data) {
    auto texts = PurchaseTexts(data, "transactionId");
    if (texts && _manager) _manager->OnProductPurchased(texts->first, texts->second);
}

void SocialAPIJSBridge::OnProductPurchaseFailed(const std::string& data) {
    auto texts = PurchaseTexts(data, "error");
    if (texts && _manager) _manager->OnProductPurchaseFailed(texts->first, texts->second);
}

// Gives none for text that does not parse, a value that is not an object or a field of the wrong
// type; missing names or avatar become empty texts.
std::optional<SocialProfile> SocialAPIJSBridge::ParseProfile(const std::string& profileData) {
    try {
        const auto object = nlohmann::json::parse(profileData);
        if (!object.is_object()) return std::nullopt;
        SocialProfile profile;
        profile.FirstName = TextOf(object, "firstName");
        profile.LastName = TextOf(object, "lastName");
        profile.Avatar = TextOf(object, "avatar");
        if (auto it = object.find("gender"); it != object.end() && !it->is_null()) {
            const int gender = it->get<int>();
            // Checked before the cast, which would accept any number: a gender of 2 refuses the
            // whole profile, while a missing one keeps the field's initial value.
            if (gender != 0 && gender != 1) return std::nullopt;
            profile.Gender = static_cast<SocialGender>(gender);
        }
        return profile;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void SocialAPIJSBridge::OnUserProfileLoaded(const std::string& profileData) {
    // Returning first keeps the else below for bad data alone, where the manager is told of a
    // failure.
    if (!_manager) return;
    if (auto profile = ParseProfile(profileData)) _manager->OnUserProfileLoaded(*profile);
    else _manager->OnUserProfileLoadingFailed("Unable to parse social profile data");
}

void SocialAPIJSBridge::OnUserProfileLoadingFailed(const std::string& error) {
    if (_manager) _manager->OnUserProfileLoadingFailed(error);
}

}  // namespace Tidewell
