/*
 * Loads the events once, then keeps the list of active ones in step with time, player and app
 * version. LoadEventsAsync builds the events from the manifest, has the repository load them and
 * runs a first check; after that Tick repeats the check at intervals. Each check first drops
 * active events that no longer fit and then, if asked, activates waiting ones, with at most one
 * new event for a type already active. Both changes go through Deactivate and Activate, which save
 * the event and raise EventStateChanged.
 */
#include "events/Manager/EventsManager.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "online/TWSAnalytics/GameEventStageEvent.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Tidewell::Events {
namespace {

// Two to four dot-separated whole numbers.
std::vector<int> ParseVersion(std::string_view text) {
    std::vector<int> parts;
    std::size_t at = 0;
    while (true) {
        const std::size_t dot = text.find('.', at);
        const std::string_view part =
            text.substr(at, dot == std::string_view::npos ? std::string_view::npos : dot - at);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character it cannot use, so the end test rejects "3a"; the
        // empty test catches "1..2", and a number too large for int comes back as an error.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0)
            throw std::invalid_argument("Version string portion was not a number: \"" + std::string(text) + "\"");
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        at = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4)
        throw std::invalid_argument("Version string must have two to four parts: \"" + std::string(text) + "\"");
    return parts;
}

}  // namespace

EventsManager::EventsManager(Player& player, IRealTime& realTime, IEventsRepository& eventsRepository,
                             IEventsManifestLoader& manifestLoader, GameEventFactory& eventsFactory,
                             Engine::Device& device, TWSAnalytics::TWSAnalyticsEvents* analytics)
    : _player(player), _realTime(realTime), _eventsRepository(eventsRepository), _manifestLoader(manifestLoader),
      _eventsFactory(eventsFactory), _device(device), _analytics(analytics) {
    _types.reserve(16);
}

void EventsManager::Initialize() {
    // Does nothing while a load is running or once one has ended. The early exits of
    // LoadEventsAsync set _loaded too, so a failed load is not tried again.
    if (_loading.RoutineCount() > 0 || _loaded) return;
    _loading.StartRoutine(LoadEventsAsync());
}

Engine::Routine EventsManager::LoadEventsAsync() {
    std::optional<EventsManifest> manifest;
    try {
        manifest = co_await _manifestLoader.Load();
    } catch (const std::exception& e) {
        Engine::Log::Error("Unable to load events manifest file: {0}", e.what());
    }
    if (!manifest) {
        Engine::Log::Error("Unable to load events manifest");
        _loaded = true;
        co_return;
    }
    std::vector<std::shared_ptr<IGameEvent>> built;
    std::set<int> ids;
    try {
        for (const GameEventPrototype& prototype : manifest->Events) {
            // Two records of one id would share one stored state.
            if (!ids.insert(prototype.Id).second) {
                Engine::Log::Error("Unable to create event: the id {0} is given twice", prototype.Id);
                continue;
            }
            try {
                // An InjectError costs only this record; any other exception reaches the outer
                // handler, which drops the whole batch.
                built.push_back(_eventsFactory.Create(prototype.Type, prototype));
            } catch (const Inject::InjectError& e) {
                Engine::Log::Error("Unable to create event: {0}", e.what());
            }
        }
    } catch (const std::exception& e) {
        Engine::Log::Error("Unable to create events: {0}", e.what());
        built.clear();
    }
    if (built.empty()) {
        _loaded = true;
        co_return;
    }
    std::vector<std::shared_ptr<IGameEvent>> kept;
    try {
        kept = co_await _eventsRepository.LoadEventsAsync(built);
    } catch (const std::exception& e) {
        Engine::Log::Error("Unable to load events: {0}", e.what());
        _loaded = true;
        co_return;
    }
    for (const auto& gameEvent : kept) {
        // Runs after the repository has handed the events back, because an event may build on
        // restored state, as RaceEvent does with its row.
        gameEvent->Initialize();
        _events.push_back(gameEvent);
    }
    _snapshot.reserve(_events.size());
    _actualEvents.reserve(_events.size());
    _loaded = true;
    ActualizeEvents(false);
}

