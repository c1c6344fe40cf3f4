/*
 * Passes the game's requests to the bridge and keeps the identity the bridge reports, raising
 * events for the answers.
 */
#include "core/Social/SocialAPIManager.h"

#include "core/Social/SocialAPIJSBridge.h"

namespace Tidewell {

SocialAPIManager::SocialAPIManager(SocialAPIJSBridge& bridge) : _bridge(bridge) { _bridge.SetManager(this); }

SocialAPIManager::~SocialAPIManager() {
    // Detaches only while the bridge still points here, so a manager that took over later stays
    // connected. Left in place, the pointer would lead to a destroyed object.
    if (_bridge.Manager() == this) _bridge.SetManager(nullptr);
}

void SocialAPIManager::Initialize() { _bridge.Initialize(); }

void SocialAPIManager::BuyProduct(const std::string& productId, const SocialPurchaseData& data) {
    _bridge.BuyProduct(productId, data);
}

void SocialAPIManager::LoadUserProfile() { _bridge.LoadUserProfile(); }

void SocialAPIManager::OnSocialAPIInitialized() {
    auto fields = _bridge.GetAuthFields();
    if (!fields) {
        OnSocialAPIInitializationFailed("Unable to get auth fields");
        return;
    }
    // All fields are stored before the event is raised, so its listeners can already read them.
    _apiType = fields->ApiType;
    _apiUid = fields->ApiUid;
    _authSig = fields->AuthSig;
    _sessionKey = fields->SessionKey;
    _initialized = true;
    _installReferrer = _bridge.GetInstallReferrer();
    SocialAPIInitialized.Raise();
}

}  // namespace Tidewell
