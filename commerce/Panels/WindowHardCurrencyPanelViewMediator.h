/*
 * Joins the player's total to a plain label view: injection supplies the player and the signal,
 * and OnRegister then uses both. Unlike HardCurrencyPanelViewMediator it holds nothing back for
 * coins in flight.
 */
#pragma once
// Writes Player.HardCurrency into a WindowHardCurrencyPanelView, then every new total.
#include <memory>

#include "commerce/Panels/WindowHardCurrencyPanelView.h"
#include "core/Player/Player.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Purchasing {

class WindowHardCurrencyPanelViewMediator
    : public Mediator<WindowHardCurrencyPanelView, WindowHardCurrencyPanelViewMediator> {
public:
    INJECT_METHOD(Player& player, std::shared_ptr<HardCurrencyUpdateSignal> hardCurrencyUpdateSignal) {
        _player = &player;
        _hardCurrencyUpdateSignal = std::move(hardCurrencyUpdateSignal);
    }

protected:
    void OnRegister() override;

private:
    // Not owned, and null until injection, which must therefore come before OnRegister; the player
    // has to outlive this mediator.
    Player* _player = nullptr;
    std::shared_ptr<HardCurrencyUpdateSignal> _hardCurrencyUpdateSignal;
};

}  // namespace Tidewell::Purchasing
