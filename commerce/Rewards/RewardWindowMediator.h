#pragma once
// The take of a reward window: on the view's GetReward it closes the box (1 s), runs the caller's OnSubmit
// once (the grant), then, with WithBonusesAnimation, hands every shown reward over to a FlyObjectView and
// announces it with the bonus-collect signal of its kind (the last reward leaves first, 0.09 s apart),
// and closes the window. A second GetReward does nothing.
#include <memory>

#include "commerce/Fly/FlyObjectView.h"
#include "commerce/Rewards/RewardWindow.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Purchasing {

class RewardWindowMediator : public Mediator<RewardWindow, RewardWindowMediator> {
public:
    INJECT_METHOD(std::shared_ptr<FlyObjectView::Factory> flyObjectViewFactory,
                  std::shared_ptr<HardCurrencyBonusCollectSignal> hardCurrencyBonusCollectSignal,
                  std::shared_ptr<HealthBonusCollectSignal> healthBonusCollectSignal,
                  std::shared_ptr<BoosterBonusCollectSignal> boosterBonusCollectSignal) {
        _flyObjectViewFactory = std::move(flyObjectViewFactory);
        _hardCurrencyBonusCollectSignal = std::move(hardCurrencyBonusCollectSignal);
        _healthBonusCollectSignal = std::move(healthBonusCollectSignal);
        _boosterBonusCollectSignal = std::move(boosterBonusCollectSignal);
    }

protected:
    void OnRegister() override;

private:
    void OnGetReward();
    Engine::Routine SpawnBonusesRoutine();

    std::shared_ptr<FlyObjectView::Factory> _flyObjectViewFactory;
    std::shared_ptr<HardCurrencyBonusCollectSignal> _hardCurrencyBonusCollectSignal;
    std::shared_ptr<HealthBonusCollectSignal> _healthBonusCollectSignal;
    std::shared_ptr<BoosterBonusCollectSignal> _boosterBonusCollectSignal;
    bool _rewardTaken = false;
};

}  // namespace Tidewell::Purchasing
