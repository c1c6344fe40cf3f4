#pragma once
// Ends the bought offer: no running offer, and its end time is now, so every offer's Timeout counts from
// the purchase. Saved.
#include <memory>

#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Offers {

class HideOfferCommand {
public:
    INJECT(HideOfferCommand(Player& player, std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal))
        : _player(player), _savePlayerProfileSignal(std::move(savePlayerProfileSignal)) {}

    void Execute();

private:
    Player& _player;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
};

}  // namespace Tidewell::Offers
