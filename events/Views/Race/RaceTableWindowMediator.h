#pragma once
// The race table's mediator: fills the table from the active race (prizes of ranks 1 to 3, the player's row,
// whether the device is online), counts the time down once a second, and swaps the table for the rules or
// for the profile editor on their buttons.
#include <memory>

#include "core/Player/Player.h"
#include "core/Views/Mediator.h"
#include "core/Windows/WindowSignals.h"
#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "events/Kinds/RaceEvent.h"
#include "events/Views/Common/OpenEditProfileWindowSignal.h"
#include "events/Views/Race/RaceTableWindow.h"
#include "platform/engine/Device.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class RaceTableWindowMediator : public Mediator<RaceTableWindow, RaceTableWindowMediator> {
public:
    INJECT_METHOD(Player& player, std::shared_ptr<IEventsManager> eventsManager,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<TakeEventRewardSignal> takeEventRewardSignal,
                  Inject::Optional<OpenEditProfileWindowSignal> profileWindowSignal,
                  std::shared_ptr<Engine::Device> device) {
        _player = &player;
        _eventsManager = std::move(eventsManager);
        _pushWindowSignal = std::move(pushWindowSignal);
        _takeEventRewardSignal = std::move(takeEventRewardSignal);
        _profileWindowSignal = std::move(profileWindowSignal);
        _device = std::move(device);
    }

protected:
    void OnRegister() override;

private:
    Engine::Routine TickRoutine();
    void OnInfoButtonClicked();
    void OnSelfProfileButtonClicked();

    Player* _player = nullptr;
    std::shared_ptr<IEventsManager> _eventsManager;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<TakeEventRewardSignal> _takeEventRewardSignal;
    std::shared_ptr<OpenEditProfileWindowSignal> _profileWindowSignal;
    std::shared_ptr<Engine::Device> _device;
    RaceEvent* _race = nullptr;
};

}  // namespace Tidewell::Events
