#pragma once
// Helpers of the event classes: the creation stamp and the value rules of the rows (an unset text or list is
// null; an "if set" key is left out when its text is empty or its number absent).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Value.h"

namespace Tidewell::Analytics {

// The current UTC time as "yyyy-MM-dd HH:mm:ss".
std::string UtcStamp();

inline void Put(Json::Value& map, std::string_view key, const std::optional<std::string>& text) {
    map[key] = text ? Json::Value(*text) : Json::Value();
}

inline void Put(Json::Value& map, std::string_view key, const std::optional<std::vector<int>>& list) {
    if (!list) {
        map[key] = Json::Value();
        return;
    }
    Json::Value array = Json::Value::MakeArray();
    for (int value : *list) array.Append(value);
    map[key] = std::move(array);
}

inline void PutIfSet(Json::Value& map, std::string_view key, const std::optional<std::string>& text) {
    if (text && !text->empty()) map[key] = *text;
}

inline void PutIfSet(Json::Value& map, std::string_view key, const std::optional<int>& number) {
    if (number) map[key] = *number;
}

}  // namespace Tidewell::Analytics
