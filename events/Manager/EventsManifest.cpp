/*
 * Turns lists of event records into checked prototypes and writes them back as text. The backend
 * reply and the cache text share one path: both go through ReadRecord, and only the key style
 * differs, so a cached record passes the same checks as a fresh one. RecordReader fetches typed
 * members, ReadData fills the nested part, and ReadRecord then tests the values against each
 * other. A bad record is logged and skipped while its neighbours are kept. ToCacheText writes the
 * names that ReadRecord looks for, so the two must change together.
 */
#include "events/Manager/EventsManifest.h"

#include <fmt/format.h>

#include <cstdint>
#include <ctime>
#include <limits>

#include "online/ServerTimeText.h"
#include "platform/engine/Log.h"
#include "platform/json/Json.h"
#include "platform/json/Naming.h"

namespace Tidewell::Events {
namespace {

// The game clock is 32-bit Unix seconds: a time outside it could never be compared sensibly.
constexpr std::int64_t LatestTime = std::numeric_limits<std::int32_t>::max();

// Typed access to one JSON object. The getters return false only on a real failure and then set
// the error; an absent optional member returns true and leaves the output untouched, so the
// caller's default stands.
class RecordReader {
public:
    // Only a reference to the record is kept, so the JSON value must outlive the reader.
    RecordReader(const Json::Value& record, bool backendKeys) : _record(record), _backendKeys(backendKeys) {}

    bool BackendKeys() const { return _backendKeys; }

    // The member of the declared name, or null when absent or null.
    const Json::Value* Find(std::string_view name) const {
        const Json::Value* found = nullptr;
        if (_backendKeys) {
            // Callers pass the declared name in both modes; here "MinLevel" is looked up in its
            // snake-case form, "min_level".
            found = _record.Find(Json::ApplyNaming(Json::Naming::SnakeCase, name));
        } else {
            // Keys that differ only in case can occur together in one object; the first one met is
            // used.
            for (const auto& [key, value] : _record.AsObject())
                if (Json::EqualsIgnoreCase(key, name)) {
                    found = &value;
                    break;
                }
        }
        // An explicit null counts as absent, which lets the cache write null for an unset payer
        // type or time. For a required member, null is therefore an error.
        return found != nullptr && !found->IsNull() ? found : nullptr;
    }

    bool Int(std::string_view name, int& out, bool required, std::string& error) const {
        const Json::Value* value = Find(name);
        if (value == nullptr) {
            if (required) error = fmt::format("no {0}", name);
            return !required;
        }
        // The range is tested on the wide value before the cast below, so 2147483648 is refused
        // instead of being narrowed to another number.
        if (!value->IsInt() || value->AsInt() < std::numeric_limits<int>::min() ||
            value->AsInt() > std::numeric_limits<int>::max()) {
            error = fmt::format("{0} is not a 32-bit integer", name);
            return false;
        }
        out = static_cast<int>(value->AsInt());
        return true;
    }

    bool Text(std::string_view name, std::string& out, bool required, std::string& error) const {
        const Json::Value* value = Find(name);
        if (value == nullptr) {
            if (required) error = fmt::format("no {0}", name);
            return !required;
        }
        if (!value->IsString()) {
            error = fmt::format("{0} is not a text", name);
            return false;
        }
        out = value->AsString();
        return true;
    }

