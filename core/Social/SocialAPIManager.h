#pragma once
// The game's side of a hosting social platform (web and social-network builds): identity, profile,
// purchases, locale and install referrer, asked of the bridge and answered through the On... calls.
// The phone composition installs none; parts that can use one receive it optionally.
#include <string>

#include "core/Social/SocialProfile.h"
#include "core/Social/SocialPurchaseData.h"
#include "platform/engine/Event.h"

namespace Tidewell {

class SocialAPIJSBridge;

class SocialAPIManager {
public:
    // Keeps the bridge and makes itself the bridge's manager; the bridge must outlive it.
    explicit SocialAPIManager(SocialAPIJSBridge& bridge);
    ~SocialAPIManager();
    SocialAPIManager(const SocialAPIManager&) = delete;
    SocialAPIManager& operator=(const SocialAPIManager&) = delete;

    Engine::Event<> SocialAPIInitialized;
    Engine::Event<std::string> SocialAPIInitializationFailed;
    Engine::Event<std::string, std::string> ProductPurchased;       // productId, transactionId
    Engine::Event<std::string, std::string> ProductPurchaseFailed;  // productId, error
    Engine::Event<SocialProfile> UserProfileLoaded;
    Engine::Event<std::string> UserProfileLoadingFailed;

    bool Initialized() const { return _initialized; }
    int ApiType() const { return _apiType; }
    const std::string& ApiUid() const { return _apiUid; }
    const std::string& AuthSig() const { return _authSig; }
    const std::string& SessionKey() const { return _sessionKey; }
    const std::string& InstallReferrer() const { return _installReferrer; }

    void Initialize();
    std::string GetDefaultLocale() const { return "en"; }
    void BuyProduct(const std::string& productId, const SocialPurchaseData& data);
    void LoadUserProfile();

    // The bridge's answers.
    void OnSocialAPIInitialized();
    void OnSocialAPIInitializationFailed(const std::string& error) { SocialAPIInitializationFailed.Raise(error); }
    void OnProductPurchased(const std::string& productId, const std::string& transactionId) {
        ProductPurchased.Raise(productId, transactionId);
    }
    void OnProductPurchaseFailed(const std::string& productId, const std::string& error) {
        ProductPurchaseFailed.Raise(productId, error);
    }
    void OnUserProfileLoaded(const SocialProfile& profile) { UserProfileLoaded.Raise(profile); }
    void OnUserProfileLoadingFailed(const std::string& error) { UserProfileLoadingFailed.Raise(error); }

private:
    SocialAPIJSBridge& _bridge;
    bool _initialized = false;
    int _apiType = 0;
    std::string _apiUid;
    std::string _authSig;
    std::string _sessionKey;
    std::string _installReferrer;
};

}  // namespace Tidewell
