#pragma once
// What the online services read of the player's profile; PlayerProfile answers it from the Player.
#include <string>

#include "core/Game/BoosterType.h"

namespace Tidewell {

class IPlayerProfile {
public:
    virtual ~IPlayerProfile() = default;
    virtual bool Cheater() const = 0;
    // A player whose profile was made in this installation's first run.
    virtual bool New() const = 0;
    virtual std::string Id() const = 0;
    virtual int Cohort() const = 0;
    virtual int Level() const = 0;
    // The promo part of the hard currency.
    virtual int PromoHardCurrency() const = 0;
    virtual int BoosterAmount(Game::BoosterType booster) const = 0;
    // The player has never paid (PayerType NonPayer).
    virtual bool NonPayer() const = 0;
};

}  // namespace Tidewell
