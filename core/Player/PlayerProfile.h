/*
 * Forwards each getter to the injected Player at the moment of the call and keeps no copy, so a
 * reader sees a later load or change at once.
 */
#pragma once
// The profile as the analytics clients read it, over the one Player of the run.
#include <string>

#include "core/Player/IPlayerProfile.h"
#include "core/Player/Player.h"
#include "platform/inject/Inject.h"

namespace Tidewell {

class PlayerProfile final : public IPlayerProfile {
public:
    INJECT(PlayerProfile(Player& player)) : _player(player) {}

    bool Cheater() const override { return _player.Cheater; }
    bool New() const override { return _player.New; }
    std::string Id() const override { return _player.Id; }
    int Cohort() const override { return _player.Cohort; }
    int Level() const override { return _player.Level; }
    int PromoHardCurrency() const override { return _player.PromoHardCurrency; }
    int BoosterAmount(Game::BoosterType booster) const override { return _player.GetBoostersAmount(booster); }
    bool NonPayer() const override { return _player.PayerType() == PayerType::NonPayer; }

private:
    // Not owned: the Player has to outlive this view.
    Player& _player;
};

}  // namespace Tidewell
