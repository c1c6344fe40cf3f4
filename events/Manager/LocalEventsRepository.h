#pragma once
// The events' state in the preference store: "game_event_{id}" holds the JSON text of the event's state
// dictionary. Both operations complete within the call. A save is not flushed here: the store writes it at the
// frame's end, or with the batch the caller holds.
#include <string>

#include "events/Manager/IEventsRepository.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class LocalEventsRepository final : public IEventsRepository {
public:
    static constexpr const char* PlayerPrefsKey = "game_event_{0}";

    INJECT(LocalEventsRepository(Engine::PreferenceStore& preferences)) : _preferences(preferences) {}

    static std::string GetKey(int id);

    Engine::Task<std::vector<std::shared_ptr<IGameEvent>>> LoadEventsAsync(
        const std::vector<std::shared_ptr<IGameEvent>>& gameEvents) override;
    Engine::Task<bool> SaveEventAsync(IGameEvent& gameEvent) override;

    // The same, answered at once.
    std::vector<std::shared_ptr<IGameEvent>> LoadEvents(const std::vector<std::shared_ptr<IGameEvent>>& gameEvents);
    bool SaveEvent(IGameEvent& gameEvent);

private:
    Engine::PreferenceStore& _preferences;
};

}  // namespace Tidewell::Events
