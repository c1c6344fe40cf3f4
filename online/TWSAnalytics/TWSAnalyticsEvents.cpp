/*
 * Stamps events with the registration data and hands them to the queue as finished JSON text.
 * PushEvent asks the queue whether the kind is accepted, serialises the event and enqueues the
 * row. The registration values are written into a row when it is pushed, so RegisterApiData has to
 * come first, and a later registration does not alter rows already built.
 */
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"

#include "platform/engine/Guid.h"
#include "platform/json/Writer.h"

namespace Tidewell::TWSAnalytics {

// The base class is initialised before the members, so repository.get() is read before the pointer
// is moved into _repository, which then keeps hold of it.
TWSAnalyticsEvents::TWSAnalyticsEvents(EventsSendTimer& timer, IEventsDataPublisher& publisher,
                                       Inject::Optional<IEventsDataRepository> repository, Engine::Device& device)
    : EventsQueue({"Flush analytics data exception: {0}"}, publisher, repository.get(), timer, device),
      _publisher(publisher), _repository(std::move(repository)) {}

void TWSAnalyticsEvents::RegisterApiData(int apiType, const std::string& apiUid, const std::string& appVersion,
                                         const std::string& projectName, const std::string& projectBase,
                                         const std::string& abId, const std::string& abGroup,
                                         const std::string& authToken, const std::string& sessionKey) {
    ApiType = apiType;
    ApiUid = apiUid;
    AppVersion = appVersion;
    ProjectName = projectName;
    ProjectBase = projectBase;
    AbId = abId;
    AbGroup = abGroup;
    AuthToken = authToken;
    SessionKey = sessionKey.empty() ? GenerateSessionKey() : sessionKey;
    // The publisher gets the arguments as they came: it derives its own token from an empty one,
    // and a session key generated above appears in the rows only.
    _publisher.RegisterApiData(apiType, apiUid, appVersion, projectName, projectBase, abId, abGroup, authToken,
                               sessionKey);
}

std::string TWSAnalyticsEvents::GenerateSessionKey() { return Engine::Guid::New().ToString(); }

void TWSAnalyticsEvents::PushEvent(const Event& ev) {
    // Checked first, so a refused event costs neither an id nor serialisation.
    if (!AcceptPush(ev.EventType())) return;
    Enqueue(EventToEventDataRow(ev));
}

Analytics::EventDataRow TWSAnalyticsEvents::EventToEventDataRow(const Event& ev) const {
    Analytics::EventDataRow row;
    row.Id = Engine::Guid::New().ToString();
    Json::Writer writer(Event::Naming, {});
    writer.BeginObject();
    ev.WriteFields(writer);
    writer.Key("api_type");
    writer.WriteSigned(ApiType);
    writer.Key("api_uid");
    writer.WriteString(ApiUid);
    writer.Key("session_id");
    writer.WriteString(SessionKey);
    writer.Key("version");
    writer.WriteString(AppVersion);
    // The row's id is repeated inside its text, so the sent JSON and the stored row can be
    // matched.
    writer.Key("__id");
    writer.WriteString(row.Id);
    writer.EndObject();
    row.SerializedDictionary = writer.TakeText();
    return row;
}

}  // namespace Tidewell::TWSAnalytics
