#include "online/Tallybird/TallybirdEvents.h"

#include "platform/engine/Guid.h"
#include "platform/json/Json.h"

namespace Tidewell::Tallybird {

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
    _publisher.RegisterApiData(apiType, apiUid, appVersion, projectName, projectBase);
}

void TallybirdEvents::PushEvent(const Event& ev) {
    if (!AcceptPush(ev.EventType())) return;
    Enqueue(EventToEventDataRow(ev));
}

Analytics::EventDataRow TallybirdEvents::EventToEventDataRow(const Event& ev) const {
    Analytics::EventDataRow row;
    row.Id = Engine::Guid::New().ToString();
    Json::Value data = Json::Value::MakeObject();
    ev.ToDictionary(data);
    data["api_type"] = ApiType;
    data["api_uid"] = ApiUid;
    data["version"] = AppVersion;
    Json::Value map = Json::Value::MakeObject();
    map["id"] = row.Id;
    map["type"] = ev.EventType();
    map["data"] = std::move(data);
    row.SerializedDictionary = Json::Write(map);
    return row;
}

}  // namespace Tidewell::Tallybird
