/*
 * Keeps the player, settings and progress signal that OnRegister needs to choose between a live
 * and a greyed bar.
 */
#pragma once
// Feeds the garage bar its progress, once boosters are open to the player; greys it otherwise.
#include <memory>

#include "board/GameSignals.h"
#include "core/Player/Player.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Views/Mediator.h"
#include "game_ui/Boosters/GarageBarView.h"

namespace Tidewell::Game {

class GarageBarViewMediator : public Mediator<GarageBarView, GarageBarViewMediator> {
public:
    // Must run before OnRegister, which uses these members without null checks.
    INJECT_METHOD(std::shared_ptr<Player> player, const ApplicationSettings& settings,
                  std::shared_ptr<AccrueBonusProgressSignal> accrueBonusProgressSignal) {
        _player = std::move(player);
        _settings = &settings;
        _accrueBonusProgressSignal = std::move(accrueBonusProgressSignal);
    }

protected:
    void OnRegister() override;

private:
    std::shared_ptr<Player> _player;
    // A pointer because it is set after construction; not owned, so the settings must outlive the
    // mediator.
    const ApplicationSettings* _settings = nullptr;
    std::shared_ptr<AccrueBonusProgressSignal> _accrueBonusProgressSignal;
    bool _available = false;
};

}  // namespace Tidewell::Game
