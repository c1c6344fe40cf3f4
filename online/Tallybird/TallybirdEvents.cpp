/*
 * Turns each pushed event into a JSON row and hands it to the base class queue. The api type, uid
 * and version are stamped into a row at push time, so RegisterApiData has to run before the first
 * PushEvent: a row built earlier carries type 0 and empty strings.
 */
#include "online/Tallybird/TallybirdEvents.h"

#include "platform/engine/Guid.h"
#include "platform/json/Writer.h"

namespace Tidewell::Tallybird {

// The base is initialised before the members, so repository.get() is read before the parameter is
// moved from.
TallybirdEvents::TallybirdEvents(EventsSendTimer& timer, IEventsDataPublisher& publisher,
                                 Inject::Optional<IEventsDataRepository> repository, Engine::Device& device)
    : EventsQueue({"Flush tallybird data exception: {0}"}, publisher, repository.get(), timer, device),
      _publisher(publisher), _repository(std::move(repository)) {}

void TallybirdEvents::RegisterApiData(int apiType, const std::string& apiUid, const std::string& appVersion,
                                      const std::string& projectName, const std::string& projectBase) {
    ApiType = apiType;
    ApiUid = apiUid;
    AppVersion = appVersion;
    ProjectName = projectName;
    ProjectBase = projectBase;
    // The publisher gets the same values.
    _publisher.RegisterApiData(apiType, apiUid, appVersion, projectName, projectBase);
}

void TallybirdEvents::PushEvent(const Event& ev) {
    // A refused event is dropped before an id or any JSON is made for it.
    if (!AcceptPush(ev.EventType())) return;
    Enqueue(EventToEventDataRow(ev));
}

Analytics::EventDataRow TallybirdEvents::EventToEventDataRow(const Event& ev) const {
    Analytics::EventDataRow row;
    // One fresh id serves as both the row's Id and the "id" inside its text, so the two agree.
    row.Id = Engine::Guid::New().ToString();
    Json::Writer writer(Event::Naming, {});
    writer.BeginObject();
    writer.Key("id");
    writer.WriteString(row.Id);
    writer.Key("type");
    writer.WriteString(ev.EventType());
    writer.Key("data");
    writer.BeginObject();
    ev.WriteFields(writer);
    writer.Key("api_type");
    writer.WriteSigned(ApiType);
    writer.Key("api_uid");
    writer.WriteString(ApiUid);
    writer.Key("version");
    writer.WriteString(AppVersion);
    writer.EndObject();
    writer.EndObject();
    row.SerializedDictionary = writer.TakeText();
    return row;
}

}  // namespace Tidewell::Tallybird
