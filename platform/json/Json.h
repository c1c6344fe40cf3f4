#pragma once
// Reading and writing records as JSON.
//
//     struct Settings { float MaxHealth = 5; std::vector<int> Points; JSON_FIELDS(MaxHealth, Points) };
//
//     Settings settings;
//     Json::Result result = Json::Read(text, settings);          // Naming::Exact
//     if (!result) Engine::Log::Error("Unable to read settings: {0}", result.Error());
//     std::string text = Json::Write(settings, Json::Naming::SnakeCase, {.SkipNulls = true});
//
// Reading never throws on bad input: it returns a failed Result naming the line and column of a
// syntax error, or the path of a value of the wrong kind. A missing key keeps the field's value,
// unknown keys are ignored. A null document is refused unless the target can be absent (std::optional,
// Json::Value); inside a document a null leaves a field that cannot be absent as it was.
// On failure the target holds whatever was read before the failing value.
// Members are written in declaration order; map keys are never renamed.
#include "platform/json/Codec.h"
#include "platform/json/Fields.h"
#include "platform/json/Naming.h"
#include "platform/json/Result.h"
#include "platform/json/Value.h"

#include <string>
#include <string_view>

namespace Json {

template <class T>
[[nodiscard]] Result Read(std::string_view text, T& out, Naming naming = Naming::Exact) {
    Reader reader(text, naming);
    if (!reader.Failed()) DecodeValue(reader, out);
    return reader.TakeResult();
}

template <class T>
[[nodiscard]] Result FromValue(const Value& value, T& out, Naming naming = Naming::Exact) {
    Reader reader(value, naming);
    DecodeValue(reader, out);
    return reader.TakeResult();
}

template <class T>
std::string Write(const T& value, Naming naming = Naming::Exact, WriteOptions options = {}) {
    Writer writer(naming, options);
    Encode(writer, value);
    return writer.TakeText();
}

template <class T>
Value ToValue(const T& value, Naming naming = Naming::Exact, WriteOptions options = {}) {
    Writer writer(naming, options);
    Encode(writer, value);
    return writer.TakeValue();
}

}  // namespace Json
