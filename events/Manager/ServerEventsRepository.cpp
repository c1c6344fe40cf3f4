/*
 * Connects coroutine calls to the server with the tasks the callers hold. Each public method takes
 * a task from a completion source, starts a private routine on _calls and hands the task back; the
 * routine completes the source once the reply is there. A bad reply reaches the caller as an empty
 * list or false, so callers check the result.
 */
#include "events/Manager/ServerEventsRepository.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/engine/Log.h"

namespace Tidewell::Events {

Engine::Task<std::vector<std::shared_ptr<IGameEvent>>> ServerEventsRepository::LoadEventsAsync(
    const std::vector<std::shared_ptr<IGameEvent>>& gameEvents) {
    Engine::TaskCompletionSource<Events> done;
    auto task = done.GetTask();
    _calls.StartRoutine(Load(gameEvents, std::move(done)));
    return task;
}

// The list is taken by value, because the routine still reads it after the wait, when the caller's
// reference may be gone.
Engine::Routine ServerEventsRepository::Load(Events gameEvents, Engine::TaskCompletionSource<Events> done) {
    std::vector<int> ids;
    ids.reserve(gameEvents.size());
    for (const auto& gameEvent : gameEvents) ids.push_back(gameEvent->Id());
    const auto reply = co_await _server.LoadEventsDataAsync(ids);
    if (!reply || reply->Status != MobileServices::ServerResponseStatus::Success || !reply->Data) {
        Engine::Log::Error("Unable to load game events data");
        done.TrySetResult({});
        co_return;
    }
    Events kept;
    for (const auto& gameEvent : gameEvents) {
        try {
            // The first object row with the event's id wins. An event with no such row is kept
            // with the state it has; one that throws while reading its state is left out of the
            // result.
            for (const MobileServices::EventData& row : *reply->Data) {
                if (row.EventId != gameEvent->Id() || !row.Data.IsObject()) continue;
                gameEvent->FromDictionary(row.Data.AsObject());
                break;
            }
            kept.push_back(gameEvent);
        } catch (const std::exception& e) {
            Engine::Log::Error("Unable load event: {0}", e.what());
        }
    }
    done.TrySetResult(std::move(kept));
}

Engine::Task<bool> ServerEventsRepository::SaveEventAsync(IGameEvent& gameEvent) {
    Engine::TaskCompletionSource<bool> done;
    auto task = done.GetTask();
    try {
        EventStateDictionary state;
        gameEvent.ToDictionary(state);
        // The source is copied, not moved, so the handler below can still complete the task if
        // something throws here.
        _calls.StartRoutine(Save(gameEvent.Id(), Json::Value(std::move(state)), done));
    } catch (const std::exception& e) {
        Engine::Log::Error("Unable store event: {0}", e.what());
        done.TrySetResult(false);
    }
    return task;
}

Engine::Routine ServerEventsRepository::Save(int id, Json::Value state, Engine::TaskCompletionSource<bool> done) {
    const auto reply = co_await _server.PublishEventDataAsync(id, state);
    done.TrySetResult(reply.has_value() && reply->Status == MobileServices::ServerResponseStatus::Success);
}

}  // namespace Tidewell::Events
