#pragma once
// When unlimited madness starts: unlimited lives until the event's end, unless they already last longer.
#include <memory>

#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Time/IRealTime.h"
#include "events/IGameEvent.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class UnlimitedMadnessEventStartedCommand {
public:
    INJECT(UnlimitedMadnessEventStartedCommand(Player& player, IRealTime& realTime,
                                               std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal))
        : _player(player), _realTime(realTime), _savePlayerProfileSignal(std::move(savePlayerProfileSignal)) {}

    void Execute(const std::shared_ptr<IGameEvent>& gameEvent);

private:
    Player& _player;
    IRealTime& _realTime;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
};

}  // namespace Tidewell::Events