void EventsManager::Tick() { Advance(static_cast<float>(Engine::Time::DeltaTime())); }

void EventsManager::Advance(float deltaTime) {
    _deltaTimeAccum += deltaTime;
    if (_deltaTimeAccum <= ActualizeInterval) return;
    ++_actualizeCallsCounter;
    // Most checks only drop events; each time the counter reaches a multiple of
    // FullActualizeInterval, new ones are looked for as well. If that were 5, checks 5 and 10
    // would be full.
    ActualizeEvents(_actualizeCallsCounter % FullActualizeInterval != 0);
    _deltaTimeAccum = 0.0f;
}

void EventsManager::ActualizeEvents(bool ignoreNewEvents) {
    // Holds pointers to the events' own type strings and is rebuilt by each check, so the second
    // pass can see which types are taken.
    _types.clear();
    // A handler of EventStateChanged may start a check of its own: it walks its own copy.
    std::vector<std::shared_ptr<IGameEvent>> nested;
    // The walk needs a copy because Deactivate erases from _actualEvents. The outermost check
    // reuses the member buffer to keep its capacity.
    std::vector<std::shared_ptr<IGameEvent>>& snapshot = _checkDepth == 0 ? _snapshot : nested;
    snapshot.assign(_actualEvents.begin(), _actualEvents.end());
    ++_checkDepth;
    try {
        for (const auto& gameEvent : snapshot) {
            if (IsEventSuitableByTime(*gameEvent) && IsEventSuitableByLevel(*gameEvent) &&
                IsEventSuitableByPayerType(*gameEvent) && gameEvent.get() != _eventScheduledToFinish &&
                !gameEvent->MustBeFinished()) {
                _types.push_back(&gameEvent->Type());
                continue;
            }
            Deactivate(gameEvent);
        }
        snapshot.clear();
        // The request to finish holds for one pass; clearing it keeps the pointer from affecting
        // later checks.
        _eventScheduledToFinish = nullptr;
        if (!ignoreNewEvents) {
            for (const auto& gameEvent : _events) {
                // A finished event never returns, and among events of one type the first suitable
                // one in _events wins. An event already started in an earlier session resumes
                // without asking CanBeStarted. The version is checked only here, so it does not
                // end an active event.
                if (gameEvent->WasFinished() || TypeIsActive(gameEvent->Type()) || !IsEventSuitableByTime(*gameEvent) ||
                    !IsEventSuitableByVersion(*gameEvent, _device.Version()) || !IsEventSuitableByLevel(*gameEvent) ||
                    !IsEventSuitableByPayerType(*gameEvent) || (!gameEvent->WasStarted() && !gameEvent->CanBeStarted()))
                    continue;
                Activate(gameEvent);
            }
        }
    } catch (...) {
        snapshot.clear();
        // Restores the depth on failure too; otherwise later outermost checks would be taken for
        // nested ones.
        --_checkDepth;
        throw;
    }
    --_checkDepth;
}

void EventsManager::Deactivate(const std::shared_ptr<IGameEvent>& gameEvent) {
    const auto found = std::find(_actualEvents.begin(), _actualEvents.end(), gameEvent);
    if (found != _actualEvents.end()) _actualEvents.erase(found);
    // The flags and FinishEvent come before the save and the signal, so both deal with an event
    // that is already finished.
    gameEvent->SetWasFinished(true);
    gameEvent->SetActive(false);
    gameEvent->FinishEvent();
    (void)_eventsRepository.SaveEventAsync(*gameEvent);
    Engine::Log::Info("Game event has been deactivated: {0}", gameEvent->Type());
    EventStateChanged.Raise(gameEvent);
}

