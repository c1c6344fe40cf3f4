#pragma once
// The queue an analytics client is built on. Rows are kept in memory and, with persistence on, in the
// client's repository; they leave the repository only once the service has accepted them, so they survive a
// closed program, a missing network and a failed upload. One upload carries at most MaxBatchSize rows.
// Main thread only.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/Analytics/EventDataRow.h"
#include "online/Analytics/EventsSendTimer.h"
#include "online/Analytics/IEventsDataPublisher.h"
#include "online/Analytics/IEventsDataRepository.h"
#include "platform/engine/Device.h"

namespace Tidewell::Analytics {

class EventsQueue {
public:
    static constexpr int LoginEventTimeInterval = 1800;
    static constexpr int MaxBatchSize = 500;

    virtual ~EventsQueue() = default;
    EventsQueue(const EventsQueue&) = delete;
    EventsQueue& operator=(const EventsQueue&) = delete;

    void SetPersistenceMode(bool persistenceMode);
    void Initialize();
    void SetIgnoreEventsMode(bool ignoreEvents) { _ignoreEventsMode = ignoreEvents; }
    void SetSendIntevalSeconds(int value) { _eventsSendTimer.SetSendIntervalSeconds(value); }
    void SetMinCountToSend(int value) { _eventsSendTimer.SetMinCountToSend(value); }

    bool Initialized() const { return _initialized; }
    bool IgnoreEventsMode() const { return _ignoreEventsMode; }
    bool PersistenceMode() const { return _persistenceMode; }
    const std::vector<EventDataRow>& QueuedRows() const { return _events; }
    std::size_t InFlightCount() const { return _inFlight; }

    // Sends what is queued now (the timer's action).
    void Flush();

protected:
    struct Texts {
        const char* FlushFailed;  // "{0}" is the error
    };

    EventsQueue(Texts texts, IEventsDataPublisher& publisher, IEventsDataRepository* repository, EventsSendTimer& timer,
                const Engine::Device& device);

    // The login throttle, the push log line and ignore mode: false when the event is dropped.
    bool AcceptPush(std::string_view eventType);
    // Queues a row built by the client and lets the timer decide.
    void Enqueue(EventDataRow row);

private:
    void SaveToPersistence(const EventDataRow& row);
    void PreloadEventsFromRepository();
    void ResendOnlyByCooldown();
    // Flush for the send timer, which may outlive this queue: it does nothing once the queue is gone.
    std::function<void()> FlushWhileAlive();
    void StartPublish();
    void OnPublish(std::vector<EventDataRow> events, bool eventsWerePublished);

    Texts _texts;
    IEventsDataPublisher& _eventsDataPublisher;
    IEventsDataRepository* _eventsDataRepository;
    EventsSendTimer& _eventsSendTimer;
    const Engine::Device& _device;

    bool _initialized = false;
    bool _ignoreEventsMode = false;
    bool _persistenceMode = false;
    std::vector<EventDataRow> _events;
    std::size_t _inFlight = 0;
    // None until the first login: the first one always passes.
    std::optional<std::chrono::system_clock::time_point> _lastLoginEventTime;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Tidewell::Analytics
