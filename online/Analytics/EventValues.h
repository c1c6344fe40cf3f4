#pragma once
// The value rules of the event fields: the creation stamp, and the values that are left out of a row. A plain
// std::optional field goes out as null while unset; a LeftOutUnset field is left out while unset; a LeftOutEmpty
// text is left out while unset or empty.
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/json/Codec.h"

namespace Tidewell::Analytics {

// The current UTC time as "yyyy-MM-dd HH:mm:ss".
std::string UtcStamp();

template <class T, bool EmptyIsUnset = false>
class LeftOutUnset {
public:
    LeftOutUnset() = default;
    // Whatever sets a std::optional<T>: a value, another optional, std::nullopt.
    template <class U, std::enable_if_t<!std::is_same_v<std::remove_cvref_t<U>, LeftOutUnset> &&
                                            std::is_constructible_v<std::optional<T>, U&&>,
                                        int> = 0>
    LeftOutUnset(U&& value) : _value(std::forward<U>(value)) {}

    const std::optional<T>& Get() const { return _value; }
    bool IsSet() const {
        if constexpr (EmptyIsUnset) {
            return _value.has_value() && !_value->empty();
        } else {
            return _value.has_value();
        }
    }

private:
    std::optional<T> _value;
};

using LeftOutEmpty = LeftOutUnset<std::string, true>;

template <class T, bool EmptyIsUnset>
bool IsAbsent(const LeftOutUnset<T, EmptyIsUnset>& value) {
    return !value.IsSet();
}

template <class T, bool EmptyIsUnset>
void EncodeValue(Json::Writer& writer, const LeftOutUnset<T, EmptyIsUnset>& value) {
    Json::Encode(writer, value.Get());
}

}  // namespace Tidewell::Analytics
