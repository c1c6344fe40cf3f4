#pragma once
// Fills the buy-booster window with the booster's shop entry, buys on its button, and closes it when any
// booster stock changes (the purchase's own update among them).
#include <memory>

#include "board/GameSignals.h"
#include "core/Settings/GameSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "game_ui/Boosters/BuyBoosterWindow.h"

namespace Tidewell::Game {

class BuyBoosterWindowMediator : public Mediator<BuyBoosterWindow, BuyBoosterWindowMediator> {
public:
    INJECT_METHOD(const GameSettings& gameSettings, std::shared_ptr<BuyBoosterSignal> buyBoosterSignal,
                  std::shared_ptr<PlayerBoostersUpdateSignal> playerBoostersUpdateSignal) {
        _gameSettings = &gameSettings;
        _buyBoosterSignal = std::move(buyBoosterSignal);
        _playerBoostersUpdateSignal = std::move(playerBoostersUpdateSignal);
    }

protected:
    void OnRegister() override;

private:
    void OnBoostersUpdate() { View->Close(); }
    void OnBuyButtonClicked();
    BoosterType Type() const;

    const GameSettings* _gameSettings = nullptr;
    std::shared_ptr<BuyBoosterSignal> _buyBoosterSignal;
    std::shared_ptr<PlayerBoostersUpdateSignal> _playerBoostersUpdateSignal;
};

}  // namespace Tidewell::Game
