#pragma once
// The scene component between the hosting page and SocialAPIManager. On the device there is no page:
// every request is answered at once with fixed values (type 100, the device id, a stub profile). With a
// page (a stand-in on the desktop), purchases go to it ("BuyProduct") and its answers come back as messages
// to this object by method name. The page's callbacks take the JSON texts the page sends.
#include <optional>
#include <string>

#include "core/Social/SocialAuthFields.h"
#include "core/Social/SocialProfile.h"
#include "core/Social/SocialPurchaseData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Connection.h"
#include "platform/social/IHostPage.h"

namespace Tidewell {

class SocialAPIManager;

class SocialAPIJSBridge final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "SocialAPIJSBridge";
    static constexpr int DeviceApiType = 100;

    explicit SocialAPIJSBridge(std::string deviceId = {}, Social::IHostPage* page = nullptr);

    SocialAPIManager* Manager() const { return _manager; }
    void SetManager(SocialAPIManager* manager) { _manager = manager; }

    void Initialize();
    std::optional<SocialAuthFields> GetAuthFields() const;
    std::string GetInstallReferrer() const { return {}; }
    std::string GetDefaultLocale() const { return "en"; }
    void BuyProduct(const std::string& productId, const SocialPurchaseData& data);
    void LoadUserProfile();

    // The page's callbacks.
    void OnSocialAPIInitialized();
    void OnSocialAPIInitializationFailed(const std::string& error);
    void OnProductPurchased(const std::string& data);
    void OnProductPurchaseFailed(const std::string& data);
    void OnUserProfileLoaded(const std::string& profileData);
    void OnUserProfileLoadingFailed(const std::string& error);
    // A page's message by method name.
    void ReceiveMessage(const std::string& method, const std::string& data);

    // "firstName", "lastName", "avatar", "gender" (0 or 1); null values and other keys are ignored.
    static std::optional<SocialProfile> ParseProfile(const std::string& profileData);

private:
    std::string _deviceId;
    SocialAPIManager* _manager = nullptr;
    Social::IHostPage* _page;
    Engine::Connection _messages;
};

}  // namespace Tidewell
