#pragma once
// On every return from the background and every change of the cheater flag: Tallybird follows the flag and
// gets a login (dropped when the last one is less than half an hour old).
#include "core/Player/IPlayerProfile.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Tallybird {

class ActivateTallybirdCommand {
public:
    INJECT(ActivateTallybirdCommand(Inject::Optional<IPlayerProfile> player, TallybirdEvents& tallybird))
        : _player(std::move(player)), _tallybird(tallybird) {}

    void Execute();

private:
    Inject::Optional<IPlayerProfile> _player;
    TallybirdEvents& _tallybird;
};

}  // namespace Tidewell::Tallybird
