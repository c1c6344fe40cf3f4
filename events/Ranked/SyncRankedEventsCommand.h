#pragma once
// Sends the player's points of each qualified, active tournament to the backend, learns the player's group
// there, fetches that group's table and merges it into the tournament's leaderboard. A tournament is sent at
// most once every 180 s unless its stage changed; after a sync in the reward stage it is never sent again.
// Passes run on the command's own routines and end with the lobby; a pass cut short clears its tournament's
// "in progress" mark, so the next pass can send it.
#include <memory>

#include "core/Player/Player.h"
#include "core/Time/IRealTime.h"
#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "online/Server.h"
#include "platform/engine/Device.h"
#include "platform/engine/RoutineHost.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class SyncRankedEventsCommand {
public:
    static constexpr int SyncInterval = 180;

    INJECT(SyncRankedEventsCommand(Player& player, IRealTime& realTime, IEventsManager& eventsManager,
                                   MobileServices::Server& server,
                                   std::shared_ptr<RankedEventUpdateSignal> rankedEventUpdateSignal,
                                   Engine::Device& device))
        : _player(player), _realTime(realTime), _eventsManager(eventsManager), _server(server),
          _rankedEventUpdateSignal(std::move(rankedEventUpdateSignal)), _device(device) {}

    void Execute();

private:
    Engine::Routine Sync();

    Player& _player;
    IRealTime& _realTime;
    IEventsManager& _eventsManager;
    MobileServices::Server& _server;
    std::shared_ptr<RankedEventUpdateSignal> _rankedEventUpdateSignal;
    Engine::Device& _device;
    Engine::RoutineHost _passes;
};

}  // namespace Tidewell::Events
