/*
 * Moves rows from Enqueue, through memory and the optional repository, to the publisher. The send
 * timer calls back into Flush, StartPublish takes a batch out of _events, and OnPublish either
 * deletes the stored copies or puts the rows back in the queue. Persistence has to be chosen
 * before Initialize for stored rows to be loaded, and nothing is published until Initialize has
 * run.
 */
#include "online/Analytics/EventsQueue.h"

#include <exception>
#include <stdexcept>

#include "platform/engine/Log.h"

namespace Tidewell::Analytics {

EventsQueue::EventsQueue(Texts texts, IEventsDataPublisher& publisher, IEventsDataRepository* repository,
                         EventsSendTimer& timer, const Engine::Device& device)
    : _texts(texts), _eventsDataPublisher(publisher), _eventsDataRepository(repository), _eventsSendTimer(timer),
      _device(device) {}

void EventsQueue::SetPersistenceMode(bool persistenceMode) {
    // Persistence cannot be on with a null repository, which is why the other methods use the
    // pointer after testing only the mode.
    if (persistenceMode && !_eventsDataRepository) throw std::runtime_error("Failed to enable persistence mode");
    _persistenceMode = persistenceMode;
}

void EventsQueue::Initialize() {
    if (_initialized) throw std::logic_error("Service is already initialized");
    // Set before the timer starts: StartTimer may call Flush at once, and StartPublish throws
    // while this is false.
    _initialized = true;
    if (!_persistenceMode) return;
    PreloadEventsFromRepository();
    _eventsSendTimer.StartTimer(static_cast<int>(_events.size()), false, FlushWhileAlive());
}

bool EventsQueue::AcceptPush(std::string_view eventType) {
    if (eventType == "login") {
        const auto now = std::chrono::system_clock::now();
        // Strict comparison: after an accepted login at 0 s, one at 1799 s is dropped and one at
        // 1800 s passes. A dropped login does not move the stamp, but one refused by ignore mode
        // below does.
        if (_lastLoginEventTime && now - *_lastLoginEventTime < std::chrono::seconds(LoginEventTimeInterval))
            return false;
        _lastLoginEventTime = now;
    }
    if (_ignoreEventsMode) {
        Engine::Log::Info("Push ignored {0} event", eventType);
        return false;
    }
    Engine::Log::Info("Push {0} event", eventType);
    return true;
}

void EventsQueue::Enqueue(EventDataRow row) {
    _events.push_back(row);
    // Saved before the timer is told, because StartTimer can flush at once and move the row out of
    // _events.
    SaveToPersistence(_events.back());
    _eventsSendTimer.StartTimer(static_cast<int>(_events.size()), false, FlushWhileAlive());
}

void EventsQueue::SaveToPersistence(const EventDataRow& row) {
    if (!_persistenceMode) return;
    // A failed save is only logged: the row stays in memory and is still sent, but would not
    // survive a restart.
    try {
        _eventsDataRepository->SaveEvent(row);
    } catch (const std::exception&) {
        Engine::Log::Error("PushEvent error on saving event in PersistenceMode");
    }
}

void EventsQueue::PreloadEventsFromRepository() {
    try {
        auto rows = _eventsDataRepository->LoadEvents(MaxBatchSize);
        _events.insert(_events.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    } catch (const std::exception& e) {
        Engine::Log::Error("Unable to preload events from repository: {0}", e.what());
    }
}

void EventsQueue::ResendOnlyByCooldown() {
    // Passing true puts the timer into its cooldown, so a queue already over the minimum count is
    // not resent at once after a failure.
    _eventsSendTimer.StartTimer(static_cast<int>(_events.size()), true, FlushWhileAlive());
}

std::function<void()> EventsQueue::FlushWhileAlive() {
    return [this, alive = std::weak_ptr<int>(_alive)] {
        if (!alive.expired()) Flush();
    };
}

void EventsQueue::Flush() {
    try {
        StartPublish();
    } catch (const std::exception& e) {
        ResendOnlyByCooldown();
        Engine::Log::Error(_texts.FlushFailed, e.what());
    }
}

void EventsQueue::StartPublish() {
    if (!_initialized) throw std::logic_error("Service is not initialized");
    if (_events.empty()) return;
    // Tested before the batch is taken, so without a network the rows stay in _events.
    if (_device.InternetReachability() == Engine::Reachability::NotReachable) {
        ResendOnlyByCooldown();
        return;
    }
    // One upload carries at most MaxBatchSize rows; the rest stay queued for the next one.
    const auto count = std::min<std::size_t>(_events.size(), MaxBatchSize);
    // Moving leaves emptied rows behind, so the erase below must cover exactly the same range.
    // With 620 rows queued, 500 leave and 120 stay.
    std::vector<EventDataRow> batch(std::make_move_iterator(_events.begin()),
                                    std::make_move_iterator(_events.begin() + static_cast<std::ptrdiff_t>(count)));
    _events.erase(_events.begin(), _events.begin() + static_cast<std::ptrdiff_t>(count));
    Engine::Log::Info("Publish events data to server...");
    // Counted before the call, so the callback's decrement is right even if the publisher answers
    // before returning.
    ++_inFlight;
    try {
        std::weak_ptr<int> alive = _alive;
        _eventsDataPublisher.PublishEvents(std::move(batch), [this, alive](std::vector<EventDataRow> events, bool ok) {
            if (alive.expired()) return;
            --_inFlight;
            OnPublish(std::move(events), ok);
        });
    } catch (const std::exception& e) {
        --_inFlight;
        ResendOnlyByCooldown();
        Engine::Log::Error("Unable to publish events data: {0}", e.what());
    }
}

void EventsQueue::OnPublish(std::vector<EventDataRow> events, bool eventsWerePublished) {
    if (!eventsWerePublished) {
        // The rows go back before the timer is asked, as it ignores a count below 1. They join at
        // the end, behind rows pushed during the upload.
        _events.insert(_events.end(), std::make_move_iterator(events.begin()), std::make_move_iterator(events.end()));
        ResendOnlyByCooldown();
        return;
    }
    Engine::Log::Info("Events data publishing completed successfully");
    if (_persistenceMode && !events.empty()) {
        std::vector<std::string> ids;
        ids.reserve(events.size());
        for (const auto& row : events) ids.push_back(row.Id);
        // If removal fails, the accepted rows stay stored and can be loaded and sent again by a
        // later Initialize.
        try {
            _eventsDataRepository->RemoveEvents(ids);
        } catch (const std::exception& e) {
            Engine::Log::Error("Unable to remove stored events data: {0}", e.what());
        }
    }
    // Nothing is started here: rows held back by the batch limit go out with the next push or start.
}

}  // namespace Tidewell::Analytics