void EventsManager::Activate(const std::shared_ptr<IGameEvent>& gameEvent) {
    // Listed before the signal, so a check started by a handler already counts this event among
    // the active ones.
    _actualEvents.push_back(gameEvent);
    gameEvent->SetWasStarted(true);
    gameEvent->SetActive(true);
    (void)_eventsRepository.SaveEventAsync(*gameEvent);
    Engine::Log::Info("Game event has been activated: {0}", gameEvent->Type());
    EventStateChanged.Raise(gameEvent);
    _types.push_back(&gameEvent->Type());
}

bool EventsManager::TypeIsActive(const std::string& type) const {
    return std::any_of(_types.begin(), _types.end(), [&type](const std::string* active) { return *active == type; });
}

void EventsManager::FinishEvent(IGameEvent& gameEvent) {
    _eventScheduledToFinish = &gameEvent;
    // A full check, so another event of the same type can take the freed place at once.
    ActualizeEvents(false);
    if (_analytics != nullptr) {
        TWSAnalytics::GameEventStageEvent finish(TWSAnalytics::GameEventStageEvent::Stage::Finish);
        finish.Category = gameEvent.Type();
        finish.CategoryId = std::to_string(gameEvent.Id());
        _analytics->PushEvent(finish);
    }
}

void EventsManager::SaveEvent(BaseGameEvent& gameEvent) { (void)_eventsRepository.SaveEventAsync(gameEvent); }

std::int64_t EventsManager::Now() const { return static_cast<std::int64_t>(_realTime.Now()); }

std::chrono::seconds EventsManager::GetEventTimeRemaining(const IGameEvent& gameEvent) const {
    return std::chrono::seconds(std::max<std::int64_t>(0, gameEvent.FinishTime() - Now()));
}

BaseGameEvent* EventsManager::FindActive(const std::type_info& type) {
    for (const auto& gameEvent : _actualEvents) {
        IGameEvent& event = *gameEvent;
        // Compares the exact dynamic type: an object of a derived class does not match its base.
        // Null when no active event has the type.
        if (typeid(event) == type) return dynamic_cast<BaseGameEvent*>(&event);
    }
    return nullptr;
}

bool EventsManager::IsEventSuitableByTime(const IGameEvent& gameEvent) const {
    const std::int64_t now = Now();
    // Both ends are inclusive.
    return gameEvent.StartTime() <= now && now <= gameEvent.FinishTime();
}

bool EventsManager::IsEventSuitableByLevel(const IGameEvent& gameEvent) const {
    // Level limits apply only to joining: with limits 10 to 20, an event started at level 20 goes
    // on at 21. A limit of 0 means none.
    if (gameEvent.WasStarted()) return true;
    if (gameEvent.MinLevel() != 0 && _player.Level < gameEvent.MinLevel()) return false;
    return gameEvent.MaxLevel() == 0 || _player.Level <= gameEvent.MaxLevel();
}

bool EventsManager::IsEventSuitableByPayerType(const IGameEvent& gameEvent) const {
    // An event without a payer type suits every player.
    if (gameEvent.WasStarted() || !gameEvent.PayerType()) return true;
    return _player.PayerType() == *gameEvent.PayerType();
}

bool EventsManager::IsEventSuitableByVersion(const IGameEvent& gameEvent, const std::string& appVersion) {
    try {
        const std::vector<int> version = ParseVersion(appVersion);
        // Vectors compare number by number, so 1.10 is above 1.9, and a shorter version is below a
        // longer one it begins, as 1.2 is below 1.2.0.
        if (!gameEvent.MinVersion().empty() && version < ParseVersion(gameEvent.MinVersion())) return false;
        if (gameEvent.MaxVersion().empty()) return true;
        return !(version > ParseVersion(gameEvent.MaxVersion()));
    } catch (const std::exception& e) {
        Engine::Log::Error("Unable to compare versions: {0}", e.what());
        // A version that cannot be parsed makes the event unsuitable instead of stopping the
        // check.
        return false;
    }
}

}  // namespace Tidewell::Events
