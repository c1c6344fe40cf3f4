#pragma once
// Keeps the lobby's lives gauge on Player's lives: a redraw every second (lives regenerate with time) and
// on PlayerHealthUpdateSignal, "live_appear" when a whole life was gained, the lives store from the add
// button while nothing animates. A heart flying in holds the gauge until it lands. Once per profile,
// after the game clock has synchronised, it grants the settings' initial unlimited lives.
#include <memory>

#include "commerce/Fly/BaseFlyBonusView.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Time/IRealTime.h"
#include "core/Views/Mediator.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "lobby/Panels/HealthPanelView.h"
#include "platform/engine/Routine.h"

namespace Tidewell::Meta {

class HealthPanelViewMediator : public Mediator<HealthPanelView, HealthPanelViewMediator> {
public:
    INJECT_METHOD(Player& player, IRealTime& realTime, const ApplicationSettings& settings,
                  std::shared_ptr<ViewState> viewState, std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<PlayerHealthUpdateSignal> playerHealthUpdateSignal,
                  std::shared_ptr<HealthBonusCollectSignal> healthBonusCollectSignal,
                  std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal) {
        _player = &player;
        _realTime = &realTime;
        _settings = &settings;
        _viewState = std::move(viewState);
        _pushWindowSignal = std::move(pushWindowSignal);
        _playerHealthUpdateSignal = std::move(playerHealthUpdateSignal);
        _healthBonusCollectSignal = std::move(healthBonusCollectSignal);
        _savePlayerProfileSignal = std::move(savePlayerProfileSignal);
    }

    void OnPlayerHealthUpdate(float health);
    void OnHealthBonusCollect(Purchasing::BaseFlyBonusView* view);
    void OnAddButtonClicked();
    void TrySyncInitalInfinityLives();

protected:
    void OnRegister() override;
    void OnRemove() override;

private:
    Engine::Routine TickRoutine();

    Player* _player = nullptr;
    IRealTime* _realTime = nullptr;
    const ApplicationSettings* _settings = nullptr;
    std::shared_ptr<ViewState> _viewState;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<PlayerHealthUpdateSignal> _playerHealthUpdateSignal;
    std::shared_ptr<HealthBonusCollectSignal> _healthBonusCollectSignal;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    bool _collecting = false;
    int _lastHealth = 0;
};

}  // namespace Tidewell::Meta
