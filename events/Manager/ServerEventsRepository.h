#pragma once
// The events' state on the backend: "event_result/fetch" reads the dictionaries of the given ids,
// "event_result/publish" with "data" stores one. Complete, but the game binds LocalEventsRepository.
#include <memory>
#include <vector>

#include "events/Manager/IEventsRepository.h"
#include "online/Server.h"
#include "platform/engine/RoutineHost.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class ServerEventsRepository final : public IEventsRepository {
public:
    INJECT(ServerEventsRepository(MobileServices::Server& server)) : _server(server) {}

    Engine::Task<std::vector<std::shared_ptr<IGameEvent>>> LoadEventsAsync(
        const std::vector<std::shared_ptr<IGameEvent>>& gameEvents) override;
    Engine::Task<bool> SaveEventAsync(IGameEvent& gameEvent) override;

private:
    using Events = std::vector<std::shared_ptr<IGameEvent>>;
    Engine::Routine Load(Events gameEvents, Engine::TaskCompletionSource<Events> done);
    Engine::Routine Save(int id, Json::Value state, Engine::TaskCompletionSource<bool> done);

    MobileServices::Server& _server;
    Engine::RoutineHost _calls;
};

}  // namespace Tidewell::Events
