#pragma once
// The client of the Tallybird click-statistics service: rows {"id", "type", "data"} and the queue of
// EventsQueue. The rest of the game builds an event of this namespace and calls PushEvent.
#include <string>

#include "online/Analytics/EventsQueue.h"
#include "online/Analytics/SQLiteEventsDataRepository.h"
#include "online/Tallybird/Event.h"
#include "online/Tallybird/IEventsDataPublisher.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Tallybird {

struct Service {
    static constexpr const char* DatabaseFileName = "tallybird_events.s3db";
};
using EventsSendTimer = Analytics::EventsSendTimerOf<Service>;
using IEventsDataRepository = Analytics::IEventsDataRepositoryOf<Service>;
using SQLiteEventsDataRepository = Analytics::SQLiteEventsDataRepositoryOf<Service>;

class TallybirdEvents final : public Analytics::EventsQueue {
public:
    INJECT(TallybirdEvents(EventsSendTimer& timer, IEventsDataPublisher& publisher,
                           Inject::Optional<IEventsDataRepository> repository, Engine::Device& device));

    void RegisterApiData(int apiType, const std::string& apiUid, const std::string& appVersion,
                         const std::string& projectName, const std::string& projectBase);
    void PushEvent(const Event& ev);

    int ApiType = 0;
    std::string ApiUid, AppVersion, ProjectName, ProjectBase;

private:
    Analytics::EventDataRow EventToEventDataRow(const Event& ev) const;

    IEventsDataPublisher& _publisher;
    Inject::Optional<IEventsDataRepository> _repository;
};

}  // namespace Tidewell::Tallybird
