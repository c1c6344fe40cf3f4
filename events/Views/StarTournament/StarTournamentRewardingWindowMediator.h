/*
 * Declares the mediator between the result window and the events manager, with the signals it
 * listens to and fires. Injection stores the collaborators, and OnRegister then uses them without
 * null checks, so injection has to come first. From there control runs through callbacks:
 * TakeReward starts the view's part, OnGetReward answers it, and one of the two spawn methods
 * grants and closes.
 */
#pragma once
// Fills the star tournament's result window from the tournament and hands its prize out once: on the
// window's GetReward it grants through TakeEventRewardSignal (the lobby's command grants the event's current
// reward, which is nothing before the results have synced) and flies the items to the lobby's counters,
// then closes the window. The end of a sync redraws the table only.
#include <memory>

#include "commerce/Fly/FlyObjectView.h"
#include "core/Player/Player.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "events/StarTournamentEvent.h"
#include "events/Views/Common/OpenEditProfileWindowSignal.h"
#include "events/Views/StarTournament/StarTournamentRewardingWindow.h"
#include "platform/engine/Device.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

// View, _connections and StartRoutine, which the methods rely on, are inherited through the
// Mediator base.
class StarTournamentRewardingWindowMediator
    : public Mediator<StarTournamentRewardingWindow, StarTournamentRewardingWindowMediator> {
public:
    // Each pointer is moved into its field, so this object shares ownership of the services its
    // callbacks use.
    INJECT_METHOD(std::shared_ptr<Player> player, std::shared_ptr<IEventsManager> eventsManager,
                  std::shared_ptr<RankedEventUpdateSignal> rankedEventUpdateSignal,
                  std::shared_ptr<TakeEventRewardSignal> takeEventRewardSignal,
                  std::shared_ptr<Purchasing::FlyObjectView::Factory> flyObjectViewFactory,
                  std::shared_ptr<HardCurrencyBonusCollectSignal> hardCurrencyBonusCollectSignal,
                  std::shared_ptr<HealthBonusCollectSignal> healthBonusCollectSignal,
                  std::shared_ptr<BoosterBonusCollectSignal> boosterBonusCollectSignal,
                  Inject::Optional<OpenEditProfileWindowSignal> openEditProfileWindowSignal,
                  std::shared_ptr<Engine::Device> device) {
        _player = std::move(player);
        _eventsManager = std::move(eventsManager);
        _rankedEventUpdateSignal = std::move(rankedEventUpdateSignal);
        _takeEventRewardSignal = std::move(takeEventRewardSignal);
        _flyObjectViewFactory = std::move(flyObjectViewFactory);
        _hardCurrencyBonusCollectSignal = std::move(hardCurrencyBonusCollectSignal);
        _healthBonusCollectSignal = std::move(healthBonusCollectSignal);
        _boosterBonusCollectSignal = std::move(boosterBonusCollectSignal);
        _openEditProfileWindowSignal = std::move(openEditProfileWindowSignal);
        _device = std::move(device);
    }

    void OnRankedEventUpdate(const std::shared_ptr<BaseRankedEvent>& gameEvent);
    // Turns true as soon as a hand-out starts, which on the rank path is before the box has closed
    // and before the grant is fired.
    bool RewardTaken() const { return _rewardTaken; }

protected:
    void OnRegister() override;

private:
    void TakeReward();
    void OnGetReward();
    void OnSelfProfileButtonClicked();
    // False without a tournament, without a current reward, or while a qualification reward is
    // still due.
    bool IsConsolationReward();
    // A coroutine because it may have to wait for the box animation; the consolation path has no
    // wait and is a plain method.
    Engine::Routine SpawnBonusesRoutine();
    void SpawnConsolationBonus();
    // Takes a flight that has already been initialised on the item's node and passes its address
    // on with the signal.
    void Fly(Purchasing::BaseRewardView& view, Purchasing::FlyObjectView& flight);

    std::shared_ptr<Player> _player;
    std::shared_ptr<IEventsManager> _eventsManager;
    std::shared_ptr<RankedEventUpdateSignal> _rankedEventUpdateSignal;
    std::shared_ptr<TakeEventRewardSignal> _takeEventRewardSignal;
    std::shared_ptr<Purchasing::FlyObjectView::Factory> _flyObjectViewFactory;
    std::shared_ptr<HardCurrencyBonusCollectSignal> _hardCurrencyBonusCollectSignal;
    std::shared_ptr<HealthBonusCollectSignal> _healthBonusCollectSignal;
    std::shared_ptr<BoosterBonusCollectSignal> _boosterBonusCollectSignal;
    // Injected as optional, unlike the others, and handed on as it is to
    // RankedTableMediation::OpenEditProfile.
    std::shared_ptr<OpenEditProfileWindowSignal> _openEditProfileWindowSignal;
    std::shared_ptr<Engine::Device> _device;
    // Never reset, so one mediator hands out at most one prize.
    bool _rewardTaken = false;
};

}  // namespace Tidewell::Events
