/*
 * Walks the configured offers in order and starts the first one that passes every condition, so
 * the list order is the priority. Execute writes the choice into the player, saves, then flags the
 * manager. Fits only reads, and the first failed condition ends it.
 */
#include "commerce/Offers/TryAddOfferCommand.h"

#include <algorithm>
#include <cstdint>

namespace Tidewell::Offers {

void TryAddOfferCommand::Execute() {
    // An id below 1 counts as no offer, and one whose time has run out no longer blocks a new one.
    if (_player.Offer >= 1 && _player.OfferTime() > 0) return;
    for (const Offer& offer : _offersManager.GetOffers()) {
        if (!Fits(offer)) continue;
        _player.Offer = offer.Id;
        _player.SetOfferTime(offer.Duration);
        auto& shown = _player.ShowingOffers;
        // A reusable offer can start again, so its id is added only once.
        if (std::find(shown.begin(), shown.end(), offer.Id) == shown.end()) shown.push_back(offer.Id);
        // Fired after the id, time and shown list are all written, so the save follows the
        // complete change.
        _savePlayerProfileSignal->Fire();
        _offersManager.SetNew(true);
        return;
    }
}

// A limit below 1 is switched off. With OfferEndTime 1000 and Timeout 600 the offer is refused
// until Now() reaches 1600.
bool TryAddOfferCommand::Fits(const Offer& offer) {
    const OfferConditions& conditions = offer.Conditions;
    const auto payerType = conditions.PayerTypeValue();
    // An offer whose payer type yields no value fits nobody.
    if (!payerType || *payerType != _player.PayerType()) return false;
    if (conditions.ShowAfterLose &&
        (!_lobbySceneOptions || _lobbySceneOptions->Win || _lobbySceneOptions->ReloadAfterTimeOut))
        return false;
    if (!conditions.Reusable) {
        const auto& shown = _player.ShowingOffers;
        if (std::find(shown.begin(), shown.end(), offer.Id) != shown.end()) return false;
    }
    if (conditions.MinLevel >= 1 && _player.Level < conditions.MinLevel) return false;
    // In 64 bits: an end time near the top of the range plus a long pause must not wrap round.
    if (conditions.Timeout >= 1 && static_cast<std::int64_t>(_realTime.Now()) <
                                       static_cast<std::int64_t>(_player.OfferEndTime) + conditions.Timeout)
        return false;
    return true;
}

}  // namespace Tidewell::Offers
