#pragma once
// Reading a settings resource ("Config/Application", "Config/Game", ...) into its settings object. A settings
// type names its resource once, at the type, and lists its fields:
//     struct GameSettings { static constexpr const char* ResourceName = "Config/Game"; ...; JSON_FIELDS(...) };
// Keys are the field names exactly as declared (case-sensitive); a missing key keeps the field's initial value;
// unknown keys are ignored. The result names the line and column of malformed text or the path of a value of
// the wrong type; the caller logs it with the resource's name. A text larger than MaxSettingsSize is refused
// unread, and so is an object that holds none of the record's keys (an empty object, the wrong file, keys in
// the wrong case).
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"

namespace Tidewell {

// The shipped resources are a few kilobytes; a megabyte is a broken or hostile file.
constexpr std::size_t MaxSettingsSize = 1 << 20;

namespace SettingsReading {

// A failure when the text is too large to be a settings resource.
Json::Result CheckSize(std::string_view text);
// A failure when the text is an object that holds none of the names.
Json::Result CheckAnyKnown(std::string_view text, const std::vector<std::string_view>& names);

// Collects the keys a settings record reads.
struct KeyNames {
    std::vector<std::string_view> names;
    template <class Member>
    void operator()(std::string_view name, Member&) {
        names.push_back(name);
    }
};

}  // namespace SettingsReading

template <class Settings>
[[nodiscard]] Json::Result ReadSettings(std::string_view text, Settings& settings) {
    if (auto size = SettingsReading::CheckSize(text); !size) return size;
    if (auto result = Json::Read(text, settings, Json::Naming::Exact); !result) return result;
    SettingsReading::KeyNames known;
    settings.Fields(known);
    return SettingsReading::CheckAnyKnown(text, known.names);
}

}  // namespace Tidewell
