#pragma once
// The client of the TWS analytics service: registration data with a session key, flat JSON rows, and the
// queue of EventsQueue. The rest of the game builds an event of this namespace and calls PushEvent.
#include <string>

#include "online/Analytics/EventsQueue.h"
#include "online/Analytics/SQLiteEventsDataRepository.h"
#include "online/TWSAnalytics/Event.h"
#include "online/TWSAnalytics/IEventsDataPublisher.h"
#include "platform/inject/Inject.h"

namespace Tidewell::TWSAnalytics {

struct Service {
    static constexpr const char* DatabaseFileName = "twsanalytics_events.s3db";
};
using EventsSendTimer = Analytics::EventsSendTimerOf<Service>;
using IEventsDataRepository = Analytics::IEventsDataRepositoryOf<Service>;
using SQLiteEventsDataRepository = Analytics::SQLiteEventsDataRepositoryOf<Service>;

class TWSAnalyticsEvents final : public Analytics::EventsQueue {
public:
    INJECT(TWSAnalyticsEvents(EventsSendTimer& timer, IEventsDataPublisher& publisher,
                              Inject::Optional<IEventsDataRepository> repository, Engine::Device& device));

    void RegisterApiData(int apiType, const std::string& apiUid, const std::string& appVersion,
                         const std::string& projectName, const std::string& projectBase, const std::string& abId,
                         const std::string& abGroup, const std::string& authToken, const std::string& sessionKey);
    void PushEvent(const Event& ev);

    static std::string GenerateSessionKey();

    int ApiType = 0;
    std::string ApiUid, AppVersion, ProjectName, ProjectBase, AbId, AbGroup, AuthToken, SessionKey;

private:
    Analytics::EventDataRow EventToEventDataRow(const Event& ev) const;

    IEventsDataPublisher& _publisher;
    Inject::Optional<IEventsDataRepository> _repository;
};

}  // namespace Tidewell::TWSAnalytics
