/*
 * Restores and stores event state as JSON text, one preference entry per event id. Loading and
 * saving do their work synchronously, and the task versions wrap the finished result. Failures are
 * caught per event and logged, so one unreadable state does not stop the others from loading.
 */
#include "events/Manager/LocalEventsRepository.h"

#include <exception>
#include <stdexcept>

#include "platform/engine/Log.h"
#include "platform/json/Json.h"

namespace Tidewell::Events {

std::string LocalEventsRepository::GetKey(int id) { return "game_event_" + std::to_string(id); }

std::vector<std::shared_ptr<IGameEvent>> LocalEventsRepository::LoadEvents(
    const std::vector<std::shared_ptr<IGameEvent>>& gameEvents) {
    std::vector<std::shared_ptr<IGameEvent>> kept;
    kept.reserve(gameEvents.size());
    for (const auto& gameEvent : gameEvents) {
        try {
            const std::string text = _preferences.GetString(GetKey(gameEvent->Id()));
            // An empty text means there is nothing to restore; the event is kept as it was built.
            if (!text.empty()) {
                Json::Value state;
                if (auto read = Json::Read(text, state); !read) throw std::runtime_error(read.Error());
                if (!state.IsObject()) throw std::runtime_error("the stored state is not an object");
                gameEvent->FromDictionary(state.AsObject());
            }
            // Reached only after the state was applied without an exception, so an event that
            // failed midway is not returned. Input order is preserved.
            kept.push_back(gameEvent);
        } catch (const std::exception& e) {
            Engine::Log::Error("Unable load event: {0}", e.what());
        }
    }
    return kept;
}

bool LocalEventsRepository::SaveEvent(IGameEvent& gameEvent) {
    try {
        EventStateDictionary state;
        gameEvent.ToDictionary(state);
        // A failed write is turned into an exception so that it shares the log line and the false
        // result with a failing ToDictionary.
        if (auto written = _preferences.SetString(GetKey(gameEvent.Id()), Json::Write(Json::Value(std::move(state))));
            !written)
            throw std::runtime_error(written.Error());
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error("Unable store event: {0}", e.what());
        return false;
    }
}

Engine::Task<std::vector<std::shared_ptr<IGameEvent>>> LocalEventsRepository::LoadEventsAsync(
    const std::vector<std::shared_ptr<IGameEvent>>& gameEvents) {
    return Engine::Task<std::vector<std::shared_ptr<IGameEvent>>>::FromResult(LoadEvents(gameEvents));
}

Engine::Task<bool> LocalEventsRepository::SaveEventAsync(IGameEvent& gameEvent) {
    return Engine::Task<bool>::FromResult(SaveEvent(gameEvent));
}

}  // namespace Tidewell::Events
