#pragma once
// Sets up the daily-bonus window's points bar from the settings and the player's points, and when the bar
// has taken today's point closes the window, takes the bonus and, when the points now stand at a threshold,
// opens the reward window of that threshold's additional reward (its take grants it).
#include <memory>
#include <string>

#include "core/Player/Player.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Views/Mediator.h"
#include "core/Windows/WindowSignals.h"
#include "lobby/DailyBonus/DailyBonusSignals.h"
#include "lobby/DailyBonus/DailyBonusWindow.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Meta {

class DailyBonusWindowMediator : public Mediator<DailyBonusWindow, DailyBonusWindowMediator> {
public:
    INJECT_METHOD(std::shared_ptr<TakeDailyBonusSignal> takeDailyBonusSignal,
                  std::shared_ptr<ApplicationSettings> applicationSettings, std::shared_ptr<Player> player,
                  std::shared_ptr<TakeAdditionalDailyBonusSignal> takeAdditionalDailyBonusSignal,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal) {
        _takeDailyBonusSignal = std::move(takeDailyBonusSignal);
        _applicationSettings = std::move(applicationSettings);
        _player = std::move(player);
        _takeAdditionalDailyBonusSignal = std::move(takeAdditionalDailyBonusSignal);
        _pushWindowSignal = std::move(pushWindowSignal);
    }

    // The reward window's gift for the threshold at `index`.
    static std::string GetRewardSkin(std::size_t index);

protected:
    void OnRegister() override;

private:
    void OnDailyBonusTaken();
    void TryGetAdditionalReward();

    std::shared_ptr<TakeDailyBonusSignal> _takeDailyBonusSignal;
    std::shared_ptr<ApplicationSettings> _applicationSettings;
    std::shared_ptr<Player> _player;
    std::shared_ptr<TakeAdditionalDailyBonusSignal> _takeAdditionalDailyBonusSignal;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
};

}  // namespace Tidewell::Meta
