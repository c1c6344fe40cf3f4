/*
 * Builds named events with text parameters and hands them straight to the attribution service.
 * Level, tutorial and purchase events pass the cheater test first, where a missing profile counts
 * as no cheater; login, first open and the first-payment event do not make that test themselves. A
 * purchase ends by trying the first-payment event, whose mark is kept in the preference store.
 */
#include "online/AppsFlyer/AppsFlyerEventLogger.h"

namespace Tidewell::EventLogger {

void AppsFlyerEventLogger::LogLevelWintare(int level, bool isStart, bool isWin) {
    if (!CanLogEvent()) return;
    // isStart outranks isWin: (true, true) gives "start", (false, true) "win" and (false, false)
    // "lose".
    const char* status = isStart ? "start" : isWin ? "win" : "lose";
    _sdk.SendEvent(
        "level_winrate",
        {{"level_number", std::to_string(level)}, {"level_name", std::to_string(level)}, {"status", status}});
}

void AppsFlyerEventLogger::LogLevelProgress(int level) {
    if (!CanLogEvent()) return;
    _sdk.SendEvent("level", {{"level_number", std::to_string(level)}, {"level_name", std::to_string(level)}});
}

void AppsFlyerEventLogger::LogLevelStep(int level, int stars) {
    if (!CanLogEvent()) return;
    _sdk.SendEvent("level_step", {{"level_number", std::to_string(level)},
                                  {"level_name", std::to_string(level)},
                                  {"level_sub", std::to_string(stars)},
                                  {"level_sub_name", "stars"}});
}

void AppsFlyerEventLogger::LogMainTutorial(int step, const std::string& stepName) {
    if (!CanLogEvent()) return;
    _sdk.SendEvent("tutorial", {{"step", std::to_string(step)}, {"step_name", stepName}});
}

void AppsFlyerEventLogger::LogSoftTutorial(const std::string& tutorName, int step, const std::string& stepName) {
    if (!CanLogEvent()) return;
    _sdk.SendEvent("soft_tutorial",
                   {{"tutorial_name", tutorName}, {"step", std::to_string(step)}, {"step_name", stepName}});
}

void AppsFlyerEventLogger::LogPurchase(const Purchasing::StoreProduct& product) {
    if (!CanLogEvent()) return;
    // One text serves as both price and revenue, which agree because the quantity is fixed at 1.
    const std::string price = product.LocalizedPrice().ToString();
    _sdk.SendEvent("af_purchase", {{"af_currency", product.IsoCurrencyCode().value_or("")},
                                   {"af_revenue", price},
                                   {"af_quantity", "1"},
                                   {"af_price", price},
                                   {"af_content_id", std::to_string(product.RefID())},
                                   {"af_content_type", product.ProductType()},
                                   {"SKU", product.ID()},
                                   {"TRANSACTION_ID", product.TransactionID().value_or(product.ID())}});
    LogFirstPayment(false);
}

void AppsFlyerEventLogger::LogFirstPayment(bool testMode) {
    const bool nonPayer = _player && _player->NonPayer();
    // A normal call goes on only when there is a profile, it reports a non-payer and the key is
    // not stored yet; without a profile nothing is sent. Test mode skips all three conditions but
    // still stores the key below, so later normal calls send nothing. The key's presence is what
    // counts, not its value.
    if (!testMode && !(nonPayer && !_preferences.HasKey(FirstPurchaseKey))) return;
    _sdk.SendEvent("Unique_PU", {});
    _preferences.SetBool(FirstPurchaseKey, true);
}

void AppsFlyerEventLogger::LogLogin() { _sdk.SendEvent("af_login", {}); }

void AppsFlyerEventLogger::LogFirstOpen() { _sdk.SendEvent("first_open", {}); }

}  // namespace Tidewell::EventLogger
