#pragma once
// An event's stored state: one flat object of flags and numbers, keys in the order the event adds them.
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/json/Value.h"

namespace Tidewell::Events {

using EventStateDictionary = Json::Value::ObjectType;

namespace EventState {

// Adds a key the dictionary must not hold yet: two parts of one event storing one key is a programming error.
inline void Add(EventStateDictionary& data, std::string_view key, Json::Value value) {
    if (data.Contains(key)) throw std::logic_error("The state key is added twice: " + std::string(key));
    data.Set(std::string(key), std::move(value));
}

// A flag: a boolean gives its value, anything else false; none when the key is absent.
inline std::optional<bool> ReadFlag(const EventStateDictionary& data, std::string_view key) {
    const Json::Value* value = data.Find(key);
    if (value == nullptr) return std::nullopt;
    return value->IsBool() && value->AsBool();
}

// A 32-bit number; none when the key is absent. A value that is no number in range fails the whole read.
inline std::optional<int> ReadInt(const EventStateDictionary& data, std::string_view key) {
    const Json::Value* value = data.Find(key);
    if (value == nullptr) return std::nullopt;
    if (!value->IsNumber()) throw std::runtime_error("The value of " + std::string(key) + " is not a number");
    const double number = value->AsDouble();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw std::runtime_error("The value of " + std::string(key) + " is out of range");
    return value->IsInt() ? static_cast<int>(value->AsInt()) : static_cast<int>(number);
}

}  // namespace EventState
}  // namespace Tidewell::Events
