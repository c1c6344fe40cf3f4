#pragma once
// The take of the event reward window. On GetReward it hides the labels, runs the caller's OnSubmit once
// (the grant) and flies the prize: one award as a copy of the prize display to its panel, several as the
// fanned views (the last leaves first, 0.09 s apart) after the box closes. At the first pop the next
// stage's prize returns to the bar, then OnComplete runs and the window closes. UpdateProgress (chips
// only) closes it. A take without a known prize grants nothing.
#include <memory>

#include "commerce/Fly/FlyObjectView.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "events/Views/Common/EventRewardWindow.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class EventRewardWindowMediator : public Mediator<EventRewardWindow, EventRewardWindowMediator> {
public:
    INJECT_METHOD(std::shared_ptr<ApplicationSettings> settings,
                  std::shared_ptr<Purchasing::FlyObjectView::Factory> flyObjectViewFactory,
                  std::shared_ptr<HardCurrencyBonusCollectSignal> hardCurrencyBonusCollectSignal,
                  std::shared_ptr<HealthBonusCollectSignal> healthBonusCollectSignal,
                  std::shared_ptr<BoosterBonusCollectSignal> boosterBonusCollectSignal) {
        _settings = std::move(settings);
        _flyObjectViewFactory = std::move(flyObjectViewFactory);
        _hardCurrencyBonusCollectSignal = std::move(hardCurrencyBonusCollectSignal);
        _healthBonusCollectSignal = std::move(healthBonusCollectSignal);
        _boosterBonusCollectSignal = std::move(boosterBonusCollectSignal);
    }

protected:
    void OnRegister() override;

private:
    void OnGetReward(const std::vector<CascadingAward>& rewards);
    void GetSingleReward(const EventRewardWindowOptions& options);
    Engine::Routine MultipleRewardsRoutine();
    Engine::Routine UpdateEventProgressRoutine();
    void OnUpdateProgress();

    std::shared_ptr<ApplicationSettings> _settings;
    std::shared_ptr<Purchasing::FlyObjectView::Factory> _flyObjectViewFactory;
    std::shared_ptr<HardCurrencyBonusCollectSignal> _hardCurrencyBonusCollectSignal;
    std::shared_ptr<HealthBonusCollectSignal> _healthBonusCollectSignal;
    std::shared_ptr<BoosterBonusCollectSignal> _boosterBonusCollectSignal;
    bool _rewardTaken = false;
    bool _progressUpdated = false;
};

}  // namespace Tidewell::Events