    bool Time(std::string_view name, std::optional<std::int64_t>& out, bool required, std::string& error) const {
        std::string text;
        if (!Text(name, text, required, error)) return false;
        // Text also succeeds when an optional member is absent, so this second lookup tells
        // absence from an empty text. Absence leaves the time unset, while an empty text that is
        // present goes on to the parser.
        if (Find(name) == nullptr) return true;
        const auto seconds = MobileServices::ParseServerTime(text);
        if (!seconds) {
            error = fmt::format("{0} is no date and time: {1}", name, text);
            return false;
        }
        // Accepts 0 to 2147483647. 2038-01-19T03:14:07 UTC is the last second that passes; one
        // second later is refused.
        if (*seconds < 0 || *seconds > LatestTime) {
            error = fmt::format("{0} is out of range: {1}", name, text);
            return false;
        }
        out = *seconds;
        return true;
    }

private:
    const Json::Value& _record;
    bool _backendKeys;
};

bool ReadData(const RecordReader& reader, GameEventData& data, std::string& error) {
    const Json::Value* value = reader.Find("Data");
    // A record without this object is valid and keeps the defaults of GameEventData.
    if (value == nullptr) return true;
    if (!value->IsObject()) {
        error = "Data is not an object";
        return false;
    }
    // The nested object uses the same key style as the record around it.
    const RecordReader use(*value, reader.BackendKeys());
    if (!use.Int("ResourceType", data.ResourceType, false, error)) return false;
    if (!use.Int("Multiplier", data.Multiplier, false, error)) return false;
    if (!use.Int("Cohort", data.Cohort, false, error)) return false;
    if (const Json::Value* levels = use.Find("Levels")) {
        if (!levels->IsArray()) {
            error = "Levels is not an array";
            return false;
        }
        for (const Json::Value& level : levels->AsArray()) {
            // One unsuitable level fails the whole record, not just that entry. Levels already
            // appended do no harm, because ReadRecord then drops the prototype they belong to.
            if (!level.IsInt() || level.AsInt() < std::numeric_limits<int>::min() ||
                level.AsInt() > std::numeric_limits<int>::max()) {
                error = "Levels holds a value that is no 32-bit integer";
                return false;
            }
            data.Levels.push_back(static_cast<int>(level.AsInt()));
        }
    }
    return true;
}

// An unset time becomes null, which Find reads back as absent, so the optional survives a trip
// through the cache.
Json::Value TimeValue(const std::optional<std::int64_t>& time) {
    return time ? Json::Value(EventsManifest::FormatTime(*time)) : Json::Value();
}

}  // namespace

std::optional<GameEventPrototype> EventsManifest::ReadRecord(const Json::Value& record, bool backendKeys,
                                                             std::string& error) {
    if (!record.IsObject()) {
        error = "the record is not an object";
        return std::nullopt;
    }
    const RecordReader reader(record, backendKeys);
    GameEventPrototype prototype;
    std::optional<std::int64_t> start;
    std::optional<std::int64_t> finish;
    // -1 stands for no payer type given. A record that spells out -1 is treated like one that
    // leaves the member out.
    int payerType = -1;
    // The chain stops at the first failing read, so the error names that member and later ones are
    // not examined.
    if (!reader.Int("Id", prototype.Id, true, error) || !reader.Text("Type", prototype.Type, true, error) ||
        !reader.Int("MinLevel", prototype.MinLevel, false, error) ||
        !reader.Int("MaxLevel", prototype.MaxLevel, false, error) ||
        !reader.Text("MinVersion", prototype.MinVersion, false, error) ||
        !reader.Text("MaxVersion", prototype.MaxVersion, false, error) ||
        !reader.Int("PayerType", payerType, false, error) || !reader.Time("StartTime", start, true, error) ||
        !reader.Time("ProcessingTime", prototype.ProcessingTime, false, error) ||
        !reader.Time("RewardingTime", prototype.RewardingTime, false, error) ||
        !reader.Time("FinishTime", finish, true, error) || !ReadData(reader, prototype.Data, error))
        return std::nullopt;
    // The required read only proves that the member is present and a text, so an empty type has to
    // be caught separately.
    if (prototype.Type.empty()) {
        error = "the type is empty";
        return std::nullopt;
    }
    if (payerType != -1) {
        // The number is checked before the cast so that the enum never holds a value above Payer
        // or below zero.
        if (payerType < 0 || payerType > static_cast<int>(PayerType::Payer)) {
            error = fmt::format("PayerType {0} is unknown", payerType);
            return std::nullopt;
        }
        prototype.PayerType = static_cast<Tidewell::PayerType>(payerType);
    }
    // Both optionals are filled here: their reads were required, and a failure has already
    // returned.
    prototype.StartTime = *start;
    prototype.FinishTime = *finish;
    // Equal times are accepted; only a finish earlier than the start is refused.
    if (prototype.FinishTime < prototype.StartTime) {
        error = "FinishTime lies before StartTime";
        return std::nullopt;
    }
    return prototype;
}

// An empty array gives an empty manifest, not none. The network loader treats that as a valid
// answer and stores it over the cached list.
std::optional<EventsManifest> EventsManifest::FromBackend(const Json::Value& records) {
    if (!records.IsArray()) return std::nullopt;
    EventsManifest manifest;
    std::size_t index = 0;
    for (const Json::Value& record : records.AsArray()) {
        std::string error;
        if (auto prototype = ReadRecord(record, true, error)) manifest.Events.push_back(std::move(*prototype));
        else Engine::Log::Error("Unable to read event record {0}: {1}", index, error);
        // Counts skipped records too, so the logged number is the zero-based position in the
        // reply. With three records and a bad second one, the log says 1 and the manifest holds
        // the first and third.
        ++index;
    }
    return manifest;
}

std::optional<EventsManifest> EventsManifest::FromCacheText(std::string_view text, std::string& error) {
    Json::Value document;
    if (auto read = Json::Read(text, document); !read) {
        error = read.Error();
        return std::nullopt;
    }
    const Json::Value* events = nullptr;
    // There is no break, so if several keys match "Events" in different case, the last one is
    // used.
    if (document.IsObject())
        for (const auto& [key, value] : document.AsObject())
            if (Json::EqualsIgnoreCase(key, "Events")) events = &value;
    // A null list is accepted as an empty one, while a missing or differently typed list is an
    // error.
    if (events == nullptr || !(events->IsArray() || events->IsNull())) {
        error = "the text holds no list of events";
        return std::nullopt;
    }
    EventsManifest manifest;
    if (events->IsNull()) return manifest;
    std::size_t index = 0;
    for (const Json::Value& record : events->AsArray()) {
        std::string recordError;
        if (auto prototype = ReadRecord(record, false, recordError)) manifest.Events.push_back(std::move(*prototype));
        else Engine::Log::Error("Unable to read event record {0}: {1}", index, recordError);
        ++index;
    }
    return manifest;
}

std::string EventsManifest::ToCacheText() const {
    Json::Value list = Json::Value::MakeArray();
    for (const GameEventPrototype& event : Events) {
        Json::Value record = Json::Value::MakeObject();
        record["Id"] = event.Id;
        record["Type"] = event.Type;
        record["MinLevel"] = event.MinLevel;
        record["MaxLevel"] = event.MaxLevel;
        record["MinVersion"] = event.MinVersion;
        record["MaxVersion"] = event.MaxVersion;
        // Stored as the enum's number, the form ReadRecord expects; null means no payer type was
        // set.
        record["PayerType"] = event.PayerType ? Json::Value(static_cast<int>(*event.PayerType)) : Json::Value();
        record["StartTime"] = FormatTime(event.StartTime);
        record["ProcessingTime"] = TimeValue(event.ProcessingTime);
        record["RewardingTime"] = TimeValue(event.RewardingTime);
        record["FinishTime"] = FormatTime(event.FinishTime);
        Json::Value data = Json::Value::MakeObject();
        data["ResourceType"] = event.Data.ResourceType;
        data["Multiplier"] = event.Data.Multiplier;
        Json::Value levels = Json::Value::MakeArray();
        for (const int level : event.Data.Levels) levels.Append(level);
        data["Levels"] = std::move(levels);
        data["Cohort"] = event.Data.Cohort;
        record["Data"] = std::move(data);
        list.Append(std::move(record));
    }
    Json::Value document = Json::Value::MakeObject();
    document["Events"] = std::move(list);
    return Json::Write(document);
}

// Works in UTC whatever the device's time zone. The tm year counts from 1900 and its month from 0,
// hence the two additions: 0 gives "1970-01-01T00:00:00+00:00".
std::string EventsManifest::FormatTime(std::int64_t unixSeconds) {
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    return fmt::format("{0:04}-{1:02}-{2:02}T{3:02}:{4:02}:{5:02}+00:00", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

}  // namespace Tidewell::Events
