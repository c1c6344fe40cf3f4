#pragma once
// Owns every live event of the run. Initialize() builds the events from the manifest, applies their stored state
// and runs a full check; from then on the per-frame tick checks about once a second of scaled game time which
// events must end (time, level, payer type, a requested finish, the kind's own rule), and every 60th check, or
// an explicit full check, also starts the events whose time, version, level and payer type allow it: one active
// event per type key, the earlier in the manifest first. A finished event never starts again.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/Player/Player.h"
#include "core/Time/IRealTime.h"
#include "events/IEventsManager.h"
#include "events/Manager/GameEventFactory.h"
#include "events/Manager/IEventsManifestLoader.h"
#include "events/Manager/IEventsRepository.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "platform/engine/Device.h"
#include "platform/engine/RoutineHost.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Lifecycle.h"

namespace Tidewell::Events {

class EventsManager final : public IEventsManager, public Inject::ITickable {
public:
    static constexpr float ActualizeInterval = 1.0f;
    static constexpr int FullActualizeInterval = 60;

    INJECT(EventsManager(Player& player, IRealTime& realTime, IEventsRepository& eventsRepository,
                         IEventsManifestLoader& manifestLoader, GameEventFactory& eventsFactory, Engine::Device& device,
                         TWSAnalytics::TWSAnalyticsEvents* analytics));
    EventsManager(const EventsManager&) = delete;
    EventsManager& operator=(const EventsManager&) = delete;

    std::vector<std::shared_ptr<IGameEvent>> GetAllActualEvents() const override { return _actualEvents; }
    std::vector<std::shared_ptr<IGameEvent>> GetAllEvents() const override { return _events; }
    void Initialize() override;
    void ActualizeEvents() override { ActualizeEvents(false); }
    void FinishEvent(IGameEvent& gameEvent) override;
    using IEventsManager::SaveEvent;
    void SaveEvent(BaseGameEvent& gameEvent) override;
    std::chrono::seconds GetEventTimeRemaining(const IGameEvent& gameEvent) const override;

    void Tick() override;
    // The tick with a given frame time (scaled seconds).
    void Advance(float deltaTime);
    // True once loading has ended, with or without events.
    bool Loaded() const { return _loaded; }

    bool IsEventSuitableByTime(const IGameEvent& gameEvent) const;
    bool IsEventSuitableByLevel(const IGameEvent& gameEvent) const;
    bool IsEventSuitableByPayerType(const IGameEvent& gameEvent) const;
    // Dotted versions of two to four numbers, bounds inclusive; a text that does not parse is logged and fails.
    static bool IsEventSuitableByVersion(const IGameEvent& gameEvent, const std::string& appVersion);

protected:
    BaseGameEvent* FindActive(const std::type_info& type) override;

private:
    Engine::Routine LoadEventsAsync();
    void ActualizeEvents(bool ignoreNewEvents);
    void Deactivate(const std::shared_ptr<IGameEvent>& gameEvent);
    void Activate(const std::shared_ptr<IGameEvent>& gameEvent);
    bool TypeIsActive(const std::string& type) const;
    std::int64_t Now() const;

    Player& _player;
    IRealTime& _realTime;
    IEventsRepository& _eventsRepository;
    IEventsManifestLoader& _manifestLoader;
    GameEventFactory& _eventsFactory;
    Engine::Device& _device;
    TWSAnalytics::TWSAnalyticsEvents* _analytics;
    std::vector<std::shared_ptr<IGameEvent>> _events;
    std::vector<std::shared_ptr<IGameEvent>> _actualEvents;
    float _deltaTimeAccum = 0.0f;
    const IGameEvent* _eventScheduledToFinish = nullptr;
    int _actualizeCallsCounter = 0;
    std::vector<const std::string*> _types;
    // The deactivation pass walks a copy; the outermost check reuses this one, so a check allocates nothing.
    std::vector<std::shared_ptr<IGameEvent>> _snapshot;
    int _checkDepth = 0;
    bool _loaded = false;
    Engine::RoutineHost _loading;
};

}  // namespace Tidewell::Events
