#pragma once
// Level, tutorial and payment events for the attribution service. Level and tutorial events are skipped for
// a cheater's profile.
#include <string>

#include "core/Player/IPlayerProfile.h"
#include "core/Purchasing/StoreProduct.h"
#include "platform/attribution/IAttributionSdk.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/inject/Inject.h"

namespace Tidewell::EventLogger {

class AppsFlyerEventLogger {
public:
    static constexpr const char* FirstPurchaseKey = "first_purchase_completed";

    INJECT(AppsFlyerEventLogger(Inject::Optional<IPlayerProfile> player, Attribution::IAttributionSdk& sdk,
                                Engine::PreferenceStore& preferences))
        : _player(std::move(player)), _sdk(sdk), _preferences(preferences) {}

    bool CanLogEvent() const { return !_player || !_player->Cheater(); }

    void LogLevelWintare(int level, bool isStart, bool isWin);
    void LogLevelProgress(int level);
    void LogLevelStep(int level, int stars);
    void LogMainTutorial(int step, const std::string& stepName);
    void LogSoftTutorial(const std::string& tutorName, int step, const std::string& stepName);
    // "af_purchase" of a bought product (its TRANSACTION_ID is the store's transaction id, else its ID), then
    // LogFirstPayment(false). The purchase fulfillment sends its own purchase event; nothing calls this.
    void LogPurchase(const Purchasing::StoreProduct& product);
    void LogFirstPayment(bool testMode);
    void LogLogin();
    void LogFirstOpen();

private:
    Inject::Optional<IPlayerProfile> _player;
    Attribution::IAttributionSdk& _sdk;
    Engine::PreferenceStore& _preferences;
};

}  // namespace Tidewell::EventLogger
