/*
 * Changes the player first and fires the save signal last, so its handlers see the offer ended.
 */
#include "commerce/Offers/HideOfferCommand.h"

namespace Tidewell::Offers {

void HideOfferCommand::Execute() {
    _player.Offer = 0;
    _player.SetOfferTime(0);
    _savePlayerProfileSignal->Fire();
}

}  // namespace Tidewell::Offers
